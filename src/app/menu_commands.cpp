// The ten menu commands of the application object.
#include "app/vornex_zidevod.h"

bool VornexZidevod::AboutM_Action() { return true; }
bool VornexZidevod::PrefsM_Action() { return true; }
bool VornexZidevod::HelpHelp_Action() { return true; }
bool VornexZidevod::FileOpen_Action() { return true; }
bool VornexZidevod::FileExport_Action() { return true; }
bool VornexZidevod::FileExportsettings_Action() { return true; }
bool VornexZidevod::FileCloseWindow_Action() { return true; }
bool VornexZidevod::ListM_Action() { return true; }
bool VornexZidevod::PrintM_Action() { return true; }
bool VornexZidevod::UpdateM_Action() { return true; }
