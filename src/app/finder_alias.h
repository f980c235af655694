#pragma once
// The file manager's "make alias" request ('core'/'crel' with kocl 'alia'),
// answered in-process: the stand-in writes, under exactly the requested name
// inside the requested folder, an alias file that leads to the item.
#include "toolkit/folder_item.h"

#include <QString>

namespace prg {

struct FinderAliasEvent {
  // 'insh': the folder the alias goes into.
  toolkit::FolderItem insh;
  // 'to  ': the item the alias leads to.
  toolkit::FolderItem to;
  // 'pnam' of the 'prdt' record: the alias's name.
  QString pnam;

  // Hands the request to the stand-in. Nothing is written when the folder
  // or the item is nil, when the name is empty, ".", ".." or holds "/" or a
  // NUL, when the folder is missing or is a symbolic link, or when the name
  // is taken in it. Answers whether an alias was made; callers may ignore it.
  bool Send() const;
};

}  // namespace prg
