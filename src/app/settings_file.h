#pragma once
// The settings file: sections of categories, options, the folder name,
// assignments and link names. The same format serves export and import.
#include "toolkit/folder_item.h"

namespace prg {

// Reads a settings file over the current state, then recaptions and disables
// the category buttons and refreshes the rows of the application list.
void ctiNastaveni(const toolkit::FolderItem& file);
// Writes the state to a file: the whole form, or the categories only. The
// old file is replaced only once the new one is complete.
void pisNastaveni(const toolkit::FolderItem& file, bool whole);

// Whether the start-up work has finished reading the settings file; until
// then a quit must not write a partial state over it.
bool startupSettingsRead();
void setStartupSettingsRead(bool read);

}  // namespace prg
