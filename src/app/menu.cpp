/*
 * Builds the program's menu bar, a File menu and then a Help menu, as one lazily created shared
 * Menu. Each item gets its name, role, automatic enabling, text and optional shortcut through
 * makeItem. The lookup functions keep no pointers: each call searches the application object's
 * menu bar by name and gives nullptr when there is no application or menu bar. After
 * releaseInstance deletes the shared menu, the next instance() builds a new one.
 */
#include "app/menu.h"

#include "app/vornex_zidevod.h"
#include "localization/localized_constants.h"

namespace {

using Role = toolkit::MenuItem::Role;

// Makes an item with its fields set in the class library's order: name,
// automatic enabling, text, then the shortcut (left unset for separators).
toolkit::MenuItem* makeItem(const QString& name, const QString& text, const QString* shortcut,
                            bool autoEnable = true, Role role = Role::Plain) {
  auto* item = new toolkit::MenuItem(name, role);
  item->AutoEnable = autoEnable;
  item->setText(text);
  if (shortcut) item->setKeyboardShortcut(*shortcut);
  // Items built with autoEnable false start disabled, which here is only PrintM.
  if (!autoEnable) item->setEnabled(false);
  return item;
}

toolkit::MenuItem* lookUp(const char* name) {
  VornexZidevod* app = App();
  if (!app || !app->menuBar()) return nullptr;
  return app->menuBar()->Child(QString::fromLatin1(name));
}

}  // namespace

namespace {
// A function-local static slot, shared by instance() and releaseInstance(), stays null until first
// use.
Menu*& shared() {
  static Menu* menu = nullptr;
  return menu;
}
}  // namespace

Menu& Menu::instance() {
  if (!shared()) shared() = new Menu();
  return *shared();
}

void Menu::releaseInstance() {
  // Deleting a null pointer does nothing, so a second release is harmless.
  delete shared();
  shared() = nullptr;
}

Menu::Menu() {
  // File is built before Help, which is the order the menus appear in.
  Untitled0();
  Untitled1();
}

void Menu::Untitled0() {
  // Items given the address of this string have setKeyboardShortcut called with it; separators
  // pass nullptr and skip that call.
  const QString none;
  auto* file = makeItem(QStringLiteral("FileMenu"), prg::menuSoubor(QString()), &none);
  const QString cmdComma = QStringLiteral("Cmd+,"), cmdO = QStringLiteral("Cmd+O"),
                cmdE = QStringLiteral("Cmd+E"), cmdOptE = QStringLiteral("Cmd+Option+E"),
                cmdL = QStringLiteral("Cmd+L"), cmdP = QStringLiteral("Cmd+P"), cmdW = QStringLiteral("Cmd+W");
  // The roles mark About and Preferences for the platform's special menu places.
  file->Append(makeItem(QStringLiteral("AboutM"), QStringLiteral("About Quellin Dedoriz"), &none, true,
                        Role::ApplicationMenu));
  file->Append(makeItem(QStringLiteral("PrefsM"), QStringLiteral("Preferences..."), &cmdComma, true,
                        Role::Preferences));
  file->Append(makeItem(QStringLiteral("FileOpen"), QStringLiteral("Open..."), &cmdO));
  // Each separator needs its own name, since items are looked up by name.
  file->Append(makeItem(QStringLiteral("UntitledSeparator"), QStringLiteral("-"), nullptr));
  file->Append(makeItem(QStringLiteral("FileExport"), QStringLiteral("Export categories..."), &cmdE));
  file->Append(makeItem(QStringLiteral("FileExportsettings"), QStringLiteral("Export settings..."), &cmdOptE));
  file->Append(makeItem(QStringLiteral("UntitledSeparator0"), QStringLiteral("-"), nullptr));
  file->Append(makeItem(QStringLiteral("ListM"), QStringLiteral("Preview list"), &cmdL));
  // False here leaves Print disabled, with no automatic enabling.
  file->Append(makeItem(QStringLiteral("PrintM"), QStringLiteral("Print..."), &cmdP, false));
  file->Append(makeItem(QStringLiteral("FileCloseWindow"), QStringLiteral("Close Window"), &cmdW));
  AppendMenu(file);
}

void Menu::Untitled1() {
  const QString none;
  auto* help = makeItem(QStringLiteral("HelpMenu"), prg::menuNapoveda(QString()), &none);
  help->Append(makeItem(QStringLiteral("HelpHelp"), QStringLiteral("Help for Vornex Dedoriz"), &none));
  help->Append(makeItem(QStringLiteral("UpdateM"), QStringLiteral("Check for updates"), &none));
  AppendMenu(help);
}

// Each call searches afresh, so it follows a menu bar that has been rebuilt.
toolkit::MenuItem* FileMenu() { return lookUp("FileMenu"); }
toolkit::MenuItem* AboutM() { return lookUp("AboutM"); }
toolkit::MenuItem* PrefsM() { return lookUp("PrefsM"); }
toolkit::MenuItem* FileOpen() { return lookUp("FileOpen"); }
toolkit::MenuItem* FileExport() { return lookUp("FileExport"); }
toolkit::MenuItem* FileExportsettings() { return lookUp("FileExportsettings"); }
toolkit::MenuItem* ListM() { return lookUp("ListM"); }
toolkit::MenuItem* PrintM() { return lookUp("PrintM"); }
toolkit::MenuItem* FileCloseWindow() { return lookUp("FileCloseWindow"); }
toolkit::MenuItem* HelpMenu() { return lookUp("HelpMenu"); }
toolkit::MenuItem* HelpHelp() { return lookUp("HelpHelp"); }
toolkit::MenuItem* UpdateM() { return lookUp("UpdateM"); }
