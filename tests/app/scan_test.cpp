/*
 * Tests the scan that fills the main window's list with application bundles, and prg::bezKoncovky,
 * which strips a final .app. The Scan fixture builds an applications folder holding nested
 * bundles, a plain file named like a bundle, a link back to the root, a broken link, a link to a
 * bundle outside the folder and an alias file. startApp runs the scan on a cooperative thread, and
 * runUntilIdle lets it finish. rows() then reads each row's name, category, escaped path and tag
 * for comparison. ScanEdges covers empty and missing folders and a link cycle between two folders.
 */
#include "app/prg.h"
#include "app/scan.h"
#include "app_support/app_fixture.h"
#include "toolkit/cooperative_thread.h"
#include "windows/main/aplikace.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

using testing_support::AppFixture;

namespace {

struct Row {
  QString name, category, path, tag;
  bool operator==(const Row&) const = default;
};

// Snapshots the list in display order as the name, category and path columns plus the row tag as
// text.
std::vector<Row> rows() {
  std::vector<Row> out;
  toolkit::Listbox* l = aplikace::instance().out;
  for (int r = 0; r < l->ListCount(); ++r)
    out.push_back({l->Cell(r, 0), l->Cell(r, 1), l->Cell(r, 2), l->RowTag(r).toString()});
  return out;
}

// Makes a symbolic link at "at" that points to target; if symlink fails, the helper stops with
// that path in the message.
void link(const QString& target, const QString& at) {
  ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()), 0) << qPrintable(at);
}


// Found by gtest through argument-dependent lookup, so a failed vector comparison prints rows
// readably.
void PrintTo(const Row& r, std::ostream* os) {
  *os << "{" << r.name.toStdString() << " | " << r.category.toStdString() << " | " << r.path.toStdString() << " | "
      << r.tag.toStdString() << "}";
}

}  // namespace

