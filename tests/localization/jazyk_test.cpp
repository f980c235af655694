/*
 * Runs the whole application in-process on a first start (no settings file) and checks the texts
 * the localization step leaves behind: the category tables, button captions, list headings,
 * tooltips, menu item texts, the folder-exists question, the help pages and the preferences
 * window. FirstStart is parameterized by a FirstStartTexts table per language and starts the app
 * with that localization. LanguageCode registers the extra localizations "x1" and "xx" with a
 * chosen language constant, so the program runs as under that code. Its TearDown clears those
 * codes again so later tests see them without one.
 */
#include "app/menu.h"
#include "app/prg.h"
#include "app_support/app_fixture.h"
#include "localization/jazyk.h"
#include "localization/localized_constants.h"
#include "toolkit/menu_item.h"
#include "toolkit/system.h"
#include "windows/dialogs/prefs.h"
#include "windows/main/aplikace.h"

#include <QStringList>

#include <ostream>

using testing_support::AppFixture;

namespace {

// What the user sees after a first start (no settings file) in a language.
struct FirstStartTexts {
  // Localization name passed to startApp; it also names the parameterized test instance.
  const char* language;
  QStringList categories;  // on buttons 0 to 20, in this order
  // The remaining const char* fields hold UTF-8 text and are compared through u(), so Czech
  // letters with diacritics match.
  const char* generuj;
  const char* tisk;
  const char* reset;
  const char* resetSVyberem;
  const char* heading0;
  const char* heading1;
  // The *Tag fields are the expected tooltips: catTag on every category button, outTag on the
  // list, resetTag and generujTag on those two buttons.
  const char* catTag;
  const char* outTag;
  const char* resetTag;
  const char* generujTag;
  // AboutM, PrefsM, FileMenu, FileOpen, FileExport, FileExportsettings,
  // ListM, PrintM, FileCloseWindow, HelpMenu, HelpHelp, UpdateM
  QStringList menus;
  // The question asked when the destination folder already exists; the \n splits it into two
  // lines.
  const char* dotaz;
  const char* prefsReset;
  const char* prefsSaver;
};

// Lets GoogleTest print a parameter as its language code alone rather than as raw bytes of the
// struct.
void PrintTo(const FirstStartTexts& t, std::ostream* os) { *os << t.language; }

const FirstStartTexts kEnglish{
    "en",
    {"Business", "Developer Tools", "Education", "Entertaiment", "Finance", "Games", "Graphics & Design",
     "Healthcare & Fitness", "Lifestyle", "Medical", "Music", "News", "Photography", "Productivity", "Reference",
     "Social Networking", "Sports", "Travel", "Utilities", "Video", "Weather"},
    "Create Vornex",
    "Preview list",
    "Reset all Apps",
    "Reset all selected Apps",
    "App Name",
    "Category",
    "Set selected apps to this category.",
    "Application list, only those with category set will be linked to destination Vornex.",
    "Removes category from selected/all applications.",
    "Creates Vornex (in ~/) with links which then should be placed in Dock.",
    {"About Quellin Dedoriz", "Preferences...", "File", "Open...", "Export categories...", "Export settings...",
     "Preview list", "Print...", "Close Window", "Help", "Help for Vornex Dedoriz", "Check for updates"},
    "Folder already exists!\nShould be replaced?",
    "Reset to AppStore defaults",
    "Symlinks",
};

// Names are listed in Czech alphabetical order, so one list serves both as the stored category
// table and as the sorted list the tests compare with.
const FirstStartTexts kCzech{
    "cs",
    {"Cestování", "Finance", "Fotografie", "Grafika/design", "Hry", "Hudba", "Lékařství", "Novinky", "Obchod",
     "Péče o zdraví/fitnes", "Počasí", "Pomůcky", "Produktivita", "Reference", "Sociální sítě", "Sport", "Video",
     "Vývojové nástroje", "Vzdělání", "Zábava", "Životní styl"},
    "Vytvořit Vornex",
    "Náhled seznamu",
    "Zrušit všechny",
    "Zrušit vybrané",
    "Program",
    "Kategorie",
    "Nastaví pro vybrané programy kategorii.",
    "Seznam programů, pro ty s nastavenou kategorií budou vytvořeni zástupci v Vornexu.",
    "Odstraní kategorii u vybraných programů.",
    "Vytvoří Vornex (v ~/), do kterého budou umístěni zástupci do podložek.",
    {"O Vornex Vazezevi", "Předvolby...", "Soubor", "Otevřít...", "Uložit kategorie...", "Uložit předvolby...",
     "Náhled seznamu", "Tisknout...", "Zavřít okno", "Nápověda", "Nápověda pro Vornex Dedoriz",
     "Kontrola nových verzí"},
    "Složka už existuje!\nMá být znovu vytvořena?",
    "Nastavit AppStore kategorie",
    "Symlinky",
};

// Collects the twelve menu item texts in the order of FirstStartTexts::menus, so one list
// comparison checks them all.
QStringList menuTexts() {
  QStringList texts;
  for (toolkit::MenuItem* item : {AboutM(), PrefsM(), FileMenu(), FileOpen(), FileExport(), FileExportsettings(),
                                  ListM(), PrintM(), FileCloseWindow(), HelpMenu(), HelpHelp(), UpdateM()})
    texts << (item ? item->Text() : QStringLiteral("<missing>"));
  return texts;
}

QString u(const char* text) { return QString::fromUtf8(text); }

// Registers a localization whose language constant is the given code, so
// that the program runs as in a system whose localization says so.
void registerLanguageCode(const QString& localization, const QString& code) {
  // The localization maps the key "prg.LANGUAGE" to the code; any other key of that localization
  // is left out.
  toolkit::System::registerLocalization(localization, {{QStringLiteral("prg.LANGUAGE"), code}});
}

}  // namespace

