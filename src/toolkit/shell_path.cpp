#include "toolkit/shell_path.h"

namespace toolkit {

bool isShellSpecial(QChar c) {
  const char16_t u = c.unicode();
  if (u < 0x20 || u == 0x7f) return true;  // control characters, tab and line ends
  switch (u) {
    case u' ': case u'!': case u'"': case u'#': case u'$': case u'&': case u'\'':
    case u'(': case u')': case u'*': case u';': case u'<': case u'>': case u'?':
    case u'[': case u'\\': case u']': case u'^': case u'`': case u'{': case u'|':
    case u'}': case u'~':
      return true;
    default:
      return false;
  }
}

QString shellEscape(const QString& path) {
  QString out;
  out.reserve(path.size() + path.size() / 8);
  for (QChar c : path) {
    if (isShellSpecial(c)) out += QLatin1Char('\\');
    out += c;
  }
  return out;
}

QString shellUnescape(const QString& shellPath) {
  QString out;
  out.reserve(shellPath.size());
  for (qsizetype i = 0; i < shellPath.size(); ++i) {
    // A backslash takes the next character literally; a lone backslash at the
    // end (which escape never makes) stands for itself.
    if (shellPath[i] == QLatin1Char('\\') && i + 1 < shellPath.size()) ++i;
    out += shellPath[i];
  }
  return out;
}

}  // namespace toolkit
