/*
 * Tests for the category helpers in prg that work on the global list prg::kategorie and the 40
 * grid buttons of the main window. ampDoKnofliku doubles each ampersand for a caption.
 * nastavKnofliky shows, hides and captions the buttons to match the list. vypKnofliky enables
 * (false) or disables (true) only the buttons of listed categories. smazKategorie empties the
 * list, and seradKategorie sorts it with the current language's collator. The tests also check
 * that every operation yields to other cooperative threads and that none of them makes a main
 * window that does not exist yet.
 */
#include "app/category_buttons.h"
#include "app/prg.h"
#include "app_support/app_fixture.h"
#include "toolkit/cooperative_thread.h"
#include "windows/main/aplikace.h"

#include <QStringList>

#include <functional>
#include <vector>

using testing_support::AppFixture;

namespace {

// Pads the index to two digits, so i = 7 gives "Category 07" and i = 9 gives the "Category 09"
// checked further down.
QStringList numberedNames(int count) {
  QStringList names;
  for (int i = 0; i < count; ++i) names << QStringLiteral("Category %1").arg(i, 2, 10, QLatin1Char('0'));
  return names;
}

// Takes a snapshot of all grid buttons, so that one == comparison shows whether an operation
// changed any enabled state.
std::vector<bool> enabledStates() {
  std::vector<bool> states;
  for (int i = 0; i < prg::kMaxKategorie; ++i) states.push_back(aplikace::instance().cat(i)->isEnabled());
  return states;
}

}  // namespace