class FirstStart : public AppFixture, public ::testing::WithParamInterface<FirstStartTexts> {};

TEST_P(FirstStart, CategoriesOnTheButtons) {
  const FirstStartTexts& t = GetParam();
  startApp(t.language);
  // The folder name is the same in both languages.
  EXPECT_EQ(prg::jmenoSlozky, QStringLiteral("Vornex"));
  // The written table is already in the collator's order.
  EXPECT_EQ(prg::AppStore, t.categories);
  EXPECT_EQ(prg::kategorie, t.categories);
  aplikace& w = aplikace::instance();
  for (int i = 0; i < 21; ++i) {
    QString caption = t.categories.at(i);
    // The expected caption doubles each '&', e.g. "Graphics & Design" becomes "Graphics && Design"
    // on the button.
    caption.replace(QStringLiteral("&"), QStringLiteral("&&"));
    EXPECT_EQ(w.cat(i)->text(), caption) << i;
    EXPECT_FALSE(w.cat(i)->isHidden()) << i;
    // The 21 named buttons are shown but disabled after a first start.
    EXPECT_FALSE(w.cat(i)->isEnabled()) << i;
  }
  // Buttons past the 21 defaults are hidden and blank; the loop runs zero times if
  // kCategoryButtons is 21.
  for (int i = 21; i < aplikace::kCategoryButtons; ++i) {
    EXPECT_TRUE(w.cat(i)->isHidden()) << i;
    EXPECT_TRUE(w.cat(i)->text().isEmpty()) << i;
  }
}

TEST_P(FirstStart, CaptionsHeadingsHelpTagsAndMenus) {
  const FirstStartTexts& t = GetParam();
  startApp(t.language);
  aplikace& w = aplikace::instance();
  EXPECT_EQ(w.generuj->text(), u(t.generuj));
  EXPECT_EQ(w.tisk->text(), u(t.tisk));
  EXPECT_EQ(w.reset->text(), u(t.reset));
  // The reset-without-selection text equals the reset button's caption on a first start.
  EXPECT_EQ(prg::resetBezVyberu, u(t.reset));
  EXPECT_EQ(prg::resetSVyberem, u(t.resetSVyberem));
  EXPECT_EQ(w.out->Heading(0), u(t.heading0));
  EXPECT_EQ(w.out->Heading(1), u(t.heading1));
  // Every button, hidden ones included, carries the category tooltip.
  for (int i = 0; i < aplikace::kCategoryButtons; ++i) EXPECT_EQ(w.cat(i)->toolTip(), u(t.catTag)) << i;
  EXPECT_EQ(w.out->toolTip(), u(t.outTag));
  EXPECT_EQ(w.reset->toolTip(), u(t.resetTag));
  EXPECT_EQ(w.generuj->toolTip(), u(t.generujTag));
  EXPECT_TRUE(w.tisk->toolTip().isEmpty());
  EXPECT_TRUE(w.kdejsme->toolTip().isEmpty());
  EXPECT_EQ(menuTexts(), t.menus);
  EXPECT_EQ(prg::dotaz, u(t.dotaz));
  // The help text holds five pages in either language.
  EXPECT_EQ(prg::helpText.size(), 5);
  // Both languages open their help with the same title line.
  EXPECT_TRUE(prg::helpText.value(0).startsWith(QStringLiteral("<l><r><b>Vornex <i>Dedoriz</i></b></r></l> \n\n")));
}

