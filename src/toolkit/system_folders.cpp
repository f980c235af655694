/*
 * Maps each SpecialFolder kind to a path and wraps it in a FolderItem. A path set with setOverride
 * wins; otherwise the default comes from Qt's home path, its standard writable locations or the
 * application directory. Overrides live in one process-wide hash until clearOverrides.
 */
#include "toolkit/system_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QStandardPaths>

namespace toolkit {

namespace {
QHash<int, QString>& overrides() {
  static QHash<int, QString> map;
  return map;
}

QString defaultPath(SpecialFolder::Kind kind) {
  switch (kind) {
    case SpecialFolder::UserHome:
      return QDir::homePath();
    case SpecialFolder::Applications:
      return QDir::homePath() + QStringLiteral("/Applications");
    case SpecialFolder::Preferences:
      return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    case SpecialFolder::Documents:
      return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    case SpecialFolder::Resources:
      // Contents/MacOS/<program> -> Contents/Resources
      return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources"));
  }
  // Reached only for a value outside the enum, and answers an empty path.
  return {};
}
}  // namespace

FolderItem SpecialFolder::get(Kind kind) {
  auto it = overrides().constFind(kind);
  // Any override wins, an empty path included.
  return FolderItem(it != overrides().constEnd() ? *it : defaultPath(kind));
}

// Setting a kind again replaces its earlier override.
void SpecialFolder::setOverride(Kind kind, const QString& path) { overrides().insert(kind, path); }

void SpecialFolder::clearOverrides() { overrides().clear(); }

}  // namespace toolkit
