/*
 * Tests menus: turning shortcut notation with Cmd and Option into Qt's Ctrl and Alt, and finding
 * items by name through a MenuBar at any depth. It also checks that the QMenu title follows the
 * item's text, and that updateEnabling applies AutoEnable first and the enableHook after it.
 */
#include "toolkit/menu_bar.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <gtest/gtest.h>

using namespace toolkit;

TEST(MenuItem, LibraryShortcutNotationBecomesQtNotation) {
  const struct {
    const char* library;
    const char* qt;
  } cases[] = {
      {"Cmd+,", "Ctrl+,"}, {"Cmd+O", "Ctrl+O"}, {"Cmd+Option+E", "Ctrl+Alt+E"},
      {"Cmd+Shift+S", "Ctrl+Shift+S"}, {"Cmd++", "Ctrl++"}, {"", ""},
  };
  // Cmd++ checks that a plus key after the modifier survives the conversion; empty text stays
  // empty.
  for (const auto& c : cases) EXPECT_EQ(qtShortcut(QString::fromLatin1(c.library)), QString::fromLatin1(c.qt));
}

TEST(MenuItem, ChildrenAreFoundByNameAtAnyDepth) {
  MenuBar bar;
  auto* file = new MenuItem(QStringLiteral("FileMenu"));
  file->setText(QStringLiteral("File"));
  auto* open = new MenuItem(QStringLiteral("FileOpen"));
  open->setText(QStringLiteral("Open..."));
  open->setKeyboardShortcut(QStringLiteral("Cmd+O"));
  auto* sep = new MenuItem(QStringLiteral("Sep"));
  // A text of a single dash makes the item a separator, and Text still returns the dash.
  sep->setText(QStringLiteral("-"));
  file->Append(open);
  file->Append(sep);
  bar.AppendMenu(file);
  // Lookup by name ignores letter case.
  EXPECT_EQ(bar.Child(QStringLiteral("fileopen")), open);
  EXPECT_EQ(bar.Child(QStringLiteral("FileMenu")), file);
  EXPECT_EQ(bar.Child(QStringLiteral("nothing")), nullptr);
  EXPECT_TRUE(sep->isSeparator());
  EXPECT_EQ(sep->Text(), QStringLiteral("-"));
  EXPECT_EQ(open->action()->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
  EXPECT_EQ(file->menu()->title(), QStringLiteral("File"));
  file->setText(QStringLiteral("Soubor"));
  EXPECT_EQ(file->menu()->title(), QStringLiteral("Soubor"));
}

TEST(MenuBar, UpdateEnablingFollowsAutoEnableThenTheHook) {
  MenuBar bar;
  auto* m = new MenuItem(QStringLiteral("M"));
  auto* a = new MenuItem(QStringLiteral("A"));
  auto* p = new MenuItem(QStringLiteral("P"));
  p->AutoEnable = false;
  m->Append(a);
  m->Append(p);
  bar.AppendMenu(m);
  a->setEnabled(false);
  p->setEnabled(true);
  // a has AutoEnable on by default and ends enabled. p has it off and ends disabled, even though
  // it was enabled before.
  bar.updateEnabling();
  EXPECT_TRUE(a->Enabled());
  EXPECT_FALSE(p->Enabled());
  bar.enableHook = [&] { p->setEnabled(true); };
  // The hook runs after the automatic pass, so it can enable p again.
  bar.updateEnabling();
  EXPECT_TRUE(p->Enabled());
}
