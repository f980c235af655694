/*
 * Tests prg::ctiNastaveni, which reads a settings file of sections headed by lines starting with
 * an apostrophe, and prg::pisNastaveni, which writes either every section or the categories alone.
 * Reading fills the shared prg globals kategorie, SMALL, checkUPDATE, jmenoSlozky and the
 * dictionaries prirazeni and jmena, then refreshes the main window's rows and category buttons.
 * The fixture starts the app in English for each test. file writes content to a sandbox file, and
 * written writes the current state to out.txt and returns it as text. Later tests feed damaged
 * input, two concurrent readers, and a writer that must leave the old file whole until the new one
 * is complete.
 */
#include "app/category_buttons.h"
#include "app/prg.h"
#include "app/settings_file.h"
#include "app_support/app_fixture.h"
#include "toolkit/cooperative_thread.h"
#include "windows/main/aplikace.h"

#include <QDir>
#include <QFile>

using testing_support::AppFixture;
using toolkit::FolderItem;

namespace {

// Lists a dictionary as key=value in its iteration order; the checks expect that order to match
// the order the lines were read in.
QStringList keys(const toolkit::Dictionary& d) {
  QStringList out;
  for (const auto& e : d) out << e.key + QLatin1Char('=') + e.value.toString();
  return out;
}

// The whole settings file of the example state, 20 lines.
const QByteArray kExample =
    "'kategorie\nGames\nGraphics & Design\nUtilities\n\n'symlinky\nano\n\n'update\nne\n\n'slozka\nVornex\n\n"
    "'prirazeni\nSample Paint\tGraphics & Design\nDemo Racer\tGames\n\n'jmena\nDemo Racer\tRacer\n";

}  // namespace

class SettingsFile : public AppFixture {
 protected:
  void SetUp() override { startApp("en"); }
  FolderItem file(const QByteArray& content, const QString& name = QStringLiteral("in.VXcreator")) {
    return FolderItem(sandbox.writeFile(name, content));
  }
  QString written(bool whole) {
    const QString path = sandbox.path() + QStringLiteral("/out.txt");
    prg::pisNastaveni(FolderItem(path), whole);
    return QString::fromUtf8(testing_support::readBytes(path));
  }
};

// Reading the full example and writing it back must give the same bytes, which fixes the section
// order, the blank separator lines and the tab in each pair.
TEST_F(SettingsFile, ExampleReadsAndWritesBackByteForByte) {
  prg::ctiNastaveni(file(kExample));
  EXPECT_EQ(prg::kategorie, (QStringList{"Games", "Graphics & Design", "Utilities"}));
  EXPECT_TRUE(prg::SMALL);
  EXPECT_FALSE(prg::checkUPDATE);
  EXPECT_EQ(prg::jmenoSlozky, QStringLiteral("Vornex"));
  EXPECT_EQ(keys(*prg::prirazeni), (QStringList{"Sample Paint=Graphics & Design", "Demo Racer=Games"}));
  EXPECT_EQ(keys(*prg::jmena), (QStringList{"Demo Racer=Racer"}));
  EXPECT_EQ(written(true).toUtf8(), kExample);
  // The categories-only form is the first four lines.
  EXPECT_EQ(written(false), QStringLiteral("'kategorie\nGames\nGraphics & Design\nUtilities\n"));
}

