// The English texts set at start. kKeep marks a text that English leaves as
// the window or the menu bar made it. The help pages are written in the help
// markup; their spelling is kept as the program has always shown it.
#include "localization/texts.h"

namespace localization {

namespace {

// The default category names, as they are listed.
constexpr const char16_t* kCategories[kDefaultCategoryCount] = {
    u"Business",
    u"Developer Tools",
    u"Education",
    u"Entertaiment",
    u"Finance",
    u"Games",
    u"Graphics & Design",
    u"Healthcare & Fitness",
    u"Lifestyle",
    u"Medical",
    u"Music",
    u"News",
    u"Photography",
    u"Productivity",
    u"Reference",
    u"Social Networking",
    u"Sports",
    u"Travel",
    u"Utilities",
    u"Video",
    u"Weather",
};

// Captions, headings, help tags, the replace-folder question and menu texts.
constexpr TextEntry kTexts[kTextCount] = {
    {TextKey::resetBezVyberu, u"Reset all Apps"},
    {TextKey::resetSVyberem, u"Reset all selected Apps"},
    {TextKey::dotazLine1, u"Folder already exists!"},
    {TextKey::dotazLine2, u"Should be replaced?"},
    {TextKey::generujCaption, u"Create Vornex"},
    {TextKey::tiskCaption, kKeep},
    {TextKey::prefsResetCaption, u"Reset to AppStore defaults"},
    {TextKey::prefsSaverCaption, u"Symlinks"},
    {TextKey::outHeading0, kKeep},
    {TextKey::outHeading1, kKeep},
    {TextKey::catHelpTag, kKeep},
    {TextKey::outHelpTag, kKeep},
    {TextKey::resetHelpTag, kKeep},
    {TextKey::generujHelpTag, kKeep},
    {TextKey::AboutM, kKeep},
    {TextKey::PrefsM, kKeep},
    {TextKey::FileMenu, kKeep},
    {TextKey::FileOpen, kKeep},
    {TextKey::FileExport, kKeep},
    {TextKey::FileExportsettings, kKeep},
    {TextKey::ListM, kKeep},
    {TextKey::PrintM, kKeep},
    {TextKey::FileCloseWindow, kKeep},
    {TextKey::HelpMenu, kKeep},
    {TextKey::HelpHelp, kKeep},
    {TextKey::UpdateM, kKeep},
};

using enum Indent;

// Help page 0: introduction.
constexpr HelpPiece kPage0[] = {
    {none, u"<l><r><b>Vornex <i>Dedoriz</i></b></r></l> ", 2},
    {none, u"is app for simplify <u>application launch</u>. This is done by creating <r>Vornex</r> - <b>Finder</b> folder of aliases (or symbolic links) to selected apps in <u>/Applications</u> folder. <r>Vornex</r> is further divided to subfolders named after app <u>categories</u>.", 0},
};

// Help page 1: main window.
constexpr HelpPiece kPage1[] = {
    {none, u"<l><b>Main window</b> has 3 parts:</l> ", 2},
    {none, u"<b>1. Buttons with <u>categories</u>.</b> ", 1},
    {tab, u"If enabled (at least one app need to be selected), push to button assigns category to selected app(s).", 2},
    {none, u"<b>2. Applications list.</b> ", 1},
    {tab, u"This list is created after app launch from all apps in <u>/Aplications</u> folder (and its subfolders), one of more apps could be selected. Double click to app reveal it in <b>Finder</b>. Context menu can rename link (original app name is untouched) or category - apps are not removed from renamed category like in <b>Preferences</b> window.", 2},
    {none, u"<b>3. <u>Preview list</u>, <u>Reset (all) Apps</u> and <u>Create Vornex</u> buttons.</b>  ", 1},
    {tab, u"First show preview of apps with categories, second removes category from selected apps (or all if none selected) and third then creates <r>Vornex</r>.", 0},
};

// Help page 2: preferences window.
constexpr HelpPiece kPage2[] = {
    {none, u"<l><b>Preferences window</b></l> ", 1},
    {none, u"In this window could be set preferences.", 2},
    {none, u"<b>Category names</b> (and so subfolders in Vornex)", 2},
    {none, u"<b><r>Vornex</r> name</b>", 2},
    {none, u"<b>Check for updates</b>. ", 1},
    {tab, u"Get info about app last version, if is newer than running one, offers possibility to go to download page.", 2},
    {none, u"<b>Switch for symbolic links/aliases</b>. ", 1},
    {tab, u"<u>Aliases</u> are the same kind which could be created in <b>Finder</b>, <u>symbolic links</u> are more <b>Terminal</b>-style (and are much smaller).", 2},
    {none, u"Categories could be named like in Apple AppStore with push button (default after first launch).", 1},
};

// Help page 3: use.
constexpr HelpPiece kPage3[] = {
    {none, u"<l><b>Use:</b></l> ", 2},
    {none, u"<b>1. Rename/add/delete categories</b> after personal prefs (if renamed later - after some app is assigned to category - all apps will be <r>removed</r> from this renamed category!).", 1},
    {none, u"<b>2. Assign category</b> to just applications which should be later visible in <r>Vornex</r> menu.", 1},
    {none, u"<b>3. Create <r>Vornex</r></b> (in folder <u>~/</u>).", 1},
    {none, u"<b>4. Set <r>Vornex</r> icon if needed</b>. This could be simple done by <b>Finder</b> <i>Get Info</i> command, click to icon and then paste some previously copied picture to this icon.", 1},
    {none, u"<b>5. Drag <r>Vornex</r></b> to <b>Dock</b> right side, then set <r>Vornex</r> options to <u>Sort by Name</u>, <u>Display as Folder</u> and <u>View content as List</u>.", 2},
    {none, u"All done! After left click to <r>Vornex</r> will be displayed menu with categories from which could be launched selected app.", 0},
};

// Help page 4: menus.
constexpr HelpPiece kPage4[] = {
    {none, u"<l><b><r>Vornex <i>Dedoriz</i></r> menu</b></l> ", 1},
    {tab, u"<u>About Vornex <i>Dedoriz</i></u> - Info about this app with choice to thank to developer by click to developer logo :-)", 1},
    {tab, u"<u>Preferences...</u> - Vornex <i>Dedoriz</i> settings.", 2},
    {none, u"<b>File menu</b> ", 1},
    {tab, u"<u>Open...</u> - import categories or all settings exported by Export commands.", 1},
    {tab, u"<u>Export categories...</u> - save category names to file.", 1},
    {tab, u"<u>Export settings...</u> -  save all settings (preferences and apps-category links) to file.", 1},
    {tab, u"<u>Preview list</u> - open preview window with list of all applications, categories and file paths.", 1},
    {tab, u"<u>Print...</u> - print list from preview window to printer (or PDF).", 1},
    {tab, u"<u>Close window</u> -  Close active window.", 2},
    {none, u"<b>Help menu</b> ", 1},
    {tab, u"<u>Help for Vornex Dedoriz</u> - this window with help text.", 1},
    {tab, u"<u>Check for updates</u> - connects to home site and checks for app updates.", 0},
};

}  // namespace

// Builds the English LanguageTexts as a function-local static on the first call and returns the
// same object on every later call. The constexpr source arrays are constant-initialized before any
// call. Only seven of the 26 English entries carry a text: both reset captions, both lines of the
// replace-folder question, the create caption and the two preferences captions. These are exactly
// the seven the English path of jazyk reads. The other 19 entries are kKeep, so text() gives a
// null QString for them.
const LanguageTexts& englishTexts() {
  // std::to_array copies the 21 category names and the 26 entries into the std::array fields of
  // matching size. The five help pages become spans that point into the static kPage arrays, so
  // they stay valid for the whole run. Each span takes its length from its array: 2, 7, 9, 7 and
  // 13 pieces. Because text() searches by key, the entries do not need to be in order for a
  // look-up to work.
  static const LanguageTexts texts{
      "en",
      std::to_array(kCategories),
      std::to_array(kTexts),
      {kPage0, kPage1, kPage2, kPage3, kPage4},
  };
  // appendHelpPages puts each page into one element of helpText. Page 1, for example, starts with
  // its heading piece and two ends of line. Each tab piece then starts with TAB. The last piece
  // has zero ends of line, so the page ends right after its final sentence.
  return texts;
}

}  // namespace localization
