#include "app/vornex_zidevod.h"

#include "app/prg.h"
#include "app/settings_file.h"

VornexZidevod::VornexZidevod() = default;

bool VornexZidevod::Event_CancelClose() {
  prg::pisNastaveni(prg::souborNastaveni, true);
  return false;
}

void VornexZidevod::Event_Close() { Quit(0); }

VornexZidevod* App() { return qobject_cast<VornexZidevod*>(toolkit::Application::instance()); }
