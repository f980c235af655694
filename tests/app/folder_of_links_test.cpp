/*
 * Tests building the folder of links. Clicking generuj makes a folder in the home folder with one
 * subfolder per category and, in each, a link per filed list row that leads to the app bundle. If
 * the folder already exists, a question is asked first, and on Yes the folder is emptied before
 * the links are made anew. The fixture fills a sandbox with bundles and a settings file, starts
 * the app and answers the replace question through the MessageDialog responder. toolkit::Thread
 * helpers change the disk or watch the controls while the build yields, so tests can meet states
 * between steps. prg::DeleteEntireFolder, prg::vytvorZastupce and prg::pathPartName are also
 * tested directly.
 */
#include "app/folder_of_links.h"
#include "app/prg.h"
#include "app_support/app_fixture.h"
#include "toolkit/alias_file.h"
#include "toolkit/cooperative_thread.h"
#include "toolkit/message_dialog.h"
#include "windows/main/aplikace.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using testing_support::AppFixture;
using toolkit::FolderItem;

namespace {

// The look-alike slash that pathPartName puts in place of '/'.
const QString kDivision = QString(QChar(0x2215));

// Every item below root, by relative path, sorted: "name/" for a folder,
// "name -> target" for a symbolic link, "name" for anything else. Links are
// never followed.
QStringList tree(const QString& root, const QString& prefix = QString()) {
  QStringList out;
  const QStringList names =
      QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& name : names) {
    const QString full = root + QLatin1Char('/') + name;
    struct stat st;
    // An item that disappears between the listing and lstat is skipped. lstat looks at a link
    // itself, not at what it points to.
    if (::lstat(QFile::encodeName(full).constData(), &st) != 0) continue;
    if (S_ISLNK(st.st_mode)) {
      char buffer[4096];
      const ssize_t n = ::readlink(QFile::encodeName(full).constData(), buffer, sizeof buffer);
      // readlink does not end the buffer with a NUL, so its byte count n sets the length. A
      // failure (n < 0) gives an empty target.
      out << prefix + name + QStringLiteral(" -> ") + QFile::decodeName(QByteArray(buffer, n < 0 ? 0 : int(n)));
    } else if (S_ISDIR(st.st_mode)) {
      out << prefix + name + QLatin1Char('/');
      // Recursion adds the folder's relative path as a prefix, so a nested item reads "Games/Alpha
      // -> ...".
      out << tree(full, prefix + name + QLatin1Char('/'));
    } else {
      out << prefix + name;
    }
  }
  return out;
}

void makeLink(const QString& target, const QString& at) {
  ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()), 0) << qPrintable(at);
}

}  // namespace

// Six bundles; four rows filed in three categories, one of them a category
// with "/" in its name and one link named otherwise with "/" in it; Dup is
// a bundle name found twice; Echo has no category; "Empty" has no rows.
class FolderOfLinks : public AppFixture {
 protected:
  void SetUp() override {
    for (const char* path : {"Alpha.app", "Bravo.app", "Some App.app", "Tools/Dup.app", "Other/Dup.app", "Echo.app"})
      sandbox.makeDir(QStringLiteral("home/Applications/") + QLatin1String(path));
    // Filed rows: Alpha, Bravo, Some App and Dup. Bravo has the link name "B/Link" and Echo has no
    // category.
    sandbox.writeFile(QStringLiteral("home/.config/org.vornex.Vornex.txt"),
                      "'kategorie\nGames\nGrafika/design\nUtilities\nEmpty\n\n"
                      "'prirazeni\nAlpha\tGames\nBravo\tGrafika/design\nSome App\tUtilities\nDup\tGames\n\n"
                      "'jmena\nBravo\tB/Link\n");
    start("en");
  }
  void start(const QString& language) {
    // Each start expects six rows, one per bundle including both Dup bundles. It then resets the
    // question count and answers No by default.
    startApp(language);
    w = &aplikace::instance();
    ASSERT_EQ(w->out->ListCount(), 6);
    questions = 0;
    answerWith(Answer::No);
  }
  enum class Answer { No, Yes };
  // The replace question is counted and answered; its captions are kept.
  void answerWith(Answer a) {
    toolkit::MessageDialog::setResponder([this, a](toolkit::MessageDialog& d) {
      ++questions;
      asked = {d.Icon, d.Title, d.Message, d.Explanation, d.ActionButton.Caption, d.ActionButton.Visible,
               d.CancelButton.Caption, d.CancelButton.Visible, d.AlternateActionButton.Visible};
      // The action button is captioned "No" and the cancel button "Yes", so Answer::No picks
      // ActionButton and Answer::Yes picks CancelButton.
      return a == Answer::No ? &d.ActionButton : &d.CancelButton;
    });
  }
  QString target() const { return sandbox.home() + QStringLiteral("/Vornex"); }
  QString apps() const { return sandbox.applications(); }
  // In tree's order. Echo and the category "Empty" get nothing, and every '/' in a category or
  // link name becomes kDivision.
  QStringList expectedLinks() const {
    return {QStringLiteral("Games/"),
            QStringLiteral("Games/Alpha -> ") + apps() + QStringLiteral("/Alpha.app"),
            QStringLiteral("Games/Dup -> ") + apps() + QStringLiteral("/Other/Dup.app"),
            QStringLiteral("Grafika") + kDivision + QStringLiteral("design/"),
            QStringLiteral("Grafika") + kDivision + QStringLiteral("design/B") + kDivision + QStringLiteral("Link -> ") +
                apps() + QStringLiteral("/Bravo.app"),
            QStringLiteral("Utilities/"),
            QStringLiteral("Utilities/Some App -> ") + apps() + QStringLiteral("/Some App.app")};
  }
  // After any build, the three buttons are back and the progress bar is gone.
  void expectButtonsBack() {
    EXPECT_TRUE(w->generuj->isVisible());
    EXPECT_TRUE(w->reset->isVisible());
    EXPECT_TRUE(w->tisk->isVisible());
    EXPECT_FALSE(w->kdejsme->isVisible());
  }

