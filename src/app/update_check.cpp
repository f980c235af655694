/*
 * Reports the program's version and asks a web server whether a newer one exists. verzeN packs
 * major, minor, patch and stage into one byte each, so that two versions compare as plain unsigned
 * integers; val and toInt32 read each part. updateTest downloads Version.txt and finds the line
 * that names this program. When that line's version is higher than the running one, it offers to
 * open the download page.
 */
#include "app/update_check.h"

#include "app/prg.h"
#include "app/script_bridges.h"
#include "app/vornex_zidevod.h"
#include "localization/localized_constants.h"
#include "toolkit/cooperative_thread.h"
#include "toolkit/folder_item.h"
#include "toolkit/message_dialog.h"
#include "toolkit/system.h"
#include "windows/main/aplikace.h"

#include "vornex_version.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace prg {

namespace {

QString& hostSetting() {
  // Starts from the build setting; setUpdateHost replaces it for every later check.
  static QString host = QString::fromLatin1(vornex_build::kUpdateHost);
  return host;
}

// The number at the start of a text, as the class library's Val reads it
// (sign, digits, decimals, exponent); 0 when there is none.
double val(const QString& text) {
  const QByteArray s = text.toLatin1();
  qsizetype i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  const qsizetype start = i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const qsizetype digitsStart = i;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
  }
  // No digits, or a lone '.', means no number; for example, "-" and ".e5" both give 0.
  if (i == digitsStart || (i == digitsStart + 1 && s[digitsStart] == '.')) return 0;
  // An exponent counts only when a digit follows 'e' and its optional sign, so "3e" and "3e+" read
  // as 3.
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    qsizetype j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && s[j] >= '0' && s[j] <= '9') {
      while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
      i = j;
    }
  }
  // Only the scanned span is converted, so the "kg" in "12.5kg" is never seen.
  return std::strtod(s.mid(start, i - start).constData(), nullptr);
}

// Double to Int32 with saturation (NaN gives 0), truncating toward zero.
std::int32_t toInt32(double d) {
  if (std::isnan(d)) return 0;
  // Values at or beyond the Int32 limits saturate; for example, 3e9 gives 2147483647.
  if (d >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (d <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(d);
}

std::uint32_t pack(std::int32_t major, std::int32_t minor, std::int32_t patch, std::int32_t stage) {
  std::uint32_t n = static_cast<std::uint32_t>(major);
  n = n * 256u + static_cast<std::uint32_t>(minor);
  n = n * 256u + static_cast<std::uint32_t>(patch);
  return n * 256u + static_cast<std::uint32_t>(stage);
}

}  // namespace

QString updateHost() { return hostSetting(); }
void setUpdateHost(const QString& host) { hostSetting() = host; }

QString nazevProgramuPro(const QString& executablePath) {
  // Three levels above the executable; for example, /Applications/Tool.app/Contents/MacOS/Tool
  // gives Tool.app.
  const toolkit::FolderItem bundle = toolkit::FolderItem(executablePath).Parent().Parent().Parent();
  const QString name = bundle.DisplayName();
  const qsizetype dot = name.indexOf(QLatin1Char('.'));
  // Keeps the text before the first dot, so "Tool.app" gives "Tool".
  return dot < 0 ? name : name.left(dot);
}

QString nazevProgramu() { return nazevProgramuPro(QCoreApplication::applicationFilePath()); }

QString verze() {
  const toolkit::Application* app = App();
  const int major = app ? app->MajorVersion : vornex_build::kMajor;
  const int minor = app ? app->MinorVersion : vornex_build::kMinor;
  const int patch = app ? app->BugVersion : vornex_build::kPatch;
  const int stage = app ? app->StageCode : vornex_build::kStage;
  QString text = QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch);
  // Stage 3 or any other code adds no suffix; for example, 2.0.1 at stage 1 reads "2.0.1α".
  switch (stage) {
    case 0: text += QStringLiteral("DEV"); break;
    case 1: text += QStringLiteral("α"); break;
    case 2: text += QStringLiteral("β"); break;
    default: break;
  }
  return text;
}

