/*
 * A FolderItem is only a path string, normalised once in its constructor. Every query reads the
 * file system again at the time of the call, through QFileInfo, QDir or POSIX stat and lstat. Only
 * Delete and CreateAsFolder change anything, and they store the errno of a failure in lastError_,
 * which they clear to 0 on entry.
 */
#include "toolkit/folder_item.h"

#include "toolkit/alias_file.h"
#include "toolkit/shell_path.h"

#include <QDir>

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace toolkit {

// Strips trailing slashes but keeps one character, so "/a/b//" becomes "/a/b" and "/" and "//"
// both become "/".
FolderItem::FolderItem(const QString& absolutePath) : path_(absolutePath) {
  while (path_.size() > 1 && path_.endsWith(QLatin1Char('/'))) path_.chop(1);
}

QString FolderItem::Name() const {
  const qsizetype slash = path_.lastIndexOf(QLatin1Char('/'));
  // For "/" the last slash is at 0, so the name is empty.
  return slash < 0 ? path_ : path_.mid(slash + 1);
}

QString FolderItem::ShellPath() const { return shellEscape(path_); }

FolderItem FolderItem::Child(const QString& name) const {
  if (isNull()) return {};
  // Joining onto the root avoids a double slash: "/" with "etc" gives "/etc".
  return FolderItem(path_ == QLatin1String("/") ? path_ + name : path_ + QLatin1Char('/') + name);
}

FolderItem FolderItem::Parent() const {
  if (isNull() || path_ == QLatin1String("/")) return {};
  const qsizetype slash = path_.lastIndexOf(QLatin1Char('/'));
  // Only a path without any slash reaches here, and it has no parent.
  if (slash < 0) return {};
  // "/a" gives "/" and "/a/b" gives "/a".
  return FolderItem(slash == 0 ? QStringLiteral("/") : path_.left(slash));
}

bool FolderItem::Exists() const {
  if (isNull()) return false;
  struct stat st;
  // lstat does not follow the link, so a dangling symbolic link still counts as existing.
  return ::lstat(QFile::encodeName(path_).constData(), &st) == 0;
}

bool FolderItem::Directory() const { return !isNull() && QFileInfo(path_).isDir(); }

bool FolderItem::IsSymlink() const { return !isNull() && QFileInfo(path_).isSymLink(); }

bool FolderItem::Alias() const { return IsSymlink() || isAliasFile(*this); }

// Count, TrueItem and Item each list the folder again, so an index can point at a different item
// if the folder changes between calls.
QStringList FolderItem::childNames() const {
  if (isNull()) return {};
  QDir dir(path_);
  return dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
}

int FolderItem::Count() const { return static_cast<int>(childNames().size()); }

FolderItem FolderItem::TrueItem(int index) const {
  const QStringList names = childNames();
  // Positions count from 1: index 1 is names[0], and 0 or anything past the count gives nil.
  if (index < 1 || index > names.size()) return {};
  return Child(names[index - 1]);
}

FolderItem FolderItem::Item(int index) const { return TrueItem(index).resolved(); }

FolderItem FolderItem::resolved() const {
  if (isNull()) return {};
  FolderItem at = *this;
  // At most 40 hops are followed. A chain that is still unresolved after that, such as a loop,
  // gives nil.
  for (int hop = 0; hop < 40; ++hop) {
    const QFileInfo info(at.path_);
    if (info.isSymLink()) {
      const QString target = info.symLinkTarget();  // absolute, one step
      if (target.isEmpty()) return {};
      // The link target is normalised with cleanPath before the next hop.
      at = FolderItem(QDir::cleanPath(target));
      continue;
    }
    if (!info.exists()) return {};
    // A non-nil answer from aliasTarget is followed as one more hop, so an alias can lead to a
    // link and the other way round.
    if (const FolderItem target = aliasTarget(at); !target.isNull()) {
      at = target;
      continue;
    }
    return at;
  }
  return {};
}

std::optional<std::pair<std::uint64_t, std::uint64_t>> FolderItem::fileId() const {
  if (isNull()) return std::nullopt;
  struct stat st;
  // stat follows links, so a link reports the identity of its target, and a dangling link reports
  // none.
  if (::stat(QFile::encodeName(path_).constData(), &st) != 0) return std::nullopt;
  return std::make_pair(static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino));
}

bool FolderItem::Delete() {
  lastError_ = 0;
  if (isNull()) {
    // A nil item fails as if the path did not exist.
    lastError_ = ENOENT;
    return false;
  }
  const QByteArray native = QFile::encodeName(path_);
  struct stat st;
  if (::lstat(native.constData(), &st) != 0) {
    lastError_ = errno;
    return false;
  }
  // The type comes from lstat, so a link to a folder is unlinked, not passed to rmdir. A non-empty
  // folder fails in rmdir and its errno is kept.
  const int rc = S_ISDIR(st.st_mode) ? ::rmdir(native.constData()) : ::unlink(native.constData());
  if (rc != 0) lastError_ = errno;
  return rc == 0;
}

bool FolderItem::CreateAsFolder() {
  lastError_ = 0;
  if (isNull()) {
    lastError_ = ENOENT;
    return false;
  }
  // Mode 0777 is further limited by the process umask.
  if (::mkdir(QFile::encodeName(path_).constData(), 0777) != 0) {
    lastError_ = errno;
    return false;
  }
  return true;
}

FolderItem GetFolderItem(const QString& path, PathType type) {
  // The absolute-path check runs after unescaping, so the empty text and any relative path give
  // nil.
  const QString native = type == PathType::Shell ? shellUnescape(path) : path;
  if (!native.startsWith(QLatin1Char('/'))) return {};
  return FolderItem(native);
}

}  // namespace toolkit
