/*
 * Tests the bridges OtevriSafari, FindFinderTarget and PosliMail, which run scripts 168, 169 and
 * 170 with their arguments. It also tests the helpers mailtoUrl and revealItem, and the scripts
 * that prg::registerDefaultScripts supplies. The ScriptBridges fixture clears the script table and
 * puts a recorder at each of those three numbers, so tests read runs in call order. TearDown
 * clears the table again so no recorder outlives its fixture. The last test puts a QObject slot
 * behind QDesktopServices to see which URLs the default scripts ask to open.
 */
#include "app/script_bridges.h"

#include "toolkit/scripts.h"

#include <QDBusConnection>
#include <QDesktopServices>
#include <QObject>

#include <gtest/gtest.h>

#include <limits>

namespace {

// One recorded script call: its number and the parameters as they arrived.
struct ScriptRun {
  int number;
  QVariantList parameters;
};

// Scripts 168 to 170 replaced by recorders.
class ScriptBridges : public ::testing::Test {
 protected:
  void SetUp() override {
    toolkit::clearScripts();
    for (int n : {168, 169, 170})
      toolkit::registerScript(n, [this, n](const QVariantList& p) { runs.push_back({n, p}); });
  }
  void TearDown() override { toolkit::clearScripts(); }
  std::vector<ScriptRun> runs;
};

// Catches what the desktop services are asked to open.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  // Invoked by name through setUrlHandler, so it must be a slot; the moc include at the end of the
  // file builds its meta-object.
  void open(const QUrl& url) { opened << url; }
};

}  // namespace

TEST_F(ScriptBridges, EachBridgeRunsItsScriptWithItsTextsInOrder) {
  prg::OtevriSafari(QStringLiteral("http://vornex.example/EN/Disk/index.html"));
  prg::FindFinderTarget(QStringLiteral("/Apps/Some App.app"));
  prg::PosliMail(QStringLiteral("maker@vornex.example"), QStringLiteral("Thanks"), QStringLiteral("Line 1\nLine 2"));
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].number, 168);
  EXPECT_EQ(runs[0].parameters, (QVariantList{QStringLiteral("http://vornex.example/EN/Disk/index.html")}));
  EXPECT_EQ(runs[1].number, 169);
  EXPECT_EQ(runs[1].parameters, (QVariantList{QStringLiteral("/Apps/Some App.app")}));
  EXPECT_EQ(runs[2].number, 170);
  EXPECT_EQ(runs[2].parameters, (QVariantList{QStringLiteral("maker@vornex.example"), QStringLiteral("Thanks"),
                                              QStringLiteral("Line 1\nLine 2")}));
  // Text arguments reach the script as QString values.
  for (const ScriptRun& r : runs)
    for (const QVariant& v : r.parameters) EXPECT_EQ(v.typeId(), QMetaType::QString);
}

// A QVariantList argument is converted item by item. Among these cases only int stays an integer.
// qint64 and unsigned become decimal text, bool becomes True or False, a double becomes its text,
// and a null variant becomes an empty string.
TEST_F(ScriptBridges, ThirtyTwoBitIntegersGoAsIntegersAndEverythingElseAsText) {
  const struct {
    QVariant value;
    QVariant given;
  } cases[] = {
      {QVariant(7), QVariant(7)},
      {QVariant(std::numeric_limits<int>::min()), QVariant(std::numeric_limits<int>::min())},
      {QVariant(qint64(7)), QVariant(QStringLiteral("7"))},
      {QVariant(7u), QVariant(QStringLiteral("7"))},
      {QVariant(true), QVariant(QStringLiteral("True"))},
      {QVariant(false), QVariant(QStringLiteral("False"))},
      {QVariant(1.5), QVariant(QStringLiteral("1.5"))},
      {QVariant(QStringLiteral("text")), QVariant(QStringLiteral("text"))},
      {QVariant(), QVariant(QString())},
  };
  QVariantList values, expected;
  for (const auto& c : cases) {
    values << c.value;
    expected << c.given;
  }
  using Bridge = void (*)(const QVariantList&);
  for (Bridge bridge : {Bridge(&prg::OtevriSafari), Bridge(&prg::FindFinderTarget), Bridge(&prg::PosliMail)}) {
    runs.clear();
    bridge(values);
    // One bridge call runs its script once, with every item in order.
    ASSERT_EQ(runs.size(), 1u);
    ASSERT_EQ(runs[0].parameters.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
      // The type is compared on its own, so a number given as text, or text given as a number,
      // fails even where the values look alike.
      EXPECT_EQ(runs[0].parameters[i].typeId(), expected[i].typeId()) << i;
      EXPECT_EQ(runs[0].parameters[i], expected[i]) << i;
    }
  }
}

// With no items, script 170 still runs, with no parameters.
TEST_F(ScriptBridges, AnEmptyListRunsTheScriptWithoutParameters) {
  prg::PosliMail(QVariantList());
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].number, 170);
  EXPECT_TRUE(runs[0].parameters.isEmpty());
}

