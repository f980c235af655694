/*
 * Drives the main window's start-up thread against a sandbox that holds three application bundles
 * and, in most tests, a settings file. The tests either step the thread with yield or run it to
 * idle, then check the list rows and the module fields read from the file. They also check that
 * the update check comes before the scan and what a quit writes back. The last suite puts rows
 * straight into the list to check odstranDuplikaty.
 */
#include "app/prg.h"
#include "app/settings_file.h"
#include "app/vornex_zidevod.h"
#include "app_support/app_fixture.h"
#include "support/http_test_server.h"
#include "app/update_check.h"
#include "toolkit/cooperative_thread.h"
#include "toolkit/message_dialog.h"
#include "windows/main/aplikace.h"

#include <QFile>

using testing_support::AppFixture;

namespace {
// Each section opens with a line holding an apostrophe and its key, lists one value per line and
// ends at an empty line. Rows of prirazeni and jmena hold a name and a value split by a tab. The
// quit tests compare against these bytes, so the layout must match what a quit writes.
const QByteArray kSettings =
    "'kategorie\nGames\nUtilities\n\n'symlinky\nne\n\n'update\nne\n\n'slozka\nMy Links\n\n"
    "'prirazeni\nAlpha\tGames\nBeta\tUtilities\n\n'jmena\nBeta\tB-Link\n";
}  // namespace

class StartupWork : public AppFixture {
 protected:
  QString settingsPath() const { return sandbox.preferences() + QStringLiteral("/org.vornex.Vornex.txt"); }
  // Three bundles give the start-up scan three rows; Alpha and Beta are named in kSettings, Gamma
  // is not.
  void SetUp() override {
    sandbox.makeDir(QStringLiteral("home/Applications/Alpha.app"));
    sandbox.makeDir(QStringLiteral("home/Applications/Beta.app"));
    sandbox.makeDir(QStringLiteral("home/Applications/Gamma.app"));
  }
};

TEST_F(StartupWork, ListIsDisabledWhileItRunsAndRowsCarryTheStoredState) {
  sandbox.writeFile(QStringLiteral("home/.config/org.vornex.Vornex.txt"), kSettings);
  // finishWork false leaves the start-up thread unstarted, so the loop below can watch each of its
  // slices.
  startApp("en", false);
  aplikace& w = aplikace::instance();
  EXPECT_TRUE(w.praceNaPozadi1->isAlive());
  int slices = 0;
  toolkit::yield();  // the thread's first slice
  // The slice counter fails the test instead of looping forever if the thread never ends.
  while (w.praceNaPozadi1->isAlive()) {
    EXPECT_FALSE(w.out->isEnabled());
    toolkit::yield();
    ASSERT_LT(++slices, 10000);
  }
  EXPECT_TRUE(w.out->isEnabled());
  EXPECT_EQ(prg::kategorie, (QStringList{"Games", "Utilities"}));
  // 'symlinky ne' in the file turns SMALL off, against its default of true.
  EXPECT_FALSE(prg::SMALL);
  EXPECT_EQ(prg::jmenoSlozky, QStringLiteral("My Links"));
  ASSERT_EQ(w.out->ListCount(), 3);
  EXPECT_EQ(w.out->Cell(0, 0), QStringLiteral("Alpha"));
  EXPECT_EQ(w.out->Cell(0, 1), QStringLiteral("Games"));
  // Beta is shown under its jmena name B-Link, with its category from prirazeni.
  EXPECT_EQ(w.out->Cell(1, 0), QStringLiteral("B-Link"));
  EXPECT_EQ(w.out->Cell(1, 1), QStringLiteral("Utilities"));
  EXPECT_EQ(w.out->Cell(2, 0), QStringLiteral("Gamma"));
  // Gamma has no prirazeni row, so its category cell is empty.
  EXPECT_EQ(w.out->Cell(2, 1), QString());
}

TEST_F(StartupWork, FirstStartWithoutASettingsFileKeepsTheDefaults) {
  startApp("en");
  // Without a file, all 21 default categories stay.
  EXPECT_EQ(prg::kategorie.size(), 21);
  EXPECT_EQ(prg::jmenoSlozky, QStringLiteral("Vornex"));
  EXPECT_TRUE(prg::SMALL);
  EXPECT_FALSE(prg::checkUPDATE);
  EXPECT_EQ(prg::prirazeni->Count(), 0);
  EXPECT_EQ(prg::jmena->Count(), 0);
}

