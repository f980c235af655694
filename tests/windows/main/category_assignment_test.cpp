/*
 * Drives the main window through a fixture that builds a sandbox home with five application
 * bundles and a settings file, starts the app and checks how categories are assigned. Selecting
 * rows enables one button per known category and switches the reset caption. Clicking a button
 * writes that category into column 1 of each selected row and into prg::prirazeni, keyed by
 * application name. The tests also check the alternating row background painted by
 * out_CellBackgroundPaint, and that the selection highlight is still drawn over it.
 */
#include "app/prg.h"
#include "app_support/app_fixture.h"
#include "toolkit/cooperative_thread.h"
#include "windows/main/aplikace.h"

#include <QHeaderView>
#include <QImage>
#include <QPixmap>

using testing_support::AppFixture;

namespace {

// Takes image coordinates, so callers must first scale logical viewport points by the device pixel
// ratio.
QColor pixelAt(const QImage& image, const QPoint& p) { return image.pixelColor(p); }

}  // namespace

// Five applications, Alpha to Echo (rows 0 to 4), with three categories;
// Alpha and Charlie carry a category from the settings file.
class CategoryAssignment : public AppFixture {
 protected:
  // The settings text has a 'kategorie section with one category per line and a 'prirazeni section
  // of lines giving a name, a tab and a category, with a blank line between the sections.
  void SetUp() override {
    for (const char* name : {"Alpha", "Bravo", "Charlie", "Delta", "Echo"})
      sandbox.makeDir(QStringLiteral("home/Applications/%1.app").arg(QLatin1String(name)));
    sandbox.writeFile(QStringLiteral("home/.config/org.vornex.Vornex.txt"),
                      "'kategorie\nGames\nUtilities\nTools & Toys\n\n"
                      "'prirazeni\nAlpha\tGames\nCharlie\tUtilities\n");
    startApp("en");
    w = &aplikace::instance();
    // Stops the test early if any bundle is missing from the list, since every later row index
    // assumes five rows.
    ASSERT_EQ(w->out->ListCount(), 5);
  }
  // Collects the category column of every row so that a test can compare the whole list in one
  // expectation.
  QStringList column1() const {
    QStringList c;
    for (int r = 0; r < w->out->ListCount(); ++r) c << w->out->Cell(r, 1);
    return c;
  }
  // A button's index follows its category's position in prg::kategorie; QList::indexOf gives -1
  // for a name that is not there.
  int buttonOf(const QString& category) const { return static_cast<int>(prg::kategorie.indexOf(category)); }
  aplikace* w = nullptr;
};

TEST_F(CategoryAssignment, SelectionSwitchesTheResetCaptionAndTheButtonsOfExistingCategories) {
  ASSERT_EQ(prg::kategorie.size(), 3);
  EXPECT_EQ(w->reset->text(), QStringLiteral("Reset all Apps"));
  // With nothing selected, every button from 0 to 39 is disabled, including the three that have a
  // category.
  for (int i = 0; i < 40; ++i) EXPECT_FALSE(w->cat(i)->isEnabled()) << i;

  w->out->setSelected(2, true);
  EXPECT_EQ(w->reset->text(), QStringLiteral("Reset all selected Apps"));
  // One selected row enables exactly the buttons whose index is below the category count, which is
  // 3 here.
  for (int i = 0; i < 40; ++i) EXPECT_EQ(w->cat(i)->isEnabled(), i < 3) << i;

  // A second selected row leaves the caption and buttons as they were, so they follow whether a
  // selection exists, not how many rows it holds.
  w->out->setSelected(4, true);
  EXPECT_EQ(w->reset->text(), QStringLiteral("Reset all selected Apps"));
  for (int i = 0; i < 40; ++i) EXPECT_EQ(w->cat(i)->isEnabled(), i < 3) << i;

  w->out->clearSelection();
  EXPECT_EQ(w->reset->text(), QStringLiteral("Reset all Apps"));
  for (int i = 0; i < 40; ++i) EXPECT_FALSE(w->cat(i)->isEnabled()) << i;
}