// Each case first resets the globals, so a field the file never sets shows its reset value.
// Section names match in any letter case, and categories come out sorted. Only the exact value
// ano, in any case, turns an option on. A header with a trailing blank names an unknown section
// whose lines are skipped. CR, CRLF and LF all end lines.
TEST_F(SettingsFile, ReaderCases) {
  const struct {
    const char* name;
    QByteArray content;
    QStringList categories;
    bool small;
    bool update;
    const char* folder;
  } cases[] = {
      {"headers in other letter case", "'KATEGORIE\nB\nA\n'SymLinky\nne\n'UPDATE\nano\n'Slozka\nX\n", {"A", "B"}, false,
       true, "X"},
      {"ano in capitals and mixed case", "'symlinky\nANO\n'update\nAnO\n", {}, true, true, "Vornex"},
      {"ano with a blank is no", "'symlinky\nano \n'update\nyes\n", {}, false, false, "Vornex"},
      {"header with a blank names another section", "'kategorie \nX\n'slozka \nY\n", {}, true, false, "Vornex"},
      {"lines before the first header", "Games\nano\n'slozka\nZ\n", {}, true, false, "Z"},
      {"last value of an option wins", "'slozka\nA\nB\n'symlinky\nne\nano\n", {}, true, false, "B"},
      {"empty lines end no section", "'kategorie\n\nA\n\n\nB\n", {"A", "B"}, true, false, "Vornex"},
      {"second categories section replaces the first", "'kategorie\nA\nB\n'slozka\nF\n'kategorie\nC\n", {"C"}, true,
       false, "F"},
      {"CRLF line ends", "'kategorie\r\nB\r\nA\r\n\r\n'symlinky\r\nne\r\n", {"A", "B"}, false, false, "Vornex"},
      {"CR line ends", "'kategorie\rB\rA\r\r'slozka\rQ\r", {"A", "B"}, true, false, "Q"},
      {"no line end at the end", "'slozka\nLast", {}, true, false, "Last"},
  };
  for (const auto& c : cases) {
    prg::kategorie.clear();
    prg::SMALL = true;
    prg::checkUPDATE = false;
    prg::jmenoSlozky = QStringLiteral("Vornex");
    prg::ctiNastaveni(file(c.content));
    EXPECT_EQ(prg::kategorie, c.categories) << c.name;
    EXPECT_EQ(prg::SMALL, c.small) << c.name;
    EXPECT_EQ(prg::checkUPDATE, c.update) << c.name;
    EXPECT_EQ(prg::jmenoSlozky, QString::fromUtf8(c.folder)) << c.name;
  }
}

TEST_F(SettingsFile, CategoriesSectionIsCappedAtFortyNames) {
  QByteArray content = "'kategorie\n";
  // Names C101 to C145 all have three digits, so sorting keeps numeric order and the forty kept
  // are C101 to C140.
  for (int i = 1; i <= 45; ++i) content += QByteArray("C") + QByteArray::number(100 + i) + "\n";
  prg::ctiNastaveni(file(content));
  ASSERT_EQ(prg::kategorie.size(), 40);
  EXPECT_EQ(prg::kategorie.first(), QStringLiteral("C101"));
  EXPECT_EQ(prg::kategorie.last(), QStringLiteral("C140"));
  // cat(39), the fortieth button, is shown.
  EXPECT_FALSE(aplikace::instance().cat(39)->isHidden());
}

TEST_F(SettingsFile, AnEmptyCategoriesSectionEmptiesTheListAndHidesEveryButton) {
  prg::ctiNastaveni(file("'kategorie\n\n'slozka\nF\n"));
  EXPECT_TRUE(prg::kategorie.isEmpty());
  for (int i = 0; i < 40; ++i) EXPECT_TRUE(aplikace::instance().cat(i)->isHidden()) << i;
  // Nothing in the list: the whole file begins with an empty line, and the
  // categories-only export is empty.
  EXPECT_TRUE(written(true).startsWith(QStringLiteral("\n'symlinky\nano\n")));
  EXPECT_EQ(written(false), QString());
}

// A line without a tab gives an empty value, and with two tabs only the text between the first and
// second is kept. The later read updates Key through key, keeping the stored spelling of the key.
TEST_F(SettingsFile, PairLines) {
  prg::ctiNastaveni(file("'prirazeni\nNoTab\nTwo\tTabs\tdropped\nKey\tGames\n'jmena\nKey\tMy Name\nBare\n"));
  EXPECT_EQ(keys(*prg::prirazeni), (QStringList{"NoTab=", "Two=Tabs", "Key=Games"}));
  EXPECT_EQ(keys(*prg::jmena), (QStringList{"Key=My Name", "Bare="}));
  // A later file adds or replaces entries, keys compared without case.
  prg::ctiNastaveni(file("'prirazeni\nkey\tUtilities\nNew\tX\n"));
  EXPECT_EQ(keys(*prg::prirazeni), (QStringList{"NoTab=", "Two=Tabs", "Key=Utilities", "New=X"}));
}

