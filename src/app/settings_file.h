#pragma once
// The settings file: sections of categories, options, the folder name,
// assignments and link names. The same format serves export and import.
#include "toolkit/folder_item.h"

namespace prg {

// Reads a settings file over the current state.
void ctiNastaveni(const toolkit::FolderItem& file);
// Writes the state to a file: the whole form, or the categories only.
void pisNastaveni(const toolkit::FolderItem& file, bool whole);

}  // namespace prg
