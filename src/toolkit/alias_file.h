#pragma once
// Alias files: the program's stand-in for the file manager's aliases. An
// alias is a freedesktop desktop entry of type Link whose URL is the local
// item it leads to. The file name is the alias's own name (no extension).
#include "toolkit/folder_item.h"

namespace toolkit {

// True when the item is a regular file holding an alias.
bool isAliasFile(const FolderItem& item);
// The item the alias file leads to (it need not exist); nil when the item
// is no alias file.
FolderItem aliasTarget(const FolderItem& item);

// Writes an alias file at `file` that leads to `target` (which need not
// exist). The file is made new: nothing is written when an item of that name
// is there already (a symbolic link included, which is never followed), when
// its folder is missing, or when either item is nil. Answers whether the
// alias was written; a half-written file is removed again.
bool writeAliasFile(const FolderItem& file, const FolderItem& target);

}  // namespace toolkit