// A file with only a categories section replaces the categories and leaves the folder name and
// both dictionaries as the example set them.
TEST_F(SettingsFile, ACategoriesOnlyFileLeavesEverythingElse) {
  prg::ctiNastaveni(file(kExample));
  prg::ctiNastaveni(file("'kategorie\nGames\nOffice\n"));
  EXPECT_EQ(prg::kategorie, (QStringList{"Games", "Office"}));
  EXPECT_EQ(prg::jmenoSlozky, QStringLiteral("Vornex"));
  EXPECT_EQ(prg::prirazeni->Count(), 2);
  EXPECT_EQ(prg::jmena->Count(), 1);
}

// With both dictionaries empty their sections are left out, so the file ends after 'slozka; ne and
// ano come from SMALL false and checkUPDATE true.
TEST_F(SettingsFile, WholeFileWithoutDictionariesEndsWithTheFolderName) {
  prg::kategorie = QStringList{"A"};
  prg::prirazeni->Clear();
  prg::jmena->Clear();
  prg::checkUPDATE = true;
  prg::SMALL = false;
  prg::jmenoSlozky = QStringLiteral("Links");
  EXPECT_EQ(written(true), QStringLiteral("'kategorie\nA\n\n'symlinky\nne\n\n'update\nano\n\n'slozka\nLinks\n"));
}

TEST_F(SettingsFile, RowsAreRefreshedAfterARead) {
  toolkit::Listbox* out = aplikace::instance().out;
  out->DeleteAllRows();
  const struct {
    const char* key;
    const char* category;
  } rows[] = {{"Demo Racer", "Games"}, {"Old", "Gone"}, {"Free", ""}, {"Kept", "Utilities"}};
  for (const auto& r : rows) {
    out->AddRow({QString::fromUtf8(r.key), QString::fromUtf8(r.category), QStringLiteral("x.app")});
    out->setRowTag(out->LastIndex(), QString::fromUtf8(r.key));
  }
  // Old is assigned Gone, which the example's categories lack, so the read drops the entry and
  // clears that row's category cell.
  prg::prirazeni->SetValue(QStringLiteral("Old"), QStringLiteral("Gone"));
  prg::ctiNastaveni(file(kExample));
  EXPECT_EQ(out->Cell(0, 0), QStringLiteral("Racer"));  // link name shows at once
  EXPECT_EQ(out->Cell(1, 1), QString());                // category no longer exists
  EXPECT_FALSE(prg::prirazeni->HasKey(QStringLiteral("Old")));
  EXPECT_EQ(out->Cell(3, 1), QStringLiteral("Utilities"));
  // Free has no jmena entry, so its name cell keeps its key.
  EXPECT_EQ(out->Cell(2, 0), QStringLiteral("Free"));
  // Every category button is disabled after a read.
  for (int i = 0; i < prg::kategorie.size(); ++i) EXPECT_FALSE(aplikace::instance().cat(i)->isEnabled());
}

// The reader ignores an empty FolderItem, a missing path and a folder, leaving the state as it
// was.
TEST_F(SettingsFile, MissingOrUnreadableFilesChangeNothing) {
  const QStringList before = prg::kategorie;
  prg::ctiNastaveni(FolderItem());
  prg::ctiNastaveni(FolderItem(sandbox.path() + QStringLiteral("/nothing-here")));
  prg::ctiNastaveni(FolderItem(sandbox.path()));  // a folder
  EXPECT_EQ(prg::kategorie, before);
  EXPECT_EQ(prg::jmenoSlozky, QStringLiteral("Vornex"));
  prg::pisNastaveni(FolderItem(), true);  // nil: nothing happens
}