std::uint32_t verzeN(const QString& versionText) {
  QString rest = versionText;
  // A text without a recognised suffix counts as stage 3, so it ranks above a DEV or α build with
  // the same numbers.
  std::int32_t stage = 3;
  if (rest.right(3).compare(QLatin1String("DEV"), Qt::CaseInsensitive) == 0) {
    stage = 0;
    rest.chop(3);
  } else if (rest.right(1).compare(QStringLiteral("α"), Qt::CaseInsensitive) == 0) {
    stage = 1;
    rest.chop(1);
  } else if (rest.right(1).compare(QStringLiteral("ß"), Qt::CaseInsensitive) == 0) {
    stage = 2;
    rest.chop(1);
  }
  std::int32_t major = 0, minor = 0, patch = 0;
  const qsizetype dot = rest.indexOf(QLatin1Char('.'));
  if (dot < 0) {
    major = toInt32(val(rest));
  } else {
    major = toInt32(val(rest.left(dot)));
    const QString after = rest.mid(dot + 1);
    const qsizetype dot2 = after.indexOf(QLatin1Char('.'));
    if (dot2 < 0) {
      minor = toInt32(val(after));
    } else {
      minor = toInt32(val(after.left(dot2)));
      patch = toInt32(val(after.mid(dot2 + 1)));
    }
  }
  return pack(major, minor, patch, stage);
}

void updateTest() {
  const QString program = nazevProgramu();
  const toolkit::Application* app = App();
  const std::uint32_t running =
      app ? pack(app->MajorVersion, app->MinorVersion, app->BugVersion, app->StageCode)
          : pack(vornex_build::kMajor, vornex_build::kMinor, vornex_build::kPatch, vornex_build::kStage);

  toolkit::MessageDialog offer;
  offer.Icon = toolkit::MessageDialog::Question;
  offer.ActionButton.Caption = lANO();
  offer.CancelButton.Caption = lNe();
  offer.CancelButton.Visible = true;

  toolkit::HTTPSocket& socket = *aplikace::instance().upd;
  socket.Yield = true;
  // The body is kept in the shared updateVersion and used up line by line below.
  updateVersion = socket.Get(QStringLiteral("http://") + updateHost() + QStringLiteral("/resources/Version.txt"), 0);

  const QChar tab(9), lf(10);
  QString lineVersion;
  std::uint32_t lineNumber = 0;
  bool found = false;
  while (!updateVersion.isEmpty()) {
    const qsizetype end = updateVersion.indexOf(lf);
    // Lines end at LF, and the last line needs none. Each line is name<TAB>version, and any
    // further fields are ignored.
    const QString line = end < 0 ? updateVersion : updateVersion.left(end);
    const qsizetype t = line.indexOf(tab);
    const QString name = t < 0 ? line : line.left(t);
    QString version;
    if (t >= 0) {
      const qsizetype t2 = line.indexOf(tab, t + 1);
      version = t2 < 0 ? line.mid(t + 1) : line.mid(t + 1, t2 - t - 1);
    }
    lineNumber = verzeN(version);
    // The name match ignores letter case, and the first matching line wins.
    if (name.compare(program, Qt::CaseInsensitive) == 0) {
      lineVersion = version;
      found = true;
      break;
    }
    updateVersion = end < 0 ? QString() : updateVersion.mid(end + 1);
    toolkit::yield();
  }
  updateVersion.clear();
  // The offer appears only for a strictly higher packed number; an equal or older version on the
  // server shows nothing.
  if (!found || !(running < lineNumber)) return;

  if (isLanguage(QStringLiteral("cs"))) {
    offer.Message = QStringLiteral("Nalezena nová verze (") + lineVersion + QStringLiteral("), nyní používáte ") +
                    verze() + QStringLiteral(".") + toolkit::System::EndOfLine() +
                    QStringLiteral("Mám otevřít umístění?");
  } else {
    offer.Message = QStringLiteral("New version found (") + lineVersion + QStringLiteral("), now are you using ") +
                    verze() + QStringLiteral(".") + toolkit::System::EndOfLine() +
                    QStringLiteral("Should I open download site?");
  }
  // Only the action button opens the download page; cancelling does nothing.
  if (offer.ShowModal() == &offer.ActionButton) {
    OtevriSafari(QStringLiteral("http://") + updateHost() +
                 (isLanguage(QStringLiteral("cs")) ? QStringLiteral("/Disk/index.html")
                                                   : QStringLiteral("/EN/Disk/index.html")));
  }
}

}  // namespace prg