  struct Asked {
    int icon = -1;
    QString title, message, explanation, action;
    bool actionVisible = false;
    QString cancel;
    bool cancelVisible = false, alternateVisible = false;
  };
  aplikace* w = nullptr;
  int questions = 0;
  Asked asked;
};

TEST_F(FolderOfLinks, AFirstBuildMakesTheFolderAndALinkPerFiledRowWithoutAsking) {
  // No folder exists yet, so the build must not ask.
  ASSERT_FALSE(QFileInfo::exists(target()));
  w->generuj->click();
  EXPECT_EQ(questions, 0);
  EXPECT_EQ(tree(target()), expectedLinks());
  // The second Dup was skipped: nothing was written into the first bundle.
  EXPECT_EQ(tree(apps() + QStringLiteral("/Other/Dup.app")), QStringList());
  EXPECT_EQ(tree(apps() + QStringLiteral("/Tools/Dup.app")), QStringList());
  // The link leads to the bundle with its plain spaces.
  EXPECT_TRUE(QFileInfo(target() + QStringLiteral("/Utilities/Some App")).isDir());
  expectButtonsBack();
}

TEST_F(FolderOfLinks, NoKeepsTheExistingFolderAsItIs) {
  for (const char* language : {"en", "cs"}) {
    // The app is stopped before the disk is changed, then started again in the language under
    // test.
    stopApp();
    QDir(target()).removeRecursively();
    sandbox.writeFile(QStringLiteral("home/Vornex/keep.txt"), "keep");
    sandbox.makeDir(QStringLiteral("home/Vornex/Games"));
    start(QLatin1String(language));
    const QStringList before = tree(target());
    w->generuj->click();
    EXPECT_EQ(questions, 1) << language;
    EXPECT_EQ(tree(target()), before) << language;
    // The question shows icon 3, no title and no explanation, and has only the action and cancel
    // buttons. Only the captions depend on the language.
    EXPECT_EQ(asked.icon, 3);
    EXPECT_EQ(asked.title, QString());
    EXPECT_EQ(asked.explanation, QString());
    EXPECT_FALSE(asked.alternateVisible);
    EXPECT_TRUE(asked.actionVisible);
    EXPECT_TRUE(asked.cancelVisible);
    if (QLatin1String(language) == QLatin1String("en")) {
      EXPECT_EQ(asked.message, QStringLiteral("Folder already exists!\nShould be replaced?"));
      EXPECT_EQ(asked.action, QStringLiteral("No"));
      EXPECT_EQ(asked.cancel, QStringLiteral("Yes"));
    } else {
      EXPECT_EQ(asked.message, QStringLiteral("Složka už existuje!\nMá být znovu vytvořena?"));
      EXPECT_EQ(asked.action, QStringLiteral("Ne"));
      EXPECT_EQ(asked.cancel, QStringLiteral("Ano"));
    }
    expectButtonsBack();
  }
}