TEST(BezKoncovky, StripsAFinalAppIgnoringCase) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"Safari.app", "Safari"}, {"BIG.APP", "BIG"}, {"Mixed.ApP", "Mixed"}, {".app", ""},
               {"NoSuffix", "NoSuffix"}, {"app", "app"}, {"x.app.app", "x.app"}, {"Čeština.app", "Čeština"}};
  for (const auto& c : cases) EXPECT_EQ(prg::bezKoncovky(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

class Scan : public AppFixture {
 protected:
  void SetUp() override {
    const QString a = sandbox.applications();
    sandbox.makeDir(QStringLiteral("home/Applications/Outer.app/Contents/Inner.app"));
    sandbox.makeDir(QStringLiteral("home/Applications/Sub Folder (x)/Tool.app"));
    sandbox.makeDir(QStringLiteral("home/Applications/Sub Folder (x)/Deeper/Twin.app"));
    sandbox.makeDir(QStringLiteral("home/Applications/Twin.app"));
    sandbox.makeDir(QStringLiteral("home/Applications/UPPER.APP"));
    // A bundle named only .app; it is listed with an empty name and tag.
    sandbox.makeDir(QStringLiteral("home/Applications/.app"));
    // A regular file named like a bundle; it gives no row.
    sandbox.writeFile(QStringLiteral("home/Applications/Plain.app"), "not a bundle");
    sandbox.makeDir(QStringLiteral("home/Applications/Loop"));
    link(a, a + QStringLiteral("/Loop/back"));          // leads back to the root
    link(a + QStringLiteral("/Outer.app"), a + QStringLiteral("/Shortcut.app"));  // a second Outer row
    // A link to a missing path; it gives no row.
    link(a + QStringLiteral("/nowhere"), a + QStringLiteral("/Broken.app"));
    sandbox.makeDir(QStringLiteral("elsewhere/Far.app"));
    link(sandbox.path() + QStringLiteral("/elsewhere/Far.app"), a + QStringLiteral("/FarLink.app"));
    // An alias file made by the program's own alias stand-in.
    sandbox.writeFile(QStringLiteral("home/Applications/Tool alias"),
                      "[Desktop Entry]\nType=Link\nName=Tool alias\nURL=file://" +
                          QFile::encodeName(a) + "/Sub%20Folder%20(x)/Tool.app\n");
  }
};

TEST_F(Scan, ListsEveryBundleOnceSortedWithItsStoredNameAndCategory) {
  startApp("en", false);
  // These values are set before runUntilIdle lets the scan run, so the rows pick them up.
  prg::jmena->SetValue(QStringLiteral("Tool"), QStringLiteral("A Tool"));
  prg::prirazeni->SetValue(QStringLiteral("Outer"), QStringLiteral("Not A Category"));
  // Lower-case twin still matches both Twin bundles, because keys are compared without case.
  prg::prirazeni->SetValue(QStringLiteral("twin"), QStringLiteral("Games"));
  ASSERT_TRUE(toolkit::runUntilIdle());  // settings read (none), scan, duplicates removed
  const QString root = sandbox.applications();
  // KOREN is the root with each blank escaped by a backslash and a slash added; column 2 holds
  // paths relative to it, escaped the same way, with parentheses escaped too.
  EXPECT_EQ(prg::KOREN, QString(root).replace(QLatin1Char(' '), QStringLiteral("\\ ")) + QLatin1Char('/'));
  EXPECT_EQ(aplikace::instance().out->Heading(2), QStringLiteral("Path in ") + prg::KOREN);
  // Rows come sorted by name. Twin appears twice because the two bundles sit in different folders.
  // Inner.app inside Outer.app, the broken link, the Plain.app file and the loop back to the root
  // give no rows.
  const std::vector<Row> expected{
      {"", "", ".app", ""},
      {"A Tool", "", "Sub\\ Folder\\ \\(x\\)/Tool.app", "Tool"},  // the bundle and its alias: one row
      {"Far", "", "FarLink.app", "Far"},  // outside the folder: listed by the link's own place
      {"Outer", "Not A Category", "Outer.app", "Outer"},  // the link to it gave a duplicate, removed
      {"Twin", "Games", "Sub\\ Folder\\ \\(x\\)/Deeper/Twin.app", "Twin"},
      {"Twin", "Games", "Twin.app", "Twin"},
      {"UPPER", "", "UPPER.APP", "UPPER"},
  };
  EXPECT_EQ(rows(), expected);
  aplikace& w = aplikace::instance();
  // Once the scan ends, the progress bar kdejsme is hidden and the action buttons are shown.
  EXPECT_TRUE(w.kdejsme->isHidden());
  EXPECT_FALSE(w.generuj->isHidden());
  EXPECT_FALSE(w.reset->isHidden());
  EXPECT_FALSE(w.tisk->isHidden());
  // The bar's maximum is the number of entries directly in the root, hidden ones included.
  EXPECT_EQ(w.kdejsme->maximum(), QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size());
  EXPECT_EQ(prg::vnoreni, -1);  // lowered at the end of the root's walk
}

TEST_F(Scan, CzechHeadingAndProgressWhileItRuns) {
  startApp("cs", false);
  aplikace& w = aplikace::instance();
  bool sawProgress = false;
  // A second cooperative thread watches praceNaPozadi1 while it is alive; yield hands control back
  // so the scan advances between looks.
  toolkit::Thread probe;
  probe.onRun = [&] {
    while (w.praceNaPozadi1->isAlive()) {
      if (!w.kdejsme->isHidden()) {
        sawProgress = true;
        // While progress shows, generuj is hidden, the list is disabled, and the value stays
        // between 0 and the maximum.
        EXPECT_TRUE(w.generuj->isHidden());
        EXPECT_FALSE(w.out->isEnabled());
        EXPECT_GE(w.kdejsme->value(), 0);
        EXPECT_LE(w.kdejsme->value(), w.kdejsme->maximum());
      }
      toolkit::yield();
    }
  };
  probe.Run();
  ASSERT_TRUE(toolkit::runUntilIdle());
  EXPECT_TRUE(sawProgress);
  EXPECT_TRUE(w.out->Heading(2).startsWith(QStringLiteral("Cesta v ")));
}

class ScanEdges : public AppFixture {};

// An empty folder gives no rows and a zero maximum; after the folder is deleted, a new vypis still
// ends with no rows and generuj shown.
TEST_F(ScanEdges, EmptyAndMissingApplicationsFolders) {
  startApp("en");
  EXPECT_EQ(aplikace::instance().out->ListCount(), 0);
  EXPECT_EQ(aplikace::instance().kdejsme->maximum(), 0);
  QDir(sandbox.applications()).removeRecursively();
  prg::vypis();
  EXPECT_EQ(aplikace::instance().out->ListCount(), 0);
  EXPECT_FALSE(aplikace::instance().generuj->isHidden());
}

// P and Q link to each other; the walk must still end, and it lists In.app once, by its path under
// P.
TEST_F(ScanEdges, ALinkCycleBetweenTwoFoldersEnds) {
  const QString a = sandbox.applications();
  sandbox.makeDir(QStringLiteral("home/Applications/P/In.app"));
  sandbox.makeDir(QStringLiteral("home/Applications/Q"));
  link(a + QStringLiteral("/Q"), a + QStringLiteral("/P/toQ"));
  link(a + QStringLiteral("/P"), a + QStringLiteral("/Q/toP"));
  startApp("en");
  ASSERT_EQ(aplikace::instance().out->ListCount(), 1);
  EXPECT_EQ(aplikace::instance().out->Cell(0, 2), QStringLiteral("P/In.app"));
}
