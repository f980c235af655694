/*
 * Checks the start-up order of the application: file types are registered and the application
 * object with its menu bar exists before any window, menu handlers are bound while no main window
 * exists, and the main window opens only with MakeDefaultView. The other tests read the module's
 * fields before and after start-up and the file type's fields, and show that Event_CancelClose
 * never holds back a quit.
 */
#include "app/menu.h"
#include "app/prg.h"
#include "app/startup.h"
#include "app/typ_souboru.h"
#include "app/vornex_zidevod.h"
#include "app_support/app_fixture.h"
#include "toolkit/cooperative_thread.h"
#include "toolkit/file_dialogs.h"
#include "windows/dialogs/prefs.h"
#include "windows/main/aplikace.h"

#include <QDir>

using testing_support::AppFixture;

class StartupTest : public AppFixture {};

TEST_F(StartupTest, MenuCommandsAreBoundBeforeTheMainWindowExists) {
  // Only resets the module, so the start-up steps below can run one by one instead of through
  // startApp.
  testing_support::resetModule(QStringLiteral("en"));
  InitFileTypes();
  ASSERT_NE(typSouboru::VXcreator(), nullptr);
  EXPECT_EQ(App(), nullptr);
  NewAppInstance();
  ASSERT_NE(App(), nullptr);
  EXPECT_EQ(App()->menuBar(), &Menu::instance());
  // Handlers are bound while aplikace::exists() is still false, so a menu command cannot count on
  // the main window.
  ApplicationAddMenuHandlers();
  EXPECT_FALSE(aplikace::exists());
  for (const char* name : {"AboutM", "PrefsM", "HelpHelp", "FileOpen", "FileExport", "FileExportsettings",
                           "FileCloseWindow", "ListM", "PrintM", "UpdateM"}) {
    EXPECT_TRUE(App()->hasMenuHandler(QString::fromLatin1(name))) << name;
  }
  // A separator item gets no handler.
  EXPECT_FALSE(App()->hasMenuHandler(QStringLiteral("UntitledSeparator")));
  // Choosing an item (here by its shortcut's action) runs its handler.
  int asked = 0;
  // Like the fixture's own responder, this answers with an empty FolderItem so the export stops as
  // if cancelled, but it also counts the calls.
  toolkit::setSaveResponder([&](const toolkit::SaveAsDialog&) {
    ++asked;
    return toolkit::FolderItem();
  });
  // Triggering the export action asks exactly once for a file and, with no main window, still
  // opens none.
  FileExport()->trigger();
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(aplikace::exists());
  MakeDefaultView();
  ASSERT_TRUE(aplikace::exists());
  // prg::init ran inside the window's Open, before the first event.
  EXPECT_EQ(prg::TAB, QStringLiteral("\t"));
  EXPECT_TRUE(toolkit::runUntilIdle());
}

TEST_F(StartupTest, FileTypeFields) {
  startApp("en");
  const toolkit::FileType* t = typSouboru::VXcreator();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Name, QStringLiteral("VXcreator"));
  EXPECT_EQ(t->Extensions, QStringLiteral("VXcreator"));
  EXPECT_TRUE(t->MacType.isEmpty());
  EXPECT_TRUE(t->MacCreator.isEmpty());
  // A FileType converts to its name followed by its extensions as a filter, here "VXcreator
  // (*.VXcreator)".
  EXPECT_EQ(QString(*t), QStringLiteral("VXcreator (*.VXcreator)"));
}

TEST_F(StartupTest, ModuleDefaultsBeforeAndAfterInit) {
  testing_support::resetModule(QStringLiteral("en"));
  // After resetModule alone, every field holds its load default: empty, false, zero or null,
  // except jmenoSlozky "Apps" and SMALL already true.
  EXPECT_TRUE(prg::AppStore.isEmpty());
  EXPECT_FALSE(prg::checkUPDATE);
  EXPECT_TRUE(prg::SMALL);
  EXPECT_EQ(prg::jmenoSlozky, QStringLiteral("Apps"));
  EXPECT_EQ(prg::okno, 0);
  EXPECT_TRUE(prg::kategorie.isEmpty());
  EXPECT_EQ(prg::prirazeni, nullptr);
  EXPECT_EQ(prg::jmena, nullptr);
  EXPECT_EQ(prg::SH, nullptr);
  EXPECT_TRUE(prg::souborNastaveni.isNull());
  EXPECT_TRUE(prg::TAB.isEmpty());
  EXPECT_FALSE(prg::ZMENA);
  EXPECT_EQ(prg::vnoreni, 0);

  // startApp runs the start-up and its thread to the end; with no settings file in the sandbox,
  // the values start-up sets remain.
  startApp("en");
  EXPECT_EQ(prg::TAB, QString(QChar(9)));
  EXPECT_EQ(prg::jmenoSlozky, QStringLiteral("Vornex"));
  ASSERT_NE(prg::prirazeni, nullptr);
  ASSERT_NE(prg::jmena, nullptr);
  EXPECT_EQ(prg::prirazeni->Count(), 0);
  EXPECT_EQ(prg::jmena->Count(), 0);
  ASSERT_NE(prg::SH, nullptr);
  EXPECT_TRUE(prg::SMALL);
  EXPECT_FALSE(prg::checkUPDATE);
  EXPECT_EQ(prg::souborNastaveni.NativePath(), sandbox.preferences() + QStringLiteral("/org.vornex.Vornex.txt"));
  // Start-up only names the settings file; the file is written on quit.
  EXPECT_FALSE(QDir(sandbox.preferences()).exists(QStringLiteral("org.vornex.Vornex.txt")));
  // The preferences window that the texts touched is closed again.
  EXPECT_FALSE(prefs::exists());
  EXPECT_EQ(prg::okno, 0);
}

TEST_F(StartupTest, CancelCloseNeverStopsTheQuit) {
  startApp("en");
  EXPECT_FALSE(App()->Event_CancelClose());
  // Also when the settings file cannot be written (its place is a folder).
  prg::souborNastaveni = toolkit::FolderItem(sandbox.preferences());
  EXPECT_FALSE(App()->Event_CancelClose());
}
