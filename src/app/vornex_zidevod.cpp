#include "app/vornex_zidevod.h"

#include "app/prg.h"
#include "app/settings_file.h"

#include "vornex_version.h"

VornexZidevod::VornexZidevod() {
  MajorVersion = vornex_build::kMajor;
  MinorVersion = vornex_build::kMinor;
  BugVersion = vornex_build::kPatch;
  StageCode = vornex_build::kStage;
}

bool VornexZidevod::Event_CancelClose() {
  // Until the start-up work has read the settings file, the state in memory
  // is partial: writing it would lose what the file holds.
  if (prg::startupSettingsRead()) prg::pisNastaveni(prg::souborNastaveni, true);
  return false;
}

void VornexZidevod::Event_Close() { Quit(0); }

VornexZidevod* App() { return qobject_cast<VornexZidevod*>(toolkit::Application::instance()); }