TEST_F(CategoryAssignment, DefaultCategoriesEnableTheirTwentyOneButtons) {
  // Without a category section the 21 default categories stand.
  stopApp();
  // These settings have only a 'prirazeni section, so the category list falls back to its
  // defaults; starting in cs also switches the reset captions.
  sandbox.writeFile(QStringLiteral("home/.config/org.vornex.Vornex.txt"), "'prirazeni\nAlpha\tGames\n");
  startApp("cs");
  w = &aplikace::instance();
  ASSERT_EQ(prg::kategorie.size(), 21);
  w->out->setSelected(0, true);
  EXPECT_EQ(w->reset->text(), QStringLiteral("Zrušit vybrané"));
  // Buttons 0 to 20 match the 21 defaults; buttons 21 to 39 stay disabled.
  for (int i = 0; i < 40; ++i) EXPECT_EQ(w->cat(i)->isEnabled(), i < 21) << i;
  w->out->setSelected(0, false);
  EXPECT_EQ(w->reset->text(), QStringLiteral("Zrušit všechny"));
  for (int i = 0; i < 40; ++i) EXPECT_FALSE(w->cat(i)->isEnabled()) << i;
}

TEST_F(CategoryAssignment, RowsAreLightGreyAndWhiteInTurnAndTheSelectionIsStillDrawn) {
  // A height of 700 lets all five rows be laid out, so none of the item rects below is empty.
  w->resize(w->width(), 700);  // room for every row
  w->show();
  w->out->setSelected(3, true);
  // The viewport is grabbed rather than the window because item rects and header positions are in
  // viewport coordinates, so they index this image directly apart from scaling.
  const QImage image = w->out->viewport()->grab().toImage();
  const double ratio = image.devicePixelRatio();
  const QColor grey(0xE6, 0xE6, 0xE6), white(0xFF, 0xFF, 0xFF);
  for (int row = 0; row < 5; ++row) {
    const QRect r = w->out->visualItemRect(w->out->topLevelItem(row));
    ASSERT_FALSE(r.isEmpty()) << row;
    for (int column = 0; column < 3; ++column) {
      // Half way across the cell, well right of its short text.
      const int x = w->out->header()->sectionViewportPosition(column) + w->out->header()->sectionSize(column) / 2;
      // The grab is in device pixels while the rect and header positions are logical, so the point
      // is scaled; at a ratio of 2, the logical point (50, 10) is read at (100, 20).
      const QColor seen = pixelAt(image, QPoint(x, r.center().y()) * ratio);
      if (row == 3) {
        EXPECT_NE(seen, grey) << "selected row, column " << column;
        EXPECT_NE(seen, white) << "selected row, column " << column;
        const QPalette& p = w->out->palette();
        // Either the active or the inactive highlight colour is accepted, since which one is drawn
        // depends on whether the window has focus.
        EXPECT_TRUE(seen == p.color(QPalette::Active, QPalette::Highlight) ||
                    seen == p.color(QPalette::Inactive, QPalette::Highlight))
            << qPrintable(seen.name()) << " column " << column;
      } else {
        // Even rows (0, 2 and 4) are grey and odd rows are white.
        EXPECT_EQ(seen, row % 2 == 1 ? white : grey) << "row " << row << " column " << column;
      }
    }
  }
}

TEST_F(CategoryAssignment, TheHandlerColoursAnyRowByItsNumberAndLeavesTheRestToTheList) {
  QImage image(10, 6, QImage::Format_ARGB32);
  // Rows 7 and 1000 lie beyond the five listed, and the column changes with row % 3, which shows
  // the colour depends on the row number alone.
  for (int row : {0, 1, 2, 7, 1000}) {
    image.fill(Qt::black);
    QPainter g(&image);
    // The handler is expected to fill the whole rect and still return false.
    EXPECT_FALSE(w->out_CellBackgroundPaint(g, row, row % 3, QRect(0, 0, 10, 6)));
    g.end();
    const QColor expected = row % 2 == 1 ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xE6, 0xE6, 0xE6);
    // Checking two opposite corners makes a partial fill fail.
    EXPECT_EQ(image.pixelColor(0, 0), expected) << row;
    EXPECT_EQ(image.pixelColor(9, 5), expected) << row;
  }
}