TEST_F(StartupWork, UpdateCheckRunsOnlyWhenSwitchedOnAndBeforeTheScan) {
  testing_support::HttpTestServer server("Other\t9.9.9\n");
  for (bool on : {false, true}) {
    QByteArray settings = kSettings;
    // The same file is written once with the update switch off and once with it on ("ano").
    settings.replace("'update\nne", on ? "'update\nano" : "'update\nne");
    sandbox.writeFile(QStringLiteral("home/.config/org.vornex.Vornex.txt"), settings);
    startApp("en", false);
    // Set after startApp, whose resetModule points the host at a refusing port, and before the
    // start-up thread has run.
    prg::setUpdateHost(server.hostPort());
    int rowsWhenFetched = -1;
    const qsizetype before = server.paths.size();
    toolkit::Thread watcher;
    // The watcher yields in turn with the start-up thread and notes the row count once the server
    // logs a new request.
    watcher.onRun = [&] {
      while (aplikace::instance().praceNaPozadi1->isAlive()) {
        if (rowsWhenFetched < 0 && server.paths.size() > before)
          rowsWhenFetched = aplikace::instance().out->ListCount();
        toolkit::yield();
      }
    };
    watcher.Run();
    ASSERT_TRUE(toolkit::runUntilIdle());
    EXPECT_EQ(server.paths.size() - before, on ? 1 : 0) << on;
    if (on) {
      EXPECT_EQ(server.paths.last(), QByteArray("/resources/Version.txt"));
      EXPECT_EQ(rowsWhenFetched, 0);  // the scan had not begun
    }
    EXPECT_EQ(aplikace::instance().out->ListCount(), 3);
    // Stops the application so the second pass starts with a fresh module and window.
    stopApp();
  }
}

TEST_F(StartupWork, QuitWritesTheWholeSettingsFile) {
  sandbox.writeFile(QStringLiteral("home/.config/org.vornex.Vornex.txt"), kSettings);
  startApp("en");
  // Quitting without a change rewrites the file as it was.
  QFile::remove(settingsPath());
  App()->Quit(0);
  EXPECT_EQ(testing_support::readBytes(settingsPath()), kSettings);
}

TEST_F(StartupWork, QuitWithChangesWritesThem) {
  startApp("en");
  prg::prirazeni->SetValue(QStringLiteral("Gamma"), QStringLiteral("Games"));
  prg::kategorie = QStringList{"Games"};
  App()->Quit(0);
  // The defaults are written (symlinky ano, update ne, slozka Vornex); the empty jmena gives no
  // section, and the last section has no closing empty line.
  EXPECT_EQ(testing_support::readBytes(settingsPath()),
            QByteArray("'kategorie\nGames\n\n'symlinky\nano\n\n'update\nne\n\n'slozka\nVornex\n\n'prirazeni\nGamma\tGames\n"));
}

TEST_F(StartupWork, QuitBeforeTheSettingsAreReadLeavesTheFileAlone) {
  sandbox.writeFile(QStringLiteral("home/.config/org.vornex.Vornex.txt"), kSettings);
  startApp("en", false);  // the start-up thread has not read anything yet
  // The quit must not write defaults over a file the thread has not read yet, and the thread must
  // be over afterwards.
  App()->Quit(0);
  EXPECT_EQ(testing_support::readBytes(settingsPath()), kSettings);
  EXPECT_FALSE(aplikace::instance().praceNaPozadi1->isAlive());
}

TEST_F(StartupWork, ClosingTheMainWindowQuitsAndWrites) {
  startApp("en");
  prg::jmenoSlozky = QStringLiteral("Closed");
  // Closing the window asks the application to quit with code 0, which the fixture records instead
  // of exiting, and the settings are written on the way.
  aplikace::instance().Close();
  EXPECT_TRUE(App()->isQuitting());
  EXPECT_EQ(exitCodes, QList<int>{0});
  EXPECT_TRUE(testing_support::readBytes(settingsPath()).contains("'slozka\nClosed\n"));
  EXPECT_FALSE(aplikace::exists());
}

class DuplicateRemoval : public AppFixture {};

TEST_F(DuplicateRemoval, RemovesRunsOfRowsEqualToTheirFirst) {
  startApp("en");
  aplikace& w = aplikace::instance();
  // Only a row equal to the first of its run is dropped, so X|p1 after X|p2 stays, and R,R,R,S
  // becomes R,S. The comparison ignores case, so all three Case rows fold into the first.
  const struct {
    QStringList in;   // "name|path" rows
    QStringList out;  // rows that stay
  } cases[] = {
      {{}, {}},
      {{"A|a.app", "A|a.app"}, {"A|a.app"}},
      {{"X|p1", "X|p2", "X|p1"}, {"X|p1", "X|p2", "X|p1"}},
      {{"R|r", "R|r", "R|r", "S|s"}, {"R|r", "S|s"}},
      {{"Case|Path", "case|path", "CASE|PATH"}, {"Case|Path"}},
  };
  for (const auto& c : cases) {
    w.out->DeleteAllRows();
    // The name goes in column 0, "cat" in column 1 and the path in column 2; the check reads
    // columns 0 and 2 back.
    for (const QString& r : c.in) w.out->AddRow({r.section('|', 0, 0), QStringLiteral("cat"), r.section('|', 1)});
    w.odstranDuplikaty();
    QStringList got;
    for (int i = 0; i < w.out->ListCount(); ++i) got << w.out->Cell(i, 0) + QLatin1Char('|') + w.out->Cell(i, 2);
    EXPECT_EQ(got, c.out);
  }
}
