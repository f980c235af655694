#pragma once
// The application object: its quit handling and the ten menu commands.
#include "toolkit/application.h"

class VornexZidevod : public toolkit::Application {
  Q_OBJECT
 public:
  VornexZidevod();

  // Writes the whole settings file; never stops the quit.
  bool Event_CancelClose() override;
  void Event_Close() override;

  bool AboutM_Action();
  bool PrefsM_Action();
  bool HelpHelp_Action();
  bool FileOpen_Action();
  bool FileExport_Action();
  bool FileExportsettings_Action();
  bool FileCloseWindow_Action();
  bool ListM_Action();
  bool PrintM_Action();
  bool UpdateM_Action();
};

// The application object, or nullptr before the start-up registered it.
VornexZidevod* App();
