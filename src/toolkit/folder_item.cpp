#include "toolkit/folder_item.h"

#include "toolkit/shell_path.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace toolkit {

FolderItem::FolderItem(const QString& absolutePath) : path_(absolutePath) {
  while (path_.size() > 1 && path_.endsWith(QLatin1Char('/'))) path_.chop(1);
}

QString FolderItem::Name() const {
  const qsizetype slash = path_.lastIndexOf(QLatin1Char('/'));
  return slash < 0 ? path_ : path_.mid(slash + 1);
}

QString FolderItem::ShellPath() const { return shellEscape(path_); }

FolderItem FolderItem::Child(const QString& name) const {
  if (isNull()) return {};
  return FolderItem(path_ == QLatin1String("/") ? path_ + name : path_ + QLatin1Char('/') + name);
}

FolderItem FolderItem::Parent() const {
  if (isNull() || path_ == QLatin1String("/")) return {};
  const qsizetype slash = path_.lastIndexOf(QLatin1Char('/'));
  if (slash < 0) return {};
  return FolderItem(slash == 0 ? QStringLiteral("/") : path_.left(slash));
}

bool FolderItem::Exists() const {
  if (isNull()) return false;
  struct stat st;
  return ::lstat(QFile::encodeName(path_).constData(), &st) == 0;
}

bool FolderItem::Directory() const { return !isNull() && QFileInfo(path_).isDir(); }

bool FolderItem::IsSymlink() const { return !isNull() && QFileInfo(path_).isSymLink(); }

FolderItem GetFolderItem(const QString& path, PathType type) {
  const QString native = type == PathType::Shell ? shellUnescape(path) : path;
  if (!native.startsWith(QLatin1Char('/'))) return {};
  return FolderItem(native);
}

}  // namespace toolkit
