/*
 * Fills the program's fixed texts for the user's language from that language's tables and starts
 * the category list from its default category names. The English path sets only the few captions
 * English changes, while the Czech path also sets list headings, help tags and menu texts. Both
 * paths append the five help pages to helpText. After the language step, the names in AppStore are
 * appended to kategorie one by one with a yield after each, and then the button routines run in a
 * fixed order.
 */
#include "localization/jazyk.h"

#include "app/category_buttons.h"
#include "app/menu.h"
#include "app/prg.h"
#include "localization/localized_constants.h"
#include "localization/texts.h"
#include "toolkit/cooperative_thread.h"
#include "toolkit/system.h"
#include "windows/dialogs/prefs.h"
#include "windows/main/aplikace.h"

namespace prg {

namespace {

using localization::LanguageTexts;
using localization::TextKey;
using localization::text;

// The two lines are joined by the system's end of line; in English they read "Folder already
// exists!" and then "Should be replaced?".
QString dotazOf(const LanguageTexts& language) {
  return text(language, TextKey::dotazLine1) + toolkit::System::EndOfLine() + text(language, TextKey::dotazLine2);
}

// Appends the five help pages: each page starts a new element with its first
// piece, and every further piece is added to the end of that element.
void appendHelpPages(const LanguageTexts& language) {
  const QString eol = toolkit::System::EndOfLine();
  for (const localization::HelpPage& page : language.helpPages) {
    bool first = true;
    for (const localization::HelpPiece& piece : page) {
      const QString part = localization::helpPieceText(piece, TAB, eol);
      if (first) helpText.append(part);
      else helpText.last() += part;
      first = false;
    }
  }
}

// A menu item the menu bar does not have is skipped, so a null item never gets a text.
void setMenuText(toolkit::MenuItem* item, const QString& value) {
  if (item) item->setText(value);
}

// Only the seven English entries that have a text are read here. The preview caption, the list
// headings, the help tags and the menu texts are all kKeep in English, so they stay as the window
// and the menu bar made them.
void englishTexts(const LanguageTexts& en) {
  AppStore = localization::defaultCategories(en);
  resetBezVyberu = text(en, TextKey::resetBezVyberu);
  resetSVyberem = text(en, TextKey::resetSVyberem);
  aplikace::instance().generuj->setText(text(en, TextKey::generujCaption));
  prefs::instance().reset->setText(text(en, TextKey::prefsResetCaption));
  prefs::instance().saver->setText(text(en, TextKey::prefsSaverCaption));
  dotaz = dotazOf(en);
  appendHelpPages(en);
}

void czechTexts(const LanguageTexts& cs) {
  AppStore = localization::defaultCategories(cs);
  resetSVyberem = text(cs, TextKey::resetSVyberem);
  resetBezVyberu = text(cs, TextKey::resetBezVyberu);
  aplikace::instance().generuj->setText(text(cs, TextKey::generujCaption));
  aplikace::instance().tisk->setText(text(cs, TextKey::tiskCaption));
  prefs::instance().reset->setText(text(cs, TextKey::prefsResetCaption));
  prefs::instance().saver->setText(text(cs, TextKey::prefsSaverCaption));
  dotaz = dotazOf(cs);
  aplikace::instance().out->setHeading(0, text(cs, TextKey::outHeading0));
  aplikace::instance().out->setHeading(1, text(cs, TextKey::outHeading1));
  // Every category button gets the same help tag. The window's existence is checked again on each
  // step, and a missing button is skipped. toolkit::yield lets other threads run between steps.
  for (int i = 0; i < aplikace::kCategoryButtons; ++i) {
    if (aplikace::exists())
      if (auto* b = aplikace::instance().cat(i)) b->setToolTip(text(cs, TextKey::catHelpTag));
    toolkit::yield();
  }
  aplikace::instance().out->setToolTip(text(cs, TextKey::outHelpTag));
  aplikace::instance().reset->setToolTip(text(cs, TextKey::resetHelpTag));
  aplikace::instance().generuj->setToolTip(text(cs, TextKey::generujHelpTag));
  setMenuText(AboutM(), text(cs, TextKey::AboutM));
  setMenuText(PrefsM(), text(cs, TextKey::PrefsM));
  setMenuText(FileMenu(), text(cs, TextKey::FileMenu));
  setMenuText(FileOpen(), text(cs, TextKey::FileOpen));
  setMenuText(FileExport(), text(cs, TextKey::FileExport));
  setMenuText(FileExportsettings(), text(cs, TextKey::FileExportsettings));
  setMenuText(ListM(), text(cs, TextKey::ListM));
  setMenuText(PrintM(), text(cs, TextKey::PrintM));
  setMenuText(FileCloseWindow(), text(cs, TextKey::FileCloseWindow));
  setMenuText(HelpMenu(), text(cs, TextKey::HelpMenu));
  setMenuText(HelpHelp(), text(cs, TextKey::HelpHelp));
  setMenuText(UpdateM(), text(cs, TextKey::UpdateM));
  appendHelpPages(cs);
}

}  // namespace

void jazyk() {
  jmenoSlozky = QStringLiteral("Vornex");
  const QString language = LANGUAGE();
  // Only "en" and "cs" match, with letter case ignored. For any other code no texts are set and
  // AppStore keeps what it already held, which is still appended below.
  if (language.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0) {
    englishTexts(localization::englishTexts());
  } else if (language.compare(QLatin1String("cs"), Qt::CaseInsensitive) == 0) {
    czechTexts(localization::czechTexts());
  }
  // The names are appended rather than assigned, so any names already in kategorie stay ahead of
  // them.
  for (qsizetype i = 0; i < AppStore.size(); ++i) {
    kategorie.append(AppStore.at(i));
    toolkit::yield();
  }
  seradKategorie();
  nastavKnofliky();
  vypKnofliky(true);
  // The reset button starts with its text for nothing selected.
  aplikace::instance().reset->setText(resetBezVyberu);
}

}  // namespace prg
