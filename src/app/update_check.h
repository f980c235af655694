#pragma once
// The update check: the maker's version file is fetched, the line naming
// this program is found, and a newer version is offered for download.
#include <QString>

#include <cstdint>

namespace prg {

// Fetches the version file through the main window's socket and, when it
// names a newer version, asks whether to open the download page.
void updateTest();
// The running version as text: "1.0.3", "1.0.3DEV", "1.0.3α", "1.0.3β".
QString verze();
// The packed number of a version text: ((major*256+minor)*256+patch)*256+stage,
// with 32-bit wrapping arithmetic.
std::uint32_t verzeN(const QString& versionText);

// The name the version file knows the program by: the bundle's name (three
// folders above the executable) up to its first ".".
QString nazevProgramu();
QString nazevProgramuPro(const QString& executablePath);

// The host (or host:port) of the version file and the download pages.
QString updateHost();
void setUpdateHost(const QString& host);

}  // namespace prg
