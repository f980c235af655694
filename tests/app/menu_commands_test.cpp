/*
 * Tests the File menu commands end to end. startApp brings the application up in a language.
 * setSaveResponder and setOpenResponder answer the save and open dialogs with a chosen path, or
 * with an empty FolderItem, which counts as a cancel. Each test then reads back the written file,
 * prg's shared globals or the main window's list. fixDate pins toolkit::Date's clock so suggested
 * file names carry a known date, and TearDown clears that clock before the AppFixture teardown so
 * later tests see the real time again.
 */
#include "app/menu.h"
#include "app/prg.h"
#include "app/typ_souboru.h"
#include "app/vornex_zidevod.h"
#include "app_support/app_fixture.h"
#include "toolkit/date.h"
#include "toolkit/file_dialogs.h"
#include "windows/dialogs/prefs.h"
#include "windows/main/aplikace.h"

#include <QFile>

using testing_support::AppFixture;
using toolkit::FolderItem;

class MenuCommands : public AppFixture {
 protected:
  void TearDown() override {
    toolkit::Date::setClock({});
    AppFixture::TearDown();
  }
  // Fixes the clock at 10:30 on the given day; only the date reaches the suggested name, so 2011,
  // 3, 7 gives "Categories 2011-03-07" in English.
  void fixDate(int y, int m, int d) {
    toolkit::Date::setClock([=] { return QDateTime(QDate(y, m, d), QTime(10, 30)); });
  }
};

// Each case starts the app in its own language; whole picks Export settings over Export
// categories, and both the dialog fields and the file written through it are checked.
TEST_F(MenuCommands, ExportDialogsByLanguageWithTheDate) {
  const struct {
    const char* language;
    bool whole;
    int y, m, d;
    const char* title;
    const char* name;
    const char* action;
    const char* cancel;
  } cases[] = {
      {"en", false, 2011, 3, 7, "Export categories", "Categories 2011-03-07", "Export", "Cancel"},
      {"en", true, 2011, 3, 7, "Export settings", "Settings 2011-03-07", "Export", "Cancel"},
      {"cs", false, 2011, 3, 7, "Uložit kategorie", "Kategorie 2011-03-07", "Uložit", "Zrušit"},
      {"cs", true, 2024, 12, 31, "Uložit předvolby", "Predvolby 2024-12-31", "Uložit", "Zrušit"},
  };
  // stopApp at the end of the loop body lets the next case start the app anew in its own language
  // and date.
  for (const auto& c : cases) {
    startApp(QString::fromLatin1(c.language));
    fixDate(c.y, c.m, c.d);
    toolkit::SaveAsDialog seen;
    const QString target = sandbox.path() + QStringLiteral("/export.VXcreator");
    // Removing the target first means the read at the end can only see what this trigger wrote.
    QFile::remove(target);
    // The responder copies the dialog into seen for the checks below and answers with the target,
    // as a user choosing that file would.
    toolkit::setSaveResponder([&](const toolkit::SaveAsDialog& d) {
      seen = d;
      return FolderItem(target);
    });
    // Both export forms begin with the categories, so the written file must start with the
    // 'kategorie section holding these two names.
    prg::kategorie = QStringList{"Games", "Utilities"};
    (c.whole ? FileExportsettings() : FileExport())->trigger();
    EXPECT_EQ(seen.Title, QString::fromUtf8(c.title));
    EXPECT_EQ(seen.SuggestedFileName, QString::fromUtf8(c.name));
    EXPECT_EQ(seen.ActionButtonCaption, QString::fromUtf8(c.action));
    EXPECT_EQ(seen.CancelButtonCaption, QString::fromUtf8(c.cancel));
    EXPECT_EQ(seen.InitialDirectory.NativePath(), sandbox.documents());
    EXPECT_EQ(seen.Filter, typSouboru::VXcreator()->filter());
    const QByteArray written = testing_support::readBytes(target);
    EXPECT_TRUE(written.startsWith("'kategorie\nGames\nUtilities\n"));
    // Only the whole-settings export carries the 'slozka section, so finding it must match whole.
    EXPECT_EQ(written.contains("'slozka"), c.whole);
    stopApp();
  }
}

// An empty category list still produces a file, with no bytes in it, while an empty FolderItem
// from the responder is a cancel and must create nothing.
TEST_F(MenuCommands, ExportCategoriesOfAnEmptyListWritesAnEmptyFileAndCancelWritesNothing) {
  startApp("en");
  const QString target = sandbox.path() + QStringLiteral("/empty.VXcreator");
  toolkit::setSaveResponder([&](const toolkit::SaveAsDialog&) { return FolderItem(target); });
  prg::kategorie.clear();
  EXPECT_FALSE(App()->FileExport_Action());
  EXPECT_EQ(testing_support::readBytes(target), QByteArray());
  toolkit::setSaveResponder([&](const toolkit::SaveAsDialog&) { return FolderItem(); });
  // The file is removed first so the exists check proves the cancelled settings export wrote
  // nothing.
  QFile::remove(target);
  EXPECT_FALSE(App()->FileExportsettings_Action());
  EXPECT_FALSE(QFile::exists(target));
}

