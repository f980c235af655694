/*
 * Tests the version arithmetic in prg and the update check. verzeN packs a version text into one
 * unsigned number so versions compare as integers, and nazevProgramuPro takes the program name
 * from a bundle path. The UpdateCheck fixture runs the app with a set running version, answers the
 * offer dialog through a responder and records the URLs script 168 is asked to open.
 * HttpTestServer serves the version list, one line per program with its name and version split by
 * a tab.
 */
#include "app/prg.h"
#include "app/update_check.h"
#include "app/vornex_zidevod.h"
#include "app_support/app_fixture.h"
#include "localization/localized_constants.h"
#include "support/http_test_server.h"
#include "toolkit/cooperative_thread.h"
#include "toolkit/http_socket.h"
#include "toolkit/message_dialog.h"
#include "toolkit/scripts.h"

#include <QElapsedTimer>

using testing_support::AppFixture;
using testing_support::HttpTestServer;

TEST(VersionNumbers, VerzeNReadsVersionTexts) {
  // Puts major, minor, bug and stage one byte apart; release 1.2.0 is ((1*256+2)*256+0)*256+3 =
  // 16908291.
  const auto pack = [](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t s) {
    return ((a * 256u + b) * 256u + c) * 256u + s;
  };
  // Stage is 3 by default, 0 for dev in any case, 1 for α or Α and 2 for ß or ẞ, while "1.0.2β"
  // keeps 3. Missing or non-numeric parts read 0, and "1.256.0" equals pack(2,0,0,3) because a
  // minor of 256 carries into the major. The overlong major is expected as 2147483647 put through
  // the same 32-bit packing.
  const struct {
    const char* text;
    std::uint32_t packed;
  } cases[] = {
      {"1.2.0", pack(1, 2, 0, 3)},       {"1.2", pack(1, 2, 0, 3)},          {"3", pack(3, 0, 0, 3)},
      {"1.2.3dev", pack(1, 2, 3, 0)},    {"1.2.0DEV", pack(1, 2, 0, 0)},     {"1.2.0α", pack(1, 2, 0, 1)},
      {"1.2.0Α", pack(1, 2, 0, 1)},      {"1.2.0ß", pack(1, 2, 0, 2)},       {"1.2.0ẞ", pack(1, 2, 0, 2)},
      {"1.0.2β", pack(1, 0, 2, 3)},      {"1.2.3.4", pack(1, 2, 3, 3)},      {"1.256.0", pack(2, 0, 0, 3)},
      {"", pack(0, 0, 0, 3)},            {"abc", pack(0, 0, 0, 3)},          {"1.x.2", pack(1, 0, 2, 3)},
      {"1.2.", pack(1, 2, 0, 3)},        {"200.0.0", pack(200, 0, 0, 3)},    {"1.0.1\r", pack(1, 0, 1, 3)},
      {"99999999999.0.0", pack(2147483647u, 0, 0, 3)},
  };
  for (const auto& c : cases) EXPECT_EQ(prg::verzeN(QString::fromUtf8(c.text)), c.packed) << c.text;
  // Unsigned: a major of 128 or more stays larger than small majors.
  EXPECT_GT(prg::verzeN(QStringLiteral("200.0.0")), prg::verzeN(QStringLiteral("100.0.0")));
  // A release ranks above the dev build of the same numbers because stage 3 beats stage 0.
  EXPECT_GT(prg::verzeN(QStringLiteral("1.0.1")), prg::verzeN(QStringLiteral("1.0.1DEV")));
}

TEST(VersionNumbers, ProgramNameIsTheBundlesNameUpToItsFirstDot) {
  EXPECT_EQ(prg::nazevProgramuPro(QStringLiteral("/x/Vornex.app/Contents/MacOS/Vornex")), QStringLiteral("Vornex"));
  // Only the bundle name up to its first dot is kept; a path without .app gives the folder above
  // Contents.
  EXPECT_EQ(prg::nazevProgramuPro(QStringLiteral("/x/Vornex 2.0.app/Contents/MacOS/Vornex")),
            QStringLiteral("Vornex 2"));
  EXPECT_EQ(prg::nazevProgramuPro(QStringLiteral("/x/Plain/Contents/MacOS/Vornex")), QStringLiteral("Plain"));
}

class UpdateCheck : public AppFixture {
 protected:
  void SetUp() override { start("en"); }
  void start(const char* language) {
    startApp(QString::fromLatin1(language));
    // Each offer is counted and its text kept; the dialog must be a question with lANO and lNe
    // buttons, and answerYes picks which button is returned.
    toolkit::MessageDialog::setResponder([this](toolkit::MessageDialog& d) {
      ++offers;
      message = d.Message;
      EXPECT_EQ(d.Icon, toolkit::MessageDialog::Question);
      EXPECT_EQ(d.ActionButton.Caption, prg::lANO());
      EXPECT_EQ(d.CancelButton.Caption, prg::lNe());
      EXPECT_TRUE(d.CancelButton.Visible);
      return answerYes ? &d.ActionButton : &d.CancelButton;
    });
    // The first argument of each call to script 168 is recorded as an opened address.
    toolkit::registerScript(168, [this](const QVariantList& p) { opened << p.value(0).toString(); });
    // Running 1.0.1 at stage 0, so prg::verze() reads "1.0.1DEV".
    setRunning(1, 0, 1, 0);
  }
  void setRunning(int a, int b, int c, int stage) {
    App()->MajorVersion = a;
    App()->MinorVersion = b;
    App()->BugVersion = c;
    App()->StageCode = stage;
  }
  QByteArray line(const char* version) {
    // Builds a list line under the running program's own name.
    return prg::nazevProgramu().toUtf8() + "\t" + version + "\n";
  }
  int offers = 0;
  bool answerYes = true;
  QString message;
  QStringList opened;
};

