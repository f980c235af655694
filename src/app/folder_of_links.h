#pragma once
// The folder of links: a folder in the home folder, named by
// prg::jmenoSlozky, with one folder per category in use and in it one link
// per application row of that category, named by the row's link name.
#include "toolkit/folder_item.h"

#include <QString>

#include <cstdint>

namespace prg {

// Builds the folder of links from the rows of the main window's list: asks
// before an existing folder is replaced and empties it first, then makes a
// link per categorised row, with the progress bar in place of the action
// buttons meanwhile. Runs on the user-interface thread.
void generovaniSlozky();

// Deletes everything inside the folder and then the folder itself, except
// that every folder named like the folder of links (letter case ignored) is
// emptied and kept. Links and alias files are deleted as files; what they
// lead to is never entered. With pokracovat False the first failed deletion
// ends the emptying; with True every deletion is tried. Answers 0 when all
// was deleted, else the first error code.
std::int32_t DeleteEntireFolder(const toolkit::FolderItem& folder, bool pokracovat);

// Makes one link, `odkaz`, that leads to the application item: a symbolic
// link when prg::SMALL is True, else an alias made by the file manager's
// stand-in. Nothing happens when either item is nil, the link has no parent,
// or the link's name is taken already.
void vytvorZastupce(const toolkit::FolderItem& aplikace, const toolkit::FolderItem& odkaz);

// The name under which a category or link name is stored as one part of a
// path: every "/" replaced by "∕" (U+2215, which looks the same). Empty when
// the name cannot name an item: empty, ".", "..", or holding a NUL.
QString pathPartName(const QString& name);

}  // namespace prg