TEST_F(CategoryAssignment, AButtonFilesExactlyTheSelectedRows) {
  // Rows 1, 3 and 4 are Bravo, Delta and Echo.
  for (int r : {1, 3, 4}) w->out->setSelected(r, true);
  const int k = buttonOf(QStringLiteral("Tools & Toys"));
  ASSERT_GE(k, 0);
  // The caption doubles the ampersand because Qt would otherwise read a single & as a shortcut
  // marker and not show it.
  EXPECT_EQ(w->cat(k)->text(), QStringLiteral("Tools && Toys"));
  w->cat(k)->click();
  // Alpha and Charlie were not selected, so they keep their categories from the settings file; the
  // three selected rows now show Tools & Toys.
  EXPECT_EQ(column1(), (QStringList{"Games", "Tools & Toys", "Utilities", "Tools & Toys", "Tools & Toys"}));
  EXPECT_EQ(prg::prirazeni->Text("Bravo"), QStringLiteral("Tools & Toys"));
  EXPECT_EQ(prg::prirazeni->Text("Delta"), QStringLiteral("Tools & Toys"));
  EXPECT_EQ(prg::prirazeni->Text("Echo"), QStringLiteral("Tools & Toys"));
  EXPECT_EQ(prg::prirazeni->Text("Alpha"), QStringLiteral("Games"));
  EXPECT_EQ(prg::prirazeni->Text("Charlie"), QStringLiteral("Utilities"));
  // Two loaded entries plus three new ones make five, so no entry was duplicated.
  EXPECT_EQ(prg::prirazeni->Count(), 5);
  // The selection stays, and another button replaces the category.
  EXPECT_EQ(w->out->SelCount(), 3);
  w->cat(buttonOf(QStringLiteral("Games")))->click();
  // The second click overwrites the three assignments in place, and the count stays at five.
  EXPECT_EQ(column1(), (QStringList{"Games", "Games", "Utilities", "Games", "Games"}));
  EXPECT_EQ(prg::prirazeni->Text("Delta"), QStringLiteral("Games"));
  EXPECT_EQ(prg::prirazeni->Count(), 5);
}

TEST_F(CategoryAssignment, AButtonWithoutASelectionChangesNothing) {
  const QStringList before = column1();
  aplikace::catButton* b = w->cat(0);
  // Enabling the button by hand lets the click reach its handler even though no row is selected.
  b->setEnabled(true);  // as the settings reader may leave it
  b->click();
  EXPECT_EQ(column1(), before);
  // Only the two entries from the settings file remain.
  EXPECT_EQ(prg::prirazeni->Count(), 2);
  // A button past the list of categories files nothing either.
  w->out->setSelected(1, true);
  // Button 39 has no category and is disabled, and a disabled button ignores click(), so the
  // handler is called directly.
  w->cat_Action(w->cat(39));
  EXPECT_EQ(column1(), before);
}

TEST_F(CategoryAssignment, TwoRowsOfOneKeyShareTheAssignmentButOnlyTheSelectedRowShowsIt) {
  stopApp();
  // A second Delta bundle in a subfolder adds a sixth row with the same name, listed right after
  // the first.
  sandbox.makeDir(QStringLiteral("home/Applications/Other/Delta.app"));
  startApp("en");
  w = &aplikace::instance();
  ASSERT_EQ(w->out->ListCount(), 6);
  ASSERT_EQ(w->out->Cell(3, 0), QStringLiteral("Delta"));
  ASSERT_EQ(w->out->Cell(4, 0), QStringLiteral("Delta"));
  w->out->setSelected(4, true);
  w->cat(buttonOf(QStringLiteral("Games")))->click();
  // Both rows share the Delta entry because assignments are stored by name, yet only the selected
  // row's cell is updated.
  EXPECT_EQ(w->out->Cell(3, 1), QString());
  EXPECT_EQ(w->out->Cell(4, 1), QStringLiteral("Games"));
  EXPECT_EQ(prg::prirazeni->Text("Delta"), QStringLiteral("Games"));
}
