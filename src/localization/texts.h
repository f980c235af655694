#pragma once
// The texts of one language that are set once at start: the default category
// names, captions, list headings, help tags, menu texts, the replace-folder
// question and the help pages. Every language fills the same tables, each in
// its own file (texts_en.cpp, texts_cs.cpp), so that the languages can be
// compared entry by entry.
#include <QString>
#include <QStringList>

#include <array>
#include <span>

namespace localization {

// Every text addressed by key, in one fixed order. A language's table holds
// one entry per key, in this order.
enum class TextKey {
  resetBezVyberu,     // reset button of the main window, nothing selected
  resetSVyberem,      // reset button of the main window, rows selected
  dotazLine1,         // replace-folder question, first line
  dotazLine2,         // replace-folder question, second line
  generujCaption,     // main window, create button
  tiskCaption,        // main window, preview button
  prefsResetCaption,  // preferences window, restore-defaults button
  prefsSaverCaption,  // preferences window, symbolic-links check box
  outHeading0,        // main window, list heading of column 0
  outHeading1,        // main window, list heading of column 1
  catHelpTag,         // help tag of each of the 40 category buttons
  outHelpTag,         // help tag of the application list
  resetHelpTag,       // help tag of the reset button
  generujHelpTag,     // help tag of the create button
  AboutM,             // menu items, named like the items of the menu bar
  PrefsM,
  FileMenu,
  FileOpen,
  FileExport,
  FileExportsettings,
  ListM,
  PrintM,
  FileCloseWindow,
  HelpMenu,
  HelpHelp,
  UpdateM,
  count
};
inline constexpr int kTextCount = static_cast<int>(TextKey::count);

// Marks a text the language leaves as the window or the menu bar made it.
inline constexpr const char16_t* kKeep = nullptr;

struct TextEntry {
  TextKey key;
  const char16_t* text;  // kKeep: not set in this language
};

// One piece of a help page: an optional tab before the text, the text in tag
// markup, then a number of ends of line.
enum class Indent : bool { none = false, tab = true };
struct HelpPiece {
  Indent indent;
  const char16_t* text;
  int endsOfLine;
};
using HelpPage = std::span<const HelpPiece>;

inline constexpr int kDefaultCategoryCount = 21;
inline constexpr int kHelpPageCount = 5;

struct LanguageTexts {
  const char* code;  // the language code these texts are for
  // The default category names in the order they are listed in.
  std::array<const char16_t*, kDefaultCategoryCount> categories;
  std::array<TextEntry, kTextCount> texts;
  std::array<HelpPage, kHelpPageCount> helpPages;
};

const LanguageTexts& englishTexts();
const LanguageTexts& czechTexts();

// The text of key in the language, or a null QString when the language
// leaves it alone.
QString text(const LanguageTexts& language, TextKey key);
// The default category names as a list.
QStringList defaultCategories(const LanguageTexts& language);
// One piece as it stands in its page: the tab, the text, the ends of line.
QString helpPieceText(const HelpPiece& piece, const QString& tab, const QString& endOfLine);

}  // namespace localization