// On Yes, files, nested folders, links (not their targets), dangling links and alias files all go.
// A folder named like the folder of links in another case is emptied but kept.
TEST_F(FolderOfLinks, YesEmptiesTheFolderWithoutFollowingLinksAndMakesTheLinksAnew) {
  const QString outside = sandbox.makeDir(QStringLiteral("outside/data"));
  sandbox.writeFile(QStringLiteral("outside/data/x.txt"), "x");
  sandbox.writeFile(QStringLiteral("home/Vornex/keep.txt"), "old");
  sandbox.writeFile(QStringLiteral("home/Vornex/Old/deeper/file"), "old");
  sandbox.writeFile(QStringLiteral("home/Vornex/vORNEX/inner.txt"), "old");
  sandbox.makeDir(QStringLiteral("home/Vornex/Games"));
  makeLink(outside, target() + QStringLiteral("/Games/Alpha"));
  makeLink(outside, target() + QStringLiteral("/to outside"));
  makeLink(sandbox.path() + QStringLiteral("/nowhere"), target() + QStringLiteral("/dangling"));
  ASSERT_TRUE(toolkit::writeAliasFile(FolderItem(target() + QStringLiteral("/alias to outside")), FolderItem(outside)));
  answerWith(Answer::Yes);
  w->generuj->click();
  EXPECT_EQ(questions, 1);
  QStringList expected = expectedLinks();
  expected << QStringLiteral("vORNEX/");  // named like the folder of links: emptied and kept
  // Both lists are sorted the same way, because tree's QDir order for mixed-case names need not
  // match expectedLinks.
  expected.sort();
  QStringList seen = tree(target());
  seen.sort();
  EXPECT_EQ(seen, expected);
  // The link targets outside are untouched, so emptying never followed a link.
  EXPECT_EQ(tree(outside), QStringList{QStringLiteral("x.txt")});
  expectButtonsBack();
}

TEST_F(FolderOfLinks, AFailedDeletionEndsTheBuildBeforeAnyLinkAndWithoutTheProgressBar) {
  sandbox.writeFile(QStringLiteral("home/Vornex/a.txt"), "a");
  sandbox.writeFile(QStringLiteral("home/Vornex/sub/x.txt"), "x");
  sandbox.writeFile(QStringLiteral("home/Vornex/zz/y.txt"), "y");
  answerWith(Answer::Yes);
  // Another thread puts a file into "sub" once its content is deleted, so
  // that "sub" itself cannot be deleted.
  bool done = false, sawBar = false;
  toolkit::Thread intruder;
  intruder.onRun = [&] {
    while (!done) {
      // The bar's visibility is sampled at every turn during the build.
      sawBar = sawBar || w->kdejsme->isVisible();
      const QString sub = target() + QStringLiteral("/sub");
      // The write happens once "sub" still exists but its own file has been deleted, so that
      // deleting "sub" afterwards fails with the folder not empty.
      if (QFileInfo::exists(sub) && !QFileInfo::exists(sub + QStringLiteral("/x.txt")) &&
          !QFileInfo::exists(sub + QStringLiteral("/late.txt")))
        sandbox.writeFile(QStringLiteral("home/Vornex/sub/late.txt"), "late");
      toolkit::yield();
    }
  };
  intruder.Run();
  w->generuj->click();
  done = true;
  EXPECT_TRUE(toolkit::runUntilFinished(intruder));
  // Every other item was deleted; the folder that failed stays; no link.
  EXPECT_EQ(tree(target()), (QStringList{"sub/", "sub/late.txt"}));
  EXPECT_FALSE(sawBar);
  expectButtonsBack();
}