TEST_F(SettingsFile, DamagedFilesNeverCrashNorOverfillTheCategoryList) {
  QByteArray binary;
  // Four damaged inputs: arbitrary bytes, invalid UTF-8, a 4 MiB line followed by an unterminated
  // 300000-byte one, and 100000 categories plus 100000 assignments.
  for (int i = 0; i < 70000; ++i) binary += char((i * 7919) % 256);
  QByteArray badUtf8 = "'kategorie\n\xff\xfe\xc3\x28 broken\n\xed\xa0\x80\n'slozka\n\xf0\x28\x8c\x28\n";
  QByteArray longLine = "'slozka\n" + QByteArray(4 * 1024 * 1024, 'x') + "\n'kategorie\n" + QByteArray(300000, 'y');
  QByteArray many = "'kategorie\n";
  for (int i = 0; i < 100000; ++i) many += "Cat" + QByteArray::number(i) + "\n";
  many += "'prirazeni\n";
  for (int i = 0; i < 100000; ++i) many += "App" + QByteArray::number(i) + "\tCat" + QByteArray::number(i) + "\n";
  for (const QByteArray& content : {binary, badUtf8, longLine, many}) {
    prg::ctiNastaveni(file(content));
    EXPECT_LE(prg::kategorie.size(), prg::kMaxKategorie);
  }
  // After the last input, all 100000 assignments are kept, while the categories stop at forty.
  EXPECT_EQ(prg::prirazeni->Count(), 100000);
  EXPECT_EQ(prg::kategorie.size(), 40);
  // What was read writes back and reads again.
  const QString again = written(true);
  EXPECT_TRUE(again.startsWith(QStringLiteral("'kategorie\n")));
}

// Two cooperative threads each read forty different categories; however their reads interleave,
// the list must end with at most forty.
TEST_F(SettingsFile, TwoReadersTogetherNeverPassFortyCategories) {
  QByteArray a = "'kategorie\n", b = "'kategorie\n";
  for (int i = 0; i < 40; ++i) {
    a += "A" + QByteArray::number(i) + "\n";
    b += "B" + QByteArray::number(i) + "\n";
  }
  const FolderItem fa = file(a, QStringLiteral("a.txt")), fb = file(b, QStringLiteral("b.txt"));
  toolkit::Thread first, second;
  first.onRun = [&] { prg::ctiNastaveni(fa); };
  second.onRun = [&] { prg::ctiNastaveni(fb); };
  first.Run();
  second.Run();
  ASSERT_TRUE(toolkit::runUntilIdle());
  EXPECT_LE(prg::kategorie.size(), 40);
}

TEST_F(SettingsFile, TheOldFileStaysWholeUntilTheNewOneIsComplete) {
  const QString path = sandbox.writeFile(QStringLiteral("keep.txt"), kExample);
  prg::kategorie = QStringList{"One", "Two", "Three"};
  toolkit::Thread writer;
  writer.onRun = [&] { prg::pisNastaveni(FolderItem(path), true); };
  writer.Run();
  // The writer runs on a cooperative thread; while it is alive, the old file must still hold the
  // example bytes, so the new content reaches the path only once it is complete.
  toolkit::yield();  // the writer has written a line and yielded
  EXPECT_TRUE(writer.isAlive());
  EXPECT_EQ(testing_support::readBytes(path), kExample);
  ASSERT_TRUE(toolkit::runUntilIdle());
  EXPECT_TRUE(testing_support::readBytes(path).startsWith("'kategorie\nOne\nTwo\nThree\n"));
  // The folder of the file is made when missing.
  const QString deep = sandbox.path() + QStringLiteral("/made/for/it/settings.txt");
  prg::pisNastaveni(FolderItem(deep), true);
  EXPECT_TRUE(QFile::exists(deep));
}
