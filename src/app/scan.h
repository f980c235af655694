#pragma once
// The scan of the Applications folder into the main window's list: one
// application row per bundle found in the folder or, at any depth, in a
// folder below it that is not itself a bundle.
#include "toolkit/folder_item.h"

#include <cstdint>

namespace prg {

// Replaces every row of the list by a fresh scan, with the progress bar in
// place of the action buttons meanwhile.
void vypis();
// Walks one folder; answers rowsSoFar plus the rows added below it.
std::int32_t vypisAdresare(const toolkit::FolderItem& folder, std::int32_t rowsSoFar);
// The application key of a bundle name: the name without a final ".app"
// (letter case ignored).
QString bezKoncovky(const QString& name);

}  // namespace prg