// DeleteEntireFolder returns the first error (here ENOTEMPTY). With goOn true it carries on after
// the error and also deletes "c". With false it stops, leaving "c" whole. A null item or a missing
// path returns 0.
TEST_F(FolderOfLinks, DeleteEntireFolderGivesTheFirstErrorAndGoesOnOnlyWhenTold) {
  for (bool goOn : {true, false}) {
    QDir(target()).removeRecursively();
    sandbox.writeFile(QStringLiteral("home/Vornex/Stuff/b/x.txt"), "x");
    sandbox.writeFile(QStringLiteral("home/Vornex/Stuff/c/y.txt"), "y");
    // A folder named like the folder of links below another folder is kept,
    // so the folder above it cannot go either.
    sandbox.writeFile(QStringLiteral("home/Vornex/Nest/VORNEX/z.txt"), "z");
    bool done = false;
    toolkit::Thread intruder;
    intruder.onRun = [&] {
      const QString b = target() + QStringLiteral("/Stuff/b");
      while (!done) {
        if (QFileInfo::exists(b) && !QFileInfo::exists(b + QStringLiteral("/x.txt")) &&
            !QFileInfo::exists(b + QStringLiteral("/late")))
          sandbox.writeFile(QStringLiteral("home/Vornex/Stuff/b/late"), "late");
        toolkit::yield();
      }
    };
    intruder.Run();
    const std::int32_t code = prg::DeleteEntireFolder(FolderItem(target() + QStringLiteral("/Stuff")), goOn);
    done = true;
    EXPECT_TRUE(toolkit::runUntilFinished(intruder));
    EXPECT_EQ(code, ENOTEMPTY) << goOn;
    const QStringList stuff = tree(target() + QStringLiteral("/Stuff"));
    if (goOn) {
      EXPECT_EQ(stuff, (QStringList{"b/", "b/late"}));
    } else {
      EXPECT_EQ(stuff, (QStringList{"b/", "b/late", "c/", "c/y.txt"}));
    }
    EXPECT_EQ(prg::DeleteEntireFolder(FolderItem(target() + QStringLiteral("/Nest")), goOn), ENOTEMPTY);
    EXPECT_EQ(tree(target() + QStringLiteral("/Nest")), (QStringList{"VORNEX/"}));
  }
  EXPECT_EQ(prg::DeleteEntireFolder(FolderItem(), true), 0);
  EXPECT_EQ(prg::DeleteEntireFolder(FolderItem(target() + QStringLiteral("/missing")), true), 0);
}

