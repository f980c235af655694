#pragma once
// The file type of exported and imported settings files.
#include "toolkit/file_type.h"

namespace typSouboru {

// Creates the file type; called once at start-up.
void Initialize();
// The file type, or nullptr before Initialize.
toolkit::FileType* VXcreator();
// Lets go of the file type at the end of the run.
void Release();

}  // namespace typSouboru
