// The Czech texts set at start. The help pages are written in the help
// markup; their spelling is kept as the program has always shown it.
#include "localization/texts.h"

namespace localization {

namespace {

// The default category names, as they are listed.
constexpr const char16_t* kCategories[kDefaultCategoryCount] = {
    u"Cestování",
    u"Finance",
    u"Fotografie",
    u"Grafika/design",
    u"Hry",
    u"Hudba",
    u"Lékařství",
    u"Novinky",
    u"Obchod",
    u"Péče o zdraví/fitnes",
    u"Počasí",
    u"Pomůcky",
    u"Produktivita",
    u"Reference",
    u"Sociální sítě",
    u"Sport",
    u"Video",
    u"Vývojové nástroje",
    u"Vzdělání",
    u"Zábava",
    u"Životní styl",
};

// Captions, headings, help tags, the replace-folder question and menu texts.
constexpr TextEntry kTexts[kTextCount] = {
    {TextKey::resetBezVyberu, u"Zrušit všechny"},
    {TextKey::resetSVyberem, u"Zrušit vybrané"},
    {TextKey::dotazLine1, u"Složka už existuje!"},
    {TextKey::dotazLine2, u"Má být znovu vytvořena?"},
    {TextKey::generujCaption, u"Vytvořit Vornex"},
    {TextKey::tiskCaption, u"Náhled seznamu"},
    {TextKey::prefsResetCaption, u"Nastavit AppStore kategorie"},
    {TextKey::prefsSaverCaption, u"Symlinky"},
    {TextKey::outHeading0, u"Program"},
    {TextKey::outHeading1, u"Kategorie"},
    {TextKey::catHelpTag, u"Nastaví pro vybrané programy kategorii."},
    {TextKey::outHelpTag, u"Seznam programů, pro ty s nastavenou kategorií budou vytvořeni zástupci v Vornexu."},
    {TextKey::resetHelpTag, u"Odstraní kategorii u vybraných programů."},
    {TextKey::generujHelpTag, u"Vytvoří Vornex (v ~/), do kterého budou umístěni zástupci do podložek."},
    {TextKey::AboutM, u"O Vornex Vazezevi"},
    {TextKey::PrefsM, u"Předvolby..."},
    {TextKey::FileMenu, u"Soubor"},
    {TextKey::FileOpen, u"Otevřít..."},
    {TextKey::FileExport, u"Uložit kategorie..."},
    {TextKey::FileExportsettings, u"Uložit předvolby..."},
    {TextKey::ListM, u"Náhled seznamu"},
    {TextKey::PrintM, u"Tisknout..."},
    {TextKey::FileCloseWindow, u"Zavřít okno"},
    {TextKey::HelpMenu, u"Nápověda"},
    {TextKey::HelpHelp, u"Nápověda pro Vornex Dedoriz"},
    {TextKey::UpdateM, u"Kontrola nových verzí"},
};

using enum Indent;

// Help page 0: introduction.
constexpr HelpPiece kPage0[] = {
    {none, u"<l><r><b>Vornex <i>Dedoriz</i></b></r></l> ", 2},
    {none, u"je program pro zjednodušení <u>spouštění programů</u>. Vytvoří <r>Vornex</r> - <b>Finder</b> složku zástupců (nebo symbolických linků) vybraných programů ve složce <u>/Applikace</u>. Tato složka je poté dále dělena na podsložky, které představují <u>kategorie</u> programů.", 0},
};

// Help page 1: main window.
constexpr HelpPiece kPage1[] = {
    {none, u"<l><b>Hlavní okno</b> má 3 části:</l> ", 2},
    {none, u"<b>1. Tlačítka <u>kategorií</u>.</b>", 1},
    {tab, u"Jsou-li povolená (musí být vybrán alespoň jeden program v seznamu), stisk přiřadí kategorii k vybranému programu(ům).", 2},
    {none, u"<b>2. Seznam programů.</b>", 1},
    {tab, u"Je vytvořen ze všech programů ve složce <u>/Aplikace</u> (a podsložkách), jeden nebo více může být zvolen, dvojklik zobrazí program ve <b>Finderu</b>. Kontextové menu umožňuje přejmenovat zástupce podle vlastního výběru (s originálem programu se nic neděje), případně přejmenovat kategorii - tímto nedojde k odstranění kategorie z programů jako v okně <b>Nastavení</b>.", 2},
    {none, u"<b>3. Tlačítka <u>Náhled seznamu</u>, <u>Zrušit všechny/vybrané</u> a <u>Vytvořit Vornex</u>.</b> ", 1},
    {tab, u"První zobrazí seznam programů s přiřazenými kategoriemi, druhé odstraní kategorie ode všech (nebo vybraných) kategorií a třetí vytvoří <r>Vornex</r>.", 0},
};

// Help page 2: preferences window.
constexpr HelpPiece kPage2[] = {
    {none, u"<l><b>Okno nastavení</b></l>", 1},
    {none, u"Zde je možné měnit nastavení programu:", 2},
    {none, u"<b>Názvy kategorií</b> (a tedy podsložek v Vornexu)", 2},
    {none, u"<b>Název <r>Vornexu</r></b>", 2},
    {none, u"<b>Kontrola nových verzí.</b> ", 1},
    {tab, u"Program přečte z domovské stránky informaci o poslední verzi programu a pokud je novější než aktuálně spuštěná, nabídne možnost přejít na stránku pro stažení.", 2},
    {none, u"<b>Přepínač symbolické linky/zástupci</b>. ", 1},
    {tab, u"<u>Zástupci</u> jsou stejný druh jako vytváří <b>Finder</b>, <u>symbolické linky</u> jsou více ve stylu <b>Terminálu</b> (a mnohem menší na disku).", 2},
    {none, u"Kategorie mohou být pojmenovány stejně jako v Apple AppStore (takto je to při prvním startu).", 1},
};

// Help page 3: use.
constexpr HelpPiece kPage3[] = {
    {none, u"<l><b>Použití:</b></l>", 2},
    {none, u"<b>1. Přejmenujte kategorie</b> podle osobních zvyků (pokud dojde k přejmenování později - poté co jsou již nějaké programy přiřazeny - budou všechny programy z této kategorie <r>odebrány</r>).", 1},
    {none, u"<b>2. Přiřaďte kategorie</b> k těm programům, které si přejet mít v <r>Vornexu</r>.", 1},
    {none, u"<b>3. Vytvořte <r>Vornex</r></b> (ve složce <u>~/</u>).", 1},
    {none, u"<b>4. Nastavte ikonu <r>Vornexu</r> (pokud si to přejete)</b>. Nejjednodušší je zvolit ve <b>Finderu</b> <i>Informace</i>, označit ikonu složky a pak vložit předem kopírovaný obrázek.", 1},
    {none, u"<b>5. Přetahněte <r>Vornex</r></b> do <b>Docku</b> na pravou stranu, pak nastavte  její vlastnosti na <u>Seřadit podle Název</u>, <u>Zobrazit jako Složku</u> a <u>Zobrazit obsah jako Seznam</u>.", 2},
    {none, u"Hotovo! Po kliku pravým tlačítkem na <r>Vornex</r> se zobrazí seznam kategorií ze kterých lze spustit vybraný program.", 0},
};

// Help page 4: menus.
constexpr HelpPiece kPage4[] = {
    {none, u"<l><b>Menu <r>Vornex <i>Dedoriz</i></r></b></l> ", 1},
    {tab, u"<u>O Vornex <i>Vazezevi</i></u> - Info o programu s možností poděkovat autorovi klikem na logo :-)", 1},
    {tab, u"<u>Předvolby</u> - Různé předvolby Vornex <i>Vazezevi</i>", 2},
    {none, u"<b>Menu Soubor</b>", 1},
    {tab, u"<u>Otevřít...</u> - načte ze souboru kategorie nebo nastavení uložená příkazem <u>Uložit</u>.", 1},
    {tab, u"<u>Uložit kategorie...</u> - uloží kategorie do souboru.", 1},
    {tab, u"<u>Uložit předvolby...</u> -  uloží všechna nastavení (předvolby a dvojice program-kategorie) do souboru.", 1},
    {tab, u"<u>Náhled seznamu</u> - otevře okno s náhledem seznamu všech programů, kategorií a cest.", 1},
    {tab, u"<u>Tisknout...</u> - tisken seznam z náhledového okna na tiskárnu (nebo do souboru PDF).", 1},
    {tab, u"<u>Zavřít okno...</u> -  Zavře aktivní okno.", 2},
    {none, u"<b>Menu Nápověda</b> ", 1},
    {tab, u"<u>Nápověda pro Vornex Dedoriz</u> - toto okno s nápovědou.", 1},
    {tab, u"<u>Kontrola nových verzí</u> - spojí se s domovským serverem a zkontroluje případné nové verze.", 1},
};

}  // namespace

// Builds the Czech LanguageTexts as a function-local static on the first call and returns the same
// object on every later call. The source arrays are constexpr, so they are constant-initialized
// before any call and no start-up order can catch them unset. Every Czech entry in kTexts has a
// text, so text() gives a non-null string for every key. The Czech path of jazyk uses all of them,
// including the preview caption, both list headings, the four help tags and the twelve menu texts.
const LanguageTexts& czechTexts() {
  // std::to_array copies the 21 category names and the 26 text entries into the std::array fields
  // of matching size. The five help pages become spans that point into the static kPage arrays, so
  // they stay valid for the whole run. Each span takes its length from its array: 2, 7, 9, 7 and
  // 13 pieces. The order of kTexts does not change a look-up, because text() searches by key.
  static const LanguageTexts texts{
      "cs",
      std::to_array(kCategories),
      std::to_array(kTexts),
      {kPage0, kPage1, kPage2, kPage3, kPage4},
  };
  // appendHelpPages turns each page into one element of helpText. Page 0, for example, becomes its
  // heading piece, then two ends of line, then the second piece with no end of line after it. The
  // last piece of Czech page 4 has one end of line, so that page ends with an end of line; in
  // English the same piece has none.
  return texts;
}

}  // namespace localization
