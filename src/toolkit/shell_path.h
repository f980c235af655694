#pragma once
// Shell paths: POSIX paths in which every character the shell treats
// specially is preceded by a backslash, so that the path can stand unquoted
// in a command line. The codec works character by character, so
// escape(a + b) == escape(a) + escape(b), and unescape is its exact inverse.
#include <QString>

namespace toolkit {

bool isShellSpecial(QChar c);
QString shellEscape(const QString& path);
QString shellUnescape(const QString& shellPath);

}  // namespace toolkit
