#pragma once
// The class library's FolderItem: a reference to an item of the file system
// by its absolute path. The item need not exist. A default-made FolderItem is
// nil (no item at all).
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>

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
  // True for a symbolic link or an alias file.
  bool Alias() const;

  // The name as the file manager shows it: the name itself.
  QString DisplayName() const { return Name(); }

  // The names of the items directly in the folder, hidden ones included,
  // sorted by name; empty for anything but a readable folder.
  QStringList childNames() const;
  // The number of items directly in the folder.
  int Count() const;
  // The item at a position counted from 1, with aliases and symbolic links
  // resolved (nil when one leads nowhere); TrueItem does not resolve.
  FolderItem Item(int index) const;
  FolderItem TrueItem(int index) const;
  // The item an alias or symbolic link leads to (the item itself when it is
  // neither); nil when it leads nowhere or round in a circle.
  FolderItem resolved() const;

  // Device and inode of the item, following links; none when it is missing.
  std::optional<std::pair<std::uint64_t, std::uint64_t>> fileId() const;

  // Deletes the item (a link or alias as itself, never its target; a folder
  // only when empty). Answers whether it did; LastErrorCode tells why not.
  bool Delete();
  // Makes the folder (its parent must exist).
  bool CreateAsFolder();
  int LastErrorCode() const { return lastError_; }

  bool operator==(const FolderItem& other) const { return path_ == other.path_; }

 private:
  QString path_;
  int lastError_ = 0;
};

enum class PathType { Native, Shell };
// The item at a path; a shell path is unescaped first. Relative paths and the
// empty text give nil.
FolderItem GetFolderItem(const QString& path, PathType type = PathType::Native);

}  // namespace toolkit
