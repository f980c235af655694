/*
 * Checks the menu bar built at startup. It covers each File and Help item's name and caption, its
 * shortcut both in the toolkit's text notation and as a Qt key sequence, and its AutoEnable flag.
 * It then checks the order of the items, with their two separators, and that bringing the enabling
 * up to date disables PrintM. Each test starts the application in English, so captions are the
 * English ones.
 */
#include "app/menu.h"
#include "app/vornex_zidevod.h"
#include "app_support/app_fixture.h"

#include <QAction>
#include <QKeySequence>

using testing_support::AppFixture;

class MenuBarTest : public AppFixture {};

TEST_F(MenuBarTest, EveryItemHasItsTextShortcutAndEnabling) {
  startApp("en");
  const struct {
    toolkit::MenuItem* (*accessor)();
    const char* name;
    const char* text;
    const char* shortcut;  // the class library's notation
    // The same shortcut as Qt reads it: in this table Cmd becomes Ctrl and Option becomes Alt.
    const char* qtKeys;
    // PrintM is the only row without AutoEnable.
    bool autoEnable;
  } table[] = {
      {FileMenu, "FileMenu", "File", "", "", true},
      {AboutM, "AboutM", "About Quellin Dedoriz", "", "", true},
      {PrefsM, "PrefsM", "Preferences...", "Cmd+,", "Ctrl+,", true},
      {FileOpen, "FileOpen", "Open...", "Cmd+O", "Ctrl+O", true},
      {FileExport, "FileExport", "Export categories...", "Cmd+E", "Ctrl+E", true},
      {FileExportsettings, "FileExportsettings", "Export settings...", "Cmd+Option+E", "Ctrl+Alt+E", true},
      {ListM, "ListM", "Preview list", "Cmd+L", "Ctrl+L", true},
      {PrintM, "PrintM", "Print...", "Cmd+P", "Ctrl+P", false},
      {FileCloseWindow, "FileCloseWindow", "Close Window", "Cmd+W", "Ctrl+W", true},
      {HelpMenu, "HelpMenu", "Help", "", "", true},
      {HelpHelp, "HelpHelp", "Help for Vornex Dedoriz", "", "", true},
      {UpdateM, "UpdateM", "Check for updates", "", "", true},
  };
  for (const auto& row : table) {
    toolkit::MenuItem* item = row.accessor();
    ASSERT_NE(item, nullptr) << row.name;
    EXPECT_EQ(item->Name(), QString::fromLatin1(row.name));
    EXPECT_EQ(item->Text(), QString::fromLatin1(row.text)) << row.name;
    EXPECT_EQ(item->KeyboardShortcut(), QString::fromLatin1(row.shortcut)) << row.name;
    EXPECT_EQ(item->action()->shortcut(), QKeySequence(QString::fromLatin1(row.qtKeys))) << row.name;
    EXPECT_EQ(item->AutoEnable, row.autoEnable) << row.name;
    // Right after startup Enabled matches AutoEnable, so PrintM starts disabled.
    EXPECT_EQ(item->Enabled(), row.autoEnable) << row.name;
  }
  EXPECT_EQ(AboutM()->role(), toolkit::MenuItem::Role::ApplicationMenu);
  EXPECT_EQ(PrefsM()->role(), toolkit::MenuItem::Role::Preferences);
}

TEST_F(MenuBarTest, MenusHoldTheirItemsInOrderWithTwoSeparators) {
  startApp("en");
  toolkit::MenuItem* file = FileMenu();
  // Ten entries: eight commands plus separators at indexes 3 and 6, named UntitledSeparator and
  // UntitledSeparator0.
  ASSERT_EQ(file->Count(), 10);
  const char* order[] = {"AboutM", "PrefsM", "FileOpen", "UntitledSeparator", "FileExport",
                         "FileExportsettings", "UntitledSeparator0", "ListM", "PrintM", "FileCloseWindow"};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(file->Item(i)->Name(), QString::fromLatin1(order[i]));
  EXPECT_TRUE(file->Item(3)->isSeparator());
  EXPECT_TRUE(file->Item(6)->isSeparator());
  EXPECT_TRUE(file->Item(3)->KeyboardShortcut().isNull());  // never set
  ASSERT_EQ(HelpMenu()->Count(), 2);
  EXPECT_EQ(HelpMenu()->Item(0)->Name(), QStringLiteral("HelpHelp"));
  EXPECT_EQ(HelpMenu()->Item(1)->Name(), QStringLiteral("UpdateM"));
  // File first, then Help, on the application's menu bar.
  EXPECT_EQ(App()->menuBar()->Item(0), FileMenu());
  EXPECT_EQ(App()->menuBar()->Item(1), HelpMenu());
}

// After updateEnabling each item follows its AutoEnable flag again: PrintM, enabled by hand, turns
// off, and ListM, disabled by hand, turns back on.
TEST_F(MenuBarTest, PrintIsDisabledWheneverTheMenusAreBroughtUpToDate) {
  startApp("en");
  PrintM()->setEnabled(true);
  ListM()->setEnabled(false);
  App()->menuBar()->updateEnabling();
  EXPECT_FALSE(PrintM()->Enabled());
  EXPECT_TRUE(ListM()->Enabled());
}
