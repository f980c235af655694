/*
 * Checks the reset button, which clears categories from rows of the list and from prg::prirazeni.
 * The fixture files four listed applications plus Ghost, which has no row, and renames Bravo's row
 * through the 'jmena section. Without a selection, reset acts on every row; with one, it acts only
 * on the selected rows. The entry for each affected name is removed, or, when its value holds a
 * tab, trimmed to the text between its first tab and the next.
 */
#include "app/prg.h"
#include "app_support/app_fixture.h"
#include "windows/main/aplikace.h"

using testing_support::AppFixture;

// Four applications, Alpha to Delta (rows 0 to 3), all filed; Bravo's link
// has another name, and Ghost is filed but not in the list.
class ResetCategories : public AppFixture {
 protected:
  void SetUp() override {
    for (const char* name : {"Alpha", "Bravo", "Charlie", "Delta"})
      sandbox.makeDir(QStringLiteral("home/Applications/%1.app").arg(QLatin1String(name)));
    sandbox.writeFile(QStringLiteral("home/.config/org.vornex.Vornex.txt"),
                      "'kategorie\nGames\nUtilities\n\n"
                      "'prirazeni\nAlpha\tGames\nBravo\tUtilities\nCharlie\tGames\nDelta\tUtilities\nGhost\tGames\n\n"
                      "'jmena\nBravo\tB-Link\n");
    startApp("en");
    w = &aplikace::instance();
    ASSERT_EQ(w->out->ListCount(), 4);
    // Row 1 shows the name from the 'jmena section, while its assignment is still kept under
    // Bravo.
    ASSERT_EQ(w->out->Cell(1, 0), QStringLiteral("B-Link"));
  }
  QStringList column1() const {
    QStringList c;
    for (int r = 0; r < w->out->ListCount(); ++r) c << w->out->Cell(r, 1);
    return c;
  }
  // Keys come in iteration order, so expectations also check the order of the entries that
  // survive.
  QStringList assignedKeys() const {
    QStringList keys;
    for (const auto& e : *prg::prirazeni) keys << e.key;
    return keys;
  }
  aplikace* w = nullptr;
};

TEST_F(ResetCategories, WithoutASelectionEveryRowLosesItsCategory) {
  const QString caption = w->reset->text();
  w->reset->click();
  // The renamed row is emptied too, because removal follows the key and not the text shown.
  EXPECT_EQ(column1(), (QStringList{"", "", "", ""}));
  // Only the application that is not in the list keeps its assignment.
  EXPECT_EQ(assignedKeys(), (QStringList{"Ghost"}));
  // A reset changes neither the caption nor which controls are visible.
  EXPECT_EQ(w->reset->text(), caption);
  EXPECT_TRUE(w->reset->isVisible());
  EXPECT_TRUE(w->generuj->isVisible());
  EXPECT_FALSE(w->kdejsme->isVisible());
}

TEST_F(ResetCategories, WithASelectionOnlyTheSelectedRowsLoseTheirCategory) {
  w->out->setSelected(1, true);  // the link named otherwise
  w->out->setSelected(2, true);
  ASSERT_EQ(w->reset->text(), QStringLiteral("Reset all selected Apps"));
  w->reset->click();
  EXPECT_EQ(column1(), (QStringList{"Games", "", "", "Utilities"}));
  // Bravo and Charlie are removed, and the order of the rest shows entries are deleted in place
  // rather than re-added.
  EXPECT_EQ(assignedKeys(), (QStringList{"Alpha", "Delta", "Ghost"}));
  // The selection, the caption and the buttons stay; a second reset changes
  // nothing more.
  EXPECT_EQ(w->out->SelCount(), 2);
  EXPECT_EQ(w->reset->text(), QStringLiteral("Reset all selected Apps"));
  // Buttons 0 and 1 stay enabled for the two categories.
  for (int i = 0; i < 40; ++i) EXPECT_EQ(w->cat(i)->isEnabled(), i < 2) << i;
  w->reset->click();
  EXPECT_EQ(column1(), (QStringList{"Games", "", "", "Utilities"}));
  EXPECT_EQ(assignedKeys(), (QStringList{"Alpha", "Delta", "Ghost"}));
}

// For "Games\tKeep\tMore" the value keeps "\tKeep", dropping the category before the first tab and
// everything from the second tab on; "Games\t\tMore" has nothing between its tabs and is removed.
TEST_F(ResetCategories, AValueWithATabKeepsTheTextBetweenItsFirstTabAndTheNext) {
  const struct {
    const char* value;
    const char* after;  // nullptr: the entry is removed
  } cases[] = {
      {"Games", nullptr},
      {"Games\t", nullptr},
      {"Games\tKeep", "\tKeep"},
      {"Games\tKeep\tMore", "\tKeep"},
      {"Games\t\tMore", nullptr},
      {"\tKeep", "\tKeep"},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    prg::prirazeni->SetValue(QStringLiteral("Charlie"), QString::fromUtf8(c.value));
    // The cell is refilled and only row 2 is selected, so every case starts from the same state.
    w->out->setCell(2, 1, QStringLiteral("Games"));
    w->out->clearSelection();
    w->out->setSelected(2, true);
    w->reset->click();
    EXPECT_EQ(w->out->Cell(2, 1), QString()) << c.value;
    if (c.after) {
      EXPECT_EQ(prg::prirazeni->Text(QStringLiteral("Charlie")), QString::fromUtf8(c.after)) << c.value;
    } else {
      EXPECT_FALSE(prg::prirazeni->HasKey(QStringLiteral("Charlie"))) << c.value;
    }
  }
}

TEST_F(ResetCategories, TwoRowsOfOneKeyLoseTheSharedAssignmentButOnlyTheResetRowIsEmptied) {
  stopApp();
  sandbox.makeDir(QStringLiteral("home/Applications/Other/Delta.app"));
  startApp("en");
  w = &aplikace::instance();
  // The second Delta bundle adds a fifth row with the same key.
  ASSERT_EQ(w->out->ListCount(), 5);
  ASSERT_EQ(w->out->Cell(3, 0), QStringLiteral("Delta"));
  ASSERT_EQ(w->out->Cell(4, 0), QStringLiteral("Delta"));
  w->out->setSelected(3, true);
  w->reset->click();
  EXPECT_EQ(w->out->Cell(3, 1), QString());
  // Row 4 still shows Utilities even though the shared Delta entry is gone.
  EXPECT_EQ(w->out->Cell(4, 1), QStringLiteral("Utilities"));
  EXPECT_FALSE(prg::prirazeni->HasKey(QStringLiteral("Delta")));
}

TEST_F(ResetCategories, AnEmptyListChangesNothing) {
  w->out->DeleteAllRows();
  w->reset->click();
  // With no rows there are no keys to remove, so all five entries remain, Ghost included.
  EXPECT_EQ(prg::prirazeni->Count(), 5);
}