TEST_P(FirstStart, CaptionsThePreferencesWindowUntilStartUpClosesIt) {
  const FirstStartTexts& t = GetParam();
  startApp(t.language);
  // Start-up has already closed the preferences window by the time startApp returns.
  EXPECT_FALSE(prefs::exists());
  // Run the texts again on an empty category list to see the window they
  // caption before start-up closes it.
  prg::kategorie.clear();
  prg::helpText.clear();
  prg::jazyk();
  // ASSERT stops the test here, so prefs::instance() below is only reached when the window exists.
  ASSERT_TRUE(prefs::exists());
  EXPECT_EQ(prefs::instance().reset->text(), u(t.prefsReset));
  EXPECT_EQ(prefs::instance().saver->text(), u(t.prefsSaver));
  // Calling jazyk() again on the cleared lists refills the categories and the five help pages.
  EXPECT_EQ(prg::kategorie, t.categories);
  EXPECT_EQ(prg::helpText.size(), 5);
}

// The name generator makes the instances end in "en" and "cs".
INSTANTIATE_TEST_SUITE_P(Languages, FirstStart, ::testing::Values(kEnglish, kCzech),
                         [](const auto& info) { return std::string(info.param.language); });

class LanguageCode : public AppFixture {
 protected:
  void TearDown() override {
    // The base teardown runs first; only then are the extra localizations reset to an empty map.
    AppFixture::TearDown();
    // Leave the extra localizations without a language code of their own.
    for (const char* code : {"xx", "x1"})
      toolkit::System::registerLocalization(QString::fromLatin1(code), {});
  }
};

TEST_F(LanguageCode, LetterCaseDoesNotMatter) {
  const struct {
    const char* code;
    const char* generuj;
    const char* firstCategory;
  } cases[] = {
      {"EN", "Create Vornex", "Business"},
      {"Cs", "Vytvořit Vornex", "Cestování"},
  };
  for (const auto& c : cases) {
    // Both cases reuse "x1", re-registering its code each time; "EN" and "Cs" must pick English
    // and Czech despite their letter case.
    registerLanguageCode(QStringLiteral("x1"), QString::fromLatin1(c.code));
    startApp(QStringLiteral("x1"));
    EXPECT_EQ(aplikace::instance().generuj->text(), u(c.generuj)) << c.code;
    EXPECT_EQ(prg::kategorie.size(), 21) << c.code;
    EXPECT_EQ(prg::kategorie.value(0), u(c.firstCategory)) << c.code;
    EXPECT_EQ(prg::helpText.size(), 5) << c.code;
    // Stopping here lets the next case start the app afresh under the new code.
    stopApp();
  }
}

TEST_F(LanguageCode, AnotherCodeSetsNoTextsAndNoCategories) {
  registerLanguageCode(QStringLiteral("xx"), QStringLiteral("de"));
  startApp(QStringLiteral("xx"));
  // The registered code is reported back unchanged, even though it names no language with texts.
  ASSERT_EQ(prg::LANGUAGE(), QStringLiteral("de"));
  aplikace& w = aplikace::instance();
  EXPECT_EQ(prg::jmenoSlozky, QStringLiteral("Vornex"));
  EXPECT_TRUE(prg::AppStore.isEmpty());
  EXPECT_TRUE(prg::kategorie.isEmpty());
  EXPECT_TRUE(prg::helpText.isEmpty());
  EXPECT_TRUE(prg::dotaz.isEmpty());
  EXPECT_TRUE(prg::resetBezVyberu.isEmpty());
  EXPECT_TRUE(prg::resetSVyberem.isEmpty());
  for (int i = 0; i < aplikace::kCategoryButtons; ++i) {
    EXPECT_TRUE(w.cat(i)->isHidden()) << i;
    EXPECT_TRUE(w.cat(i)->text().isEmpty()) << i;
    // Tooltips stay those the window was built with, which match the English table.
    EXPECT_EQ(w.cat(i)->toolTip(), u(kEnglish.catTag)) << i;
  }
  // Only the reset caption changes, to the empty text.
  EXPECT_TRUE(w.reset->text().isEmpty());
  // The generate button keeps the caption the window was built with, which differs from the
  // English table's.
  EXPECT_EQ(w.generuj->text(), QStringLiteral("Create Quellin"));
  EXPECT_EQ(w.tisk->text(), u(kEnglish.tisk));
  EXPECT_EQ(w.out->Heading(0), u(kEnglish.heading0));
  EXPECT_EQ(w.out->Heading(1), u(kEnglish.heading1));
  EXPECT_EQ(w.out->toolTip(), u(kEnglish.outTag));
  EXPECT_EQ(w.generuj->toolTip(), u(kEnglish.generujTag));
  EXPECT_EQ(menuTexts(), kEnglish.menus);
}