// Opening merges the file into the current state: sections it holds replace what they cover and
// the list is refreshed, assignments to categories it drops are removed, and jmena entries it does
// not name survive.
TEST_F(MenuCommands, OpenImportsOverTheCurrentState) {
  sandbox.makeDir(QStringLiteral("home/Applications/Beta.app"));
  startApp("en");
  // Beta is assigned to Games, a category the imported file does not list.
  prg::prirazeni->SetValue(QStringLiteral("Beta"), QStringLiteral("Games"));
  prg::jmena->SetValue(QStringLiteral("Keep"), QStringLiteral("Kept"));
  // Row 0 is the Beta.app folder made above; its category cell shows Games so the test can see it
  // emptied after the import.
  aplikace::instance().out->setCell(0, 1, QStringLiteral("Games"));
  const QString file =
      sandbox.writeFile(QStringLiteral("import.VXcreator"), "'kategorie\nOffice\n\n'jmena\nBeta\tB!\n");
  QString filterSeen;
  toolkit::setOpenResponder([&](const toolkit::OpenRequest& r) {
    filterSeen = r.filter;
    return FolderItem(file);
  });
  EXPECT_FALSE(App()->FileOpen_Action());
  EXPECT_EQ(filterSeen, QStringLiteral("VXcreator (*.VXcreator)"));
  EXPECT_EQ(prg::kategorie, QStringList{"Office"});
  EXPECT_EQ(aplikace::instance().out->Cell(0, 0), QStringLiteral("B!"));
  EXPECT_EQ(aplikace::instance().out->Cell(0, 1), QString());  // Games is gone
  EXPECT_FALSE(prg::prirazeni->HasKey(QStringLiteral("Beta")));
  EXPECT_EQ(prg::jmena->Text(QStringLiteral("Keep")), QStringLiteral("Kept"));
  // Cancelled: nothing changes.
  toolkit::setOpenResponder([](const toolkit::OpenRequest&) { return FolderItem(); });
  EXPECT_FALSE(App()->FileOpen_Action());
  EXPECT_EQ(prg::kategorie, QStringList{"Office"});
}

// FileCloseWindow_Action acts on the window numbered in prg::okno: 2 closes the preferences window
// when it exists, 0 closes the main window and quits, and the other numbers tried leave the main
// window open.
TEST_F(MenuCommands, CloseWindowClosesTheWindowOfTheNumberWhenOpen) {
  startApp("en");
  // Preferences window open and active last: it closes.
  prefs::instance();
  // prefs::instance() above opens the preferences window; 2 records it as the window active last.
  prg::okno = 2;
  EXPECT_FALSE(App()->FileCloseWindow_Action());
  EXPECT_FALSE(prefs::exists());
  // Closed already, no other window active since: nothing, no window made.
  App()->FileCloseWindow_Action();
  EXPECT_FALSE(prefs::exists());
  EXPECT_TRUE(aplikace::exists());
  // None of these numbers names an open window here, so the main window stays and the app does not
  // start quitting.
  for (int other : {1, 3, 4, 5, -1}) {
    prg::okno = other;
    App()->FileCloseWindow_Action();
    EXPECT_TRUE(aplikace::exists()) << other;
    EXPECT_FALSE(App()->isQuitting()) << other;
  }
  // The main window: closing it quits, writing the settings file.
  prg::okno = 0;
  App()->FileCloseWindow_Action();
  EXPECT_TRUE(App()->isQuitting());
  EXPECT_FALSE(aplikace::exists());
  // Quitting writes the settings file into the sandbox's preferences folder.
  EXPECT_TRUE(QFile::exists(sandbox.preferences() + QStringLiteral("/org.vornex.Vornex.txt")));
}

TEST_F(MenuCommands, EveryHandlerAnswersFalse) {
  startApp("en");
  VornexZidevod* app = App();
  // 99 names no window, so FileCloseWindow_Action cannot quit the app partway through the loop.
  prg::okno = 99;
  for (auto handler : {&VornexZidevod::AboutM_Action, &VornexZidevod::PrefsM_Action,
                       &VornexZidevod::HelpHelp_Action, &VornexZidevod::FileOpen_Action,
                       &VornexZidevod::FileExport_Action, &VornexZidevod::FileExportsettings_Action,
                       &VornexZidevod::FileCloseWindow_Action, &VornexZidevod::ListM_Action,
                       &VornexZidevod::PrintM_Action, &VornexZidevod::UpdateM_Action}) {
    EXPECT_FALSE((app->*handler)());
  }
}