// The watcher records each new value of the visible bar and checks that no action button is
// visible at the same time.
TEST_F(FolderOfLinks, TheProgressBarCountsRowsWhileTheButtonsAreHidden) {
  bool done = false;
  QList<int> values;
  int maximum = -1;
  bool buttonsShown = false;
  toolkit::Thread watcher;
  watcher.onRun = [&] {
    while (!done) {
      if (w->kdejsme->isVisible()) {
        if (values.isEmpty() || values.last() != w->kdejsme->value()) values << w->kdejsme->value();
        maximum = w->kdejsme->maximum();
        buttonsShown = buttonsShown || w->generuj->isVisible() || w->reset->isVisible() || w->tisk->isVisible();
      }
      toolkit::yield();
    }
  };
  watcher.Run();
  w->generuj->click();
  done = true;
  EXPECT_TRUE(toolkit::runUntilFinished(watcher));
  // Six rows give values 0 to 5: one step per row, with the maximum one less than the row count.
  EXPECT_EQ(maximum, 5);
  EXPECT_EQ(values, (QList<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_FALSE(buttonsShown);
  expectButtonsBack();
}

// Rows with a category of "." or "..", or a link name of "..", ".", empty or holding a NUL, get
// nothing. Only "Tools/../.." becomes a folder, with kDivision in place of each slash.
TEST_F(FolderOfLinks, NamesThatCannotNameAnItemGetNoFolderAndNoLink) {
  const struct {
    const char* link;
    const char* category;
  } rows[] = {{"Alpha", "."}, {"Bravo", ".."}, {"..", "Games"}, {".", "Games"}, {"", "Games"},
              {"a\0b", "Games"}, {"Some App", "Tools/../.."}};
  // A seventh row, whose third cell names the bundle with a backslash before its space. The
  // expected link still leads to the bundle with a plain space.
  w->out->AddRow({QString(), QString(), QStringLiteral("Some\\ App.app")});
  ASSERT_EQ(w->out->ListCount(), int(std::size(rows)));
  for (int r = 0; r < int(std::size(rows)); ++r) {
    // Row 5 passes length 3 so that the embedded NUL is kept, since strlen would stop at it.
    w->out->setCell(r, 0, QString::fromUtf8(rows[r].link, r == 5 ? 3 : qsizetype(strlen(rows[r].link))));
    w->out->setCell(r, 1, QString::fromUtf8(rows[r].category));
  }
  const QStringList homeBefore = tree(sandbox.home());
  w->generuj->click();
  const QString odd = QStringLiteral("Tools") + kDivision + QStringLiteral("..") + kDivision + QStringLiteral("..");
  EXPECT_EQ(tree(target()), (QStringList{odd + QLatin1Char('/'), odd + QStringLiteral("/Some App -> ") + apps() +
                                                                     QStringLiteral("/Some App.app")}));
  QStringList homeAfter = tree(sandbox.home());
  // Apart from the folder of links, home must be unchanged, so no name reached a path outside it.
  homeAfter.removeIf([](const QString& p) { return p.startsWith(QLatin1String("Vornex/")); });
  EXPECT_EQ(homeAfter, homeBefore);
}

// An empty name, "." or ".." makes nothing and asks nothing. A name with slashes becomes one item
// directly in home, so "../x" does not climb out of home.
TEST_F(FolderOfLinks, TheFolderNameNamesOneItemInTheHomeFolderOrNothing) {
  const struct {
    const char* name;
    const char* made;  // nullptr: the build does nothing
  } cases[] = {{"", nullptr}, {".", nullptr}, {"..", nullptr}, {"My/Links", "My\u2215Links"}, {"../x", "..\u2215x"}};
  for (const auto& c : cases) {
    // Clears the earlier result so each case starts fresh. Cases that make nothing use a name that
    // is never made.
    QDir(sandbox.home() + QStringLiteral("/") + QString::fromUtf8(c.made ? c.made : "none")).removeRecursively();
    const QStringList before = tree(sandbox.path());
    prg::jmenoSlozky = QString::fromUtf8(c.name);
    w->generuj->click();
    EXPECT_EQ(questions, 0) << c.name;
    QStringList after = tree(sandbox.path());
    if (c.made) {
      const QString made = QStringLiteral("home/") + QString::fromUtf8(c.made);
      EXPECT_TRUE(after.contains(made + QStringLiteral("/Games/Alpha -> ") + apps() + QStringLiteral("/Alpha.app")))
          << c.name;
      after.removeIf([&](const QString& p) { return p.startsWith(made + QLatin1Char('/')); });
    }
    EXPECT_EQ(after, before) << c.name;
  }
}

// A target that is a link to a folder, or a plain file, is never asked about, entered or emptied.
TEST_F(FolderOfLinks, ATargetThatIsALinkOrAFileIsNeitherEnteredNorEmptied) {
  const QString elsewhere = sandbox.makeDir(QStringLiteral("elsewhere"));
  sandbox.writeFile(QStringLiteral("elsewhere/precious.txt"), "p");
  makeLink(elsewhere, target());
  answerWith(Answer::Yes);
  w->generuj->click();
  EXPECT_EQ(tree(elsewhere), QStringList{QStringLiteral("precious.txt")});
  EXPECT_EQ(questions, 0);
  // unlink removes only the link, so the file case starts from a free name.
  ASSERT_EQ(::unlink(QFile::encodeName(target()).constData()), 0);

  sandbox.writeFile(QStringLiteral("home/Vornex"), "a file");
  w->generuj->click();
  EXPECT_EQ(questions, 0);
  EXPECT_TRUE(QFileInfo(target()).isFile());
  expectButtonsBack();
}

// The linker waits until "old" has been deleted, that is, the folder has been emptied, and then
// puts a link named "Games" there. The build must write nothing through that link, while the other
// categories still get their links.
TEST_F(FolderOfLinks, ACategoryFolderThatIsALinkGetsNoLinks) {
  const QString elsewhere = sandbox.makeDir(QStringLiteral("elsewhere"));
  sandbox.writeFile(QStringLiteral("home/Vornex/old"), "old");
  answerWith(Answer::Yes);
  // Once the folder has been emptied, a link named like a category appears
  // in it.
  toolkit::Thread linker;
  linker.onRun = [&] {
    while (QFileInfo::exists(target() + QStringLiteral("/old"))) toolkit::yield();
    makeLink(elsewhere, target() + QStringLiteral("/Games"));
  };
  linker.Run();
  w->generuj->click();
  EXPECT_TRUE(toolkit::runUntilFinished(linker));
  EXPECT_EQ(tree(elsewhere), QStringList());
  QStringList expected = expectedLinks();
  expected.removeIf([](const QString& p) { return p.startsWith(QLatin1String("Games/")); });
  expected.prepend(QStringLiteral("Games -> ") + elsewhere);
  EXPECT_EQ(tree(target()), expected);
}

// An empty list still leaves an empty folder and a bar starting at 0. A second build answered Yes
// removes the earlier content and adds nothing.
TEST_F(FolderOfLinks, AnEmptyListLeavesAnEmptyFolder) {
  w->out->DeleteAllRows();
  w->generuj->click();
  EXPECT_TRUE(QFileInfo(target()).isDir());
  EXPECT_EQ(tree(target()), QStringList());
  EXPECT_EQ(w->kdejsme->minimum(), 0);
  expectButtonsBack();
  sandbox.writeFile(QStringLiteral("home/Vornex/Games/old"), "old");
  answerWith(Answer::Yes);
  w->generuj->click();
  EXPECT_EQ(tree(target()), QStringList());
}

TEST_F(FolderOfLinks, WithoutSymlinksTheFileManagerStandInMakesAliasesNamedByTheLinkNames) {
  // With SMALL false, links are made as alias files by the file-manager route, not as symbolic
  // links.
  prg::SMALL = false;
  w->generuj->click();
  const struct {
    QString link, bundle;
  } cases[] = {
      {QStringLiteral("Games/Alpha"), QStringLiteral("Alpha.app")},
      {QStringLiteral("Games/Dup"), QStringLiteral("Other/Dup.app")},
      {QStringLiteral("Grafika") + kDivision + QStringLiteral("design/B") + kDivision + QStringLiteral("Link"),
       QStringLiteral("Bravo.app")},
      {QStringLiteral("Utilities/Some App"), QStringLiteral("Some App.app")},
  };
  for (const auto& c : cases) {
    const FolderItem alias(target() + QLatin1Char('/') + c.link);
    EXPECT_TRUE(toolkit::isAliasFile(alias)) << qPrintable(c.link);
    EXPECT_EQ(toolkit::aliasTarget(alias).NativePath(), apps() + QLatin1Char('/') + c.bundle) << qPrintable(c.link);
    EXPECT_FALSE(alias.IsSymlink());
  }
  // Three category folders and four aliases. The Dup bundle stays empty.
  EXPECT_EQ(tree(target()).size(), 7);
  EXPECT_EQ(tree(apps() + QStringLiteral("/Other/Dup.app")), QStringList());
}

TEST_F(FolderOfLinks, MakingOneLinkIsSkippedWhenTheNameIsTakenOrAnItemIsMissing) {
  const QString folder = sandbox.makeDir(QStringLiteral("home/links"));
  const FolderItem app(apps() + QStringLiteral("/Alpha.app"));
  const FolderItem other(apps() + QStringLiteral("/Bravo.app"));
  // Checks both ways of making a link, SMALL true and false.
  for (bool small : {true, false}) {
    prg::SMALL = small;
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const FolderItem link(folder + QStringLiteral("/A"));
    // With the name already taken, the second call keeps the link to Alpha, and neither bundle
    // gets anything written into it.
    prg::vytvorZastupce(app, link);
    prg::vytvorZastupce(other, link);  // taken: kept as it was
    EXPECT_EQ(link.resolved().NativePath(), app.NativePath()) << small;
    EXPECT_EQ(tree(app.NativePath()), QStringList()) << small;
    EXPECT_EQ(tree(other.NativePath()), QStringList()) << small;
    // A null source, a null link or the root path as the link makes nothing, so only "A" stays in
    // the folder.
    prg::vytvorZastupce(FolderItem(), FolderItem(folder + QStringLiteral("/B")));
    prg::vytvorZastupce(app, FolderItem());
    prg::vytvorZastupce(app, FolderItem(QStringLiteral("/")));
    EXPECT_EQ(tree(folder).size(), 1) << small;
  }
}

// Each '/' becomes kDivision and all other text is kept, spaces and "..." included, so "../.."
// stays usable. An empty name, ".", ".." or a name holding a NUL gives an empty string.
TEST(PathPartName, SlashesLookAlikeAndUnusableNamesAreEmpty) {
  const struct {
    QString in, out;
  } cases[] = {
      {QStringLiteral("Games"), QStringLiteral("Games")},
      {QStringLiteral("Grafika/design"), QStringLiteral("Grafika\u2215design")},
      {QStringLiteral("Péče o zdraví/fitnes"), QStringLiteral("Péče o zdraví\u2215fitnes")},
      {QStringLiteral("/"), QStringLiteral("\u2215")},
      {QStringLiteral("../.."), QStringLiteral("..\u2215..")},
      {QStringLiteral(" spaced "), QStringLiteral(" spaced ")},
      {QStringLiteral("..."), QStringLiteral("...")},
      {QString(), QString()},
      {QStringLiteral("."), QString()},
      {QStringLiteral(".."), QString()},
      {QStringLiteral("a") + QChar(0) + QStringLiteral("b"), QString()},
  };
  for (const auto& c : cases) EXPECT_EQ(prg::pathPartName(c.in), c.out) << qPrintable(c.in);
}