// Each '&' becomes two and every other character, accented ones included, is kept, so "A && B"
// ends up with four ampersands.
TEST(AmpDoKnofliku, DoublesEveryAmpersandAndNothingElse) {
  const struct {
    const char* name;
    const char* caption;
  } cases[] = {
      {"", ""},
      {"Games", "Games"},
      {"Graphics & Design", "Graphics && Design"},
      {"A && B", "A &&&& B"},
      {"&", "&&"},
      {"&Start and end&", "&&Start and end&&"},
      {"Grafika & návrh", "Grafika && návrh"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(prg::ampDoKnofliku(QString::fromUtf8(c.name)), QString::fromUtf8(c.caption)) << c.name;
}

class CategoryButtons : public AppFixture {
 protected:
  void SetUp() override { startApp("en"); }
  // Goes through aplikace::instance(), which makes and opens the main window if it does not exist
  // yet.
  aplikace::catButton* cat(int i) { return aplikace::instance().cat(i); }
  // Enables every other button, shown or hidden, so that a test can tell
  // which buttons an operation touched.
  void alternateEnabled() {
    // Even indices end up enabled and odd ones disabled, for example 0 on, 1 off, 2 on.
    for (int i = 0; i < prg::kMaxKategorie; ++i) cat(i)->setEnabled(i % 2 == 0);
  }
};

// With no categories, every button is hidden with an empty caption, and vypKnofliky changes
// nothing for either argument.
TEST_F(CategoryButtons, AnEmptyListHidesAll40AndIsLeftAloneByVypKnofliky) {
  prg::kategorie.clear();
  prg::nastavKnofliky();
  for (int i = 0; i < prg::kMaxKategorie; ++i) {
    EXPECT_TRUE(cat(i)->isHidden()) << i;
    EXPECT_TRUE(cat(i)->text().isEmpty()) << i;
  }
  alternateEnabled();
  const auto before = enabledStates();
  prg::vypKnofliky(false);
  EXPECT_EQ(enabledStates(), before);
  prg::vypKnofliky(true);
  EXPECT_EQ(enabledStates(), before);
}

TEST_F(CategoryButtons, FortyEntriesShowAll40) {
  prg::kategorie = numberedNames(40);
  prg::nastavKnofliky();
  for (int i = 0; i < prg::kMaxKategorie; ++i) {
    EXPECT_FALSE(cat(i)->isHidden()) << i;
    EXPECT_EQ(cat(i)->text(), prg::kategorie.at(i)) << i;
  }
  // An argument of false enables every listed button, whatever state the button had before.
  prg::vypKnofliky(false);
  for (int i = 0; i < prg::kMaxKategorie; ++i) EXPECT_TRUE(cat(i)->isEnabled()) << i;
}

// With three categories, only buttons 0 to 2 may change. Buttons 3 to 39 keep the alternating
// pattern set up before.
TEST_F(CategoryButtons, VypKnoflikyTouchesOnlyTheButtonsOfTheCategories) {
  prg::kategorie = numberedNames(3);
  prg::nastavKnofliky();
  alternateEnabled();
  const auto before = enabledStates();

  prg::vypKnofliky(false);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(cat(i)->isEnabled()) << i;
  for (int i = 3; i < prg::kMaxKategorie; ++i) EXPECT_EQ(cat(i)->isEnabled(), before[i]) << i;

  prg::vypKnofliky(true);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(cat(i)->isEnabled()) << i;
  for (int i = 3; i < prg::kMaxKategorie; ++i) EXPECT_EQ(cat(i)->isEnabled(), before[i]) << i;
}

// nastavKnofliky changes only visibility and captions. Enabled states stay as they were through
// both growing and shrinking the list.
TEST_F(CategoryButtons, RecaptioningKeepsEnabledStates) {
  prg::kategorie = numberedNames(3);
  prg::nastavKnofliky();
  alternateEnabled();
  const auto before = enabledStates();

  // Buttons 3 to 9 come back, 0 to 2 get other captions; none changes state.
  prg::kategorie = numberedNames(10);
  prg::kategorie[0] = QStringLiteral("Renamed");
  prg::nastavKnofliky();
  EXPECT_EQ(enabledStates(), before);
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(cat(i)->isHidden()) << i;
  EXPECT_EQ(cat(0)->text(), QStringLiteral("Renamed"));
  EXPECT_EQ(cat(9)->text(), QStringLiteral("Category 09"));
  for (int i = 10; i < prg::kMaxKategorie; ++i) EXPECT_TRUE(cat(i)->isHidden()) << i;

  // Shrinking hides the buttons past the list and empties their captions.
  prg::kategorie = numberedNames(2);
  prg::nastavKnofliky();
  EXPECT_EQ(enabledStates(), before);
  EXPECT_FALSE(cat(1)->isHidden());
  EXPECT_TRUE(cat(2)->isHidden());
  EXPECT_TRUE(cat(2)->text().isEmpty());
}

// An empty name still shows its button, because a button is shown for each list entry whatever its
// text. The list itself keeps single ampersands.
TEST_F(CategoryButtons, CaptionsDoubleTheAmpersandsTheListKeepsSingle) {
  prg::kategorie = {QStringLiteral("Graphics & Design"), QStringLiteral("R&&D"), QString()};
  prg::nastavKnofliky();
  EXPECT_EQ(cat(0)->text(), QStringLiteral("Graphics && Design"));
  EXPECT_EQ(cat(1)->text(), QStringLiteral("R&&&&D"));
  EXPECT_EQ(cat(2)->text(), QString());
  EXPECT_FALSE(cat(2)->isHidden());
  EXPECT_EQ(prg::kategorie.at(0), QStringLiteral("Graphics & Design"));
  EXPECT_EQ(prg::kategorie.at(1), QStringLiteral("R&&D"));
}

// Entries past 40 get no button, and vypKnofliky must not reach beyond the last grid button, since
// cat() answers nullptr past index 39.
TEST_F(CategoryButtons, MoreThan40EntriesShowTheFirst40AndAddressNoOtherButton) {
  prg::kategorie = numberedNames(45);
  prg::nastavKnofliky();
  for (int i = 0; i < prg::kMaxKategorie; ++i) EXPECT_EQ(cat(i)->text(), prg::kategorie.at(i)) << i;
  prg::vypKnofliky(false);
  for (int i = 0; i < prg::kMaxKategorie; ++i) EXPECT_TRUE(cat(i)->isEnabled()) << i;
}

// Only the list is emptied. Captions stay until nastavKnofliky runs again.
TEST_F(CategoryButtons, SmazKategorieEmptiesTheListAndLeavesTheButtons) {
  prg::kategorie = numberedNames(5);
  prg::nastavKnofliky();
  prg::smazKategorie();
  EXPECT_TRUE(prg::kategorie.isEmpty());
  EXPECT_EQ(cat(4)->text(), QStringLiteral("Category 04"));
  prg::smazKategorie();  // an empty list stays empty
  EXPECT_TRUE(prg::kategorie.isEmpty());
}

// The other thread counts one turn each time it is scheduled. Each case needs at least as many
// turns as it has steps: one per entry for smazKategorie (5), one per grid button for
// nastavKnofliky even on an empty list (40), one per category for vypKnofliky (7), and one per
// character for ampDoKnofliku ("a&b" has 3).
TEST_F(CategoryButtons, OtherThreadsRunDuringEachOperation) {
  int turns = 0;
  bool running = true;
  toolkit::Thread other;
  other.onRun = [&] {
    while (running) {
      ++turns;
      toolkit::yield();
    }
  };
  other.Run();

  const struct {
    const char* operation;
    std::function<void()> run;
    int steps;
  } cases[] = {
      {"smazKategorie",
       [] {
         prg::kategorie = numberedNames(5);
         prg::smazKategorie();
       },
       5},
      {"nastavKnofliky",
       [] {
         prg::kategorie.clear();
         prg::nastavKnofliky();
       },
       40},
      {"vypKnofliky",
       [] {
         prg::kategorie = numberedNames(7);
         prg::vypKnofliky(true);
       },
       7},
      {"ampDoKnofliku", [] { prg::ampDoKnofliku(QStringLiteral("a&b")); }, 3},
  };
  for (const auto& c : cases) {
    const int before = turns;
    c.run();
    EXPECT_GE(turns - before, c.steps) << c.operation;
  }
  // Clearing the flag ends the loop, so runUntilFinished can see the thread finish.
  running = false;
  EXPECT_TRUE(toolkit::runUntilFinished(other));
}

// Equal-comparing names keep their input order, as with the three "alpha" spellings. The Czech
// collator puts "Ch" after "H" and "Ž" after "Z".
TEST(SeradKategorie, SortsWithTheLanguagesCollatorKeepingEqualNamesInOrder) {
  const struct {
    const char* language;
    QStringList names;
    QStringList sorted;
  } cases[] = {
      {"en",
       {"beta", "Alpha", "alpha", "ALPHA", "Beta"},
       {"Alpha", "alpha", "ALPHA", "beta", "Beta"}},
      {"cs",
       {"Zábava", "Životní styl", "Vzdělání", "Vývojové nástroje", "Počasí", "Péče o zdraví/fitnes", "Chata",
        "Hry"},
       {"Hry", "Chata", "Péče o zdraví/fitnes", "Počasí", "Vývojové nástroje", "Vzdělání", "Zábava",
        "Životní styl"}},
  };
  for (const auto& c : cases) {
    // Switching the language changes the collator that seradKategorie uses. The empty string after
    // the loop undoes the switch.
    testing_support::resetModule(QString::fromLatin1(c.language));
    prg::kategorie = c.names;
    prg::seradKategorie();
    EXPECT_EQ(prg::kategorie, c.sorted) << c.language;
  }
  testing_support::resetModule(QString());
}

// Without a window, the button operations must not call instance(), which would make one.
TEST(CategoryButtonsWithoutMainWindow, DoNothingAndMakeNoWindow) {
  testing_support::resetModule(QStringLiteral("en"));
  ASSERT_FALSE(aplikace::exists());
  prg::kategorie = numberedNames(3);
  prg::nastavKnofliky();
  prg::vypKnofliky(false);
  EXPECT_FALSE(aplikace::exists());
  prg::loadDefaults();
  testing_support::resetModule(QString());
}
