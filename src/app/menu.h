#pragma once
// The menu bar of the program: a File menu and a Help menu. One shared
// instance is the menu bar of the application object and of the main window.
#include "toolkit/menu_bar.h"

class Menu : public toolkit::MenuBar {
  Q_OBJECT
 public:
  // The shared instance; the first use builds both menus.
  static Menu& instance();
  // Lets go of the shared instance (the end of the run; tests start afresh).
  static void releaseInstance();

  Menu();
  // Builds the File menu.
  void Untitled0();
  // Builds the Help menu.
  void Untitled1();
};

// The menus and command items of the application object's menu bar, looked up
// by name at any depth.
toolkit::MenuItem* FileMenu();
toolkit::MenuItem* AboutM();
toolkit::MenuItem* PrefsM();
toolkit::MenuItem* FileOpen();
toolkit::MenuItem* FileExport();
toolkit::MenuItem* FileExportsettings();
toolkit::MenuItem* ListM();
toolkit::MenuItem* PrintM();
toolkit::MenuItem* FileCloseWindow();
toolkit::MenuItem* HelpMenu();
toolkit::MenuItem* HelpHelp();
toolkit::MenuItem* UpdateM();
