#pragma once
// The class library's FolderItem: a reference to an item of the file system
// by its absolute path. The item need not exist. A default-made FolderItem is
// nil (no item at all).
#include <QString>

namespace toolkit {

class FolderItem {
 public:
  FolderItem() = default;
  explicit FolderItem(const QString& absolutePath);

  bool isNull() const { return path_.isNull(); }
  explicit operator bool() const { return !isNull(); }

  // The POSIX path, without a trailing slash (but "/" for the root).
  const QString& NativePath() const { return path_; }
  QString Name() const;
  QString ShellPath() const;
  FolderItem Child(const QString& name) const;
  FolderItem Parent() const;

  // True when the path names an entry of the file system; a symbolic link
  // counts as existing even when it leads nowhere.
  bool Exists() const;
  // True for a folder, following symbolic links.
  bool Directory() const;
  bool IsSymlink() const;

  bool operator==(const FolderItem& other) const { return path_ == other.path_; }

 private:
  QString path_;
};

enum class PathType { Native, Shell };
// The item at a path; a shell path is unescaped first. Relative paths and the
// empty text give nil.
FolderItem GetFolderItem(const QString& path, PathType type = PathType::Native);

}  // namespace toolkit