TEST_F(ScriptBridges, AScriptThatCannotRunDoesNotStopTheCaller) {
  // An empty Script replaces the recorder at 169; calling the bridge must return normally and
  // record nothing.
  toolkit::registerScript(169, toolkit::Script());
  prg::FindFinderTarget(QStringLiteral("/x"));
  EXPECT_TRUE(runs.empty());
}

// registerDefaultScripts is expected to fill 169 and 170 and leave the recorder already at 168 in
// place.
TEST_F(ScriptBridges, TheProgramsOwnScriptsFillOnlyTheFreeNumbers) {
  toolkit::clearScripts();
  toolkit::registerScript(168, [this](const QVariantList& p) { runs.push_back({168, p}); });
  prg::registerDefaultScripts();
  EXPECT_TRUE(toolkit::hasScript(169));
  EXPECT_TRUE(toolkit::hasScript(170));
  prg::OtevriSafari(QStringLiteral("http://x/"));
  ASSERT_EQ(runs.size(), 1u);  // the test's own script still answers 168
}

// mailtoUrl percent-encodes characters such as ?, =, &, %, # and blanks inside each part, so no
// text can start another query field; for example, the subject x&bcc=e@f becomes x%26bcc%3De%40f.
TEST(MailtoUrl, EveryPartIsEncodedSoNoTextAddsAHeader) {
  const struct {
    QString address, subject, body;
    const char* url;
  } cases[] = {
      {QStringLiteral("maker@vornex.example"), QStringLiteral("Thank you"), QStringLiteral("Line 1\nLine 2"),
       "mailto:maker@vornex.example?subject=Thank%20you&body=Line%201%0ALine%202"},
      {QStringLiteral("a@b?cc=c@d"), QStringLiteral("x&bcc=e@f"), QStringLiteral("50% = half #1"),
       "mailto:a@b%3Fcc%3Dc@d?subject=x%26bcc%3De%40f&body=50%25%20%3D%20half%20%231"},
      {QStringLiteral("a@b"), QStringLiteral("Děkuji"), QString(), "mailto:a@b?subject=D%C4%9Bkuji&body="},
      {QString(), QString(), QString(), "mailto:?subject=&body="},
  };
  for (const auto& c : cases) {
    const QUrl url = prg::mailtoUrl(c.address, c.subject, c.body);
    EXPECT_TRUE(url.isValid()) << c.url;
    EXPECT_EQ(url.toEncoded(), QByteArray(c.url));
  }
}

// revealItem first asks the file manager callback to show the item and opens the parent folder
// only when that answers false. A trailing slash is dropped, the root opens itself, and relative
// or empty paths call neither callback.
TEST(RevealItem, TheFileManagerShowsTheItemElseItsFolderOpens) {
  const struct {
    QString path;
    bool managerAnswers;
    const char* shown;   // what the file manager was asked to show
    const char* opened;  // the folder opened instead
  } cases[] = {
      {QStringLiteral("/Apps/Some App.app"), true, "file:///Apps/Some%20App.app", nullptr},
      {QStringLiteral("/Apps/Some App.app"), false, "file:///Apps/Some%20App.app", "file:///Apps"},
      {QStringLiteral("/Apps/Tool.app/"), false, "file:///Apps/Tool.app", "file:///Apps"},
      {QStringLiteral("/"), false, "file:///", "file:///"},
      {QStringLiteral("relative/Tool.app"), false, nullptr, nullptr},
      {QString(), false, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    QList<QUrl> shown, opened;
    prg::revealItem(
        c.path,
        [&](const QUrl& u) {
          shown << u;
          return c.managerAnswers;
        },
        [&](const QUrl& u) { opened << u; });
    EXPECT_EQ(shown, c.shown ? QList<QUrl>{QUrl(QString::fromUtf8(c.shown))} : QList<QUrl>()) << qPrintable(c.path);
    EXPECT_EQ(opened, c.opened ? QList<QUrl>{QUrl(QString::fromUtf8(c.opened))} : QList<QUrl>()) << qPrintable(c.path);
  }
}

// With the table cleared, the bridges use the program's default scripts; the three URL handlers
// catch each open, so no outside program starts.
TEST(DefaultScripts, MailAndBrowserGoThroughTheDesktopServices) {
  toolkit::clearScripts();
  UrlCatcher catcher;
  QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
  QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
  prg::PosliMail(QStringLiteral("a@b"), QStringLiteral("S"), QStringLiteral("B"));
  prg::OtevriSafari(QStringLiteral("http://vornex.example/Disk/index.html"));
  QList<QUrl> expected{QUrl(QStringLiteral("mailto:a@b?subject=S&body=B")),
                       QUrl(QStringLiteral("http://vornex.example/Disk/index.html"))};
  // Without a session bus no file manager can be asked: the folder opens.
  if (!QDBusConnection::sessionBus().isConnected()) {
    prg::FindFinderTarget(QStringLiteral("/Apps/Tool.app"));
    expected << QUrl(QStringLiteral("file:///Apps"));
  }
  EXPECT_EQ(catcher.opened, expected);
  // The handlers are unset before the catcher is destroyed at the end of the scope, and the
  // scripts are cleared for later tests.
  for (const char* scheme : {"mailto", "http", "file"}) QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
  toolkit::clearScripts();
}

#include "script_bridges_test.moc"