TEST_F(UpdateCheck, OffersANewerVersionAndOpensTheDownloadPage) {
  // The third line names the program; a later line that also does is not
  // looked at.
  HttpTestServer server("Other\t9.0\nAnother\t8.0\n" + line("1.0.1") + line("0.1"));
  prg::setUpdateHost(server.hostPort());
  // The served 1.0.1 at stage 3 beats the running stage 0, so one offer is made and, answered yes,
  // the English download page opens.
  prg::updateTest();
  ASSERT_EQ(offers, 1);
  EXPECT_EQ(message, QStringLiteral("New version found (1.0.1), now are you using 1.0.1DEV.\nShould I open download site?"));
  EXPECT_EQ(opened, QStringList{QStringLiteral("http://") + server.hostPort() + QStringLiteral("/EN/Disk/index.html")});
  EXPECT_EQ(server.paths, QList<QByteArray>{"/resources/Version.txt"});
  // Answering no still counts as an offer but opens nothing.
  answerYes = false;
  opened.clear();
  prg::updateTest();
  EXPECT_EQ(offers, 2);
  EXPECT_TRUE(opened.isEmpty());
}

TEST_F(UpdateCheck, CzechOfferAndPage) {
  // Stops the English app SetUp started and restarts in Czech, whose download page has no language
  // folder in its path.
  stopApp();
  start("cs");
  setRunning(1, 0, 0, 3);
  HttpTestServer server(line("2.0ß"));
  prg::setUpdateHost(server.hostPort());
  prg::updateTest();
  ASSERT_EQ(offers, 1);
  EXPECT_EQ(message, QStringLiteral("Nalezena nová verze (2.0ß), nyní používáte 1.0.0.\nMám otevřít umístění?"));
  EXPECT_EQ(opened, QStringList{QStringLiteral("http://") + server.hostPort() + QStringLiteral("/Disk/index.html")});
}

TEST_F(UpdateCheck, NothingShownWhenNotNewerOrNothingArrives) {
  // Running release 1.2.0: an equal, older or dev line, an empty body, another program's line, a
  // line without a tab and a refusing port all give no offer.
  setRunning(1, 2, 0, 3);
  for (const QByteArray& body : {line("1.2.0"), line("1.1.9"), line("1.2.0DEV"), QByteArray(),
                                 QByteArray("Other\t9.9.9\n"), QByteArray("no tab here\n")}) {
    HttpTestServer server(body);
    prg::setUpdateHost(server.hostPort());
    prg::updateTest();
    EXPECT_EQ(offers, 0) << body.constData();
  }
  prg::setUpdateHost(testing_support::closedHostPort());
  prg::updateTest();
  EXPECT_EQ(offers, 0);
  EXPECT_TRUE(opened.isEmpty());
}

TEST_F(UpdateCheck, TheOfferShowsTheServersTextAsItIs) {
  HttpTestServer server(line("9.0 <i>new</i>"));
  prg::setUpdateHost(server.hostPort());
  prg::updateTest();
  ASSERT_EQ(offers, 1);
  // The served version text goes into the message without escaping.
  EXPECT_TRUE(message.startsWith(QStringLiteral("New version found (9.0 <i>new</i>)")));
}

TEST_F(UpdateCheck, AServerThatNeverAnswersEndsAtTheTimeLimit) {
  // The server accepts but never answers, so only the socket's time limit ends the check.
  HttpTestServer server("", /*answer=*/false);
  prg::setUpdateHost(server.hostPort());
  // Run in a thread, as the start-up work does, while the GUI side goes on.
  toolkit::Thread t;
  t.onRun = [] { prg::updateTest(); };
  QElapsedTimer clock;
  clock.start();
  t.Run();
  // Gives up after 60 seconds, so a check that never ends fails the test instead of hanging it.
  ASSERT_TRUE(toolkit::runUntilFinished(t, 60000));
  // Qt's coarse timers may fire up to 5 % early.
  EXPECT_GE(clock.elapsed(), toolkit::HTTPSocket::kMaxWaitSeconds * 1000 * 9 / 10);
  // The upper bound leaves 10 seconds for thread start and scheduling.
  EXPECT_LT(clock.elapsed(), (toolkit::HTTPSocket::kMaxWaitSeconds + 10) * 1000);
  EXPECT_EQ(offers, 0);
}

TEST_F(UpdateCheck, VersionTextOfTheRunningProgram) {
  const struct {
    int stage;
    const char* text;
  } cases[] = {{0, "1.0.3DEV"}, {1, "1.0.3α"}, {2, "1.0.3β"}, {3, "1.0.3"}, {7, "1.0.3"}};
  for (const auto& c : cases) {
    setRunning(1, 0, 3, c.stage);
    EXPECT_EQ(prg::verze(), QString::fromUtf8(c.text));
  }
}
