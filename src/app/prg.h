#pragma once
// The application module: the state the whole program shares. Every window
// and both cooperative threads read and write these properties directly.
#include "toolkit/dictionary.h"
#include "toolkit/folder_item.h"
#include "toolkit/shell.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace prg {

// The 21 default category names of the user's language.
inline QStringList AppStore;
// Check for a newer version during the start-up work.
inline bool checkUPDATE = false;
// The question of the replace-folder dialog.
inline QString dotaz;
// The five help pages of the user's language, in tag markup.
inline QStringList helpText;
// Application key -> link name, for links the user named otherwise.
inline std::shared_ptr<toolkit::Dictionary> jmena;
// Name of the folder of links in the home folder.
inline QString jmenoSlozky = QStringLiteral("Apps");
// The current category names, at most 40, kept sorted; entry i is button i.
inline QStringList kategorie;
// Shell path of the Applications folder followed by "/".
inline QString KOREN;
// Number of the window activated last: 0 main, 1 About, 2 preferences,
// 3 help, 4 report preview.
inline std::int32_t okno = 0;
// Application key -> category name.
inline std::shared_ptr<toolkit::Dictionary> prirazeni;
// Captions of the reset button without and with a selection.
inline QString resetBezVyberu;
inline QString resetSVyberem;
// The shell object of the program.
inline std::shared_ptr<toolkit::Shell> SH;
// True: symbolic links; False: Finder aliases.
inline bool SMALL = true;
// The settings file in the Preferences folder; it need not exist.
inline toolkit::FolderItem souborNastaveni;
// One tab character.
inline QString TAB;
// The version file's text while the update check examines it.
inline QString updateVersion;
// Depth of the scan's walk.
inline std::int32_t vnoreni = 0;
// True while the preferences window's Apply rebuilds the categories.
inline bool ZMENA = false;

// Gives every property the default it has when the program is loaded.
void loadDefaults();

// The module's start-up, called once by the main window's Open.
void init();

}  // namespace prg
