#include "app/prg.h"

#include "app/settings_file.h"
#include "localization/jazyk.h"
#include "toolkit/system_folders.h"
#include "toolkit/window_instance.h"
#include "windows/dialogs/prefs.h"

#include "vornex_version.h"

namespace prg {

void loadDefaults() {
  AppStore.clear();
  checkUPDATE = false;
  dotaz.clear();
  helpText.clear();
  jmena.reset();
  jmenoSlozky = QStringLiteral("Apps");
  kategorie.clear();
  KOREN.clear();
  okno = 0;
  prirazeni.reset();
  resetBezVyberu.clear();
  resetSVyberem.clear();
  SH.reset();
  SMALL = true;
  souborNastaveni = toolkit::FolderItem();
  TAB.clear();
  updateVersion.clear();
  vnoreni = 0;
  ZMENA = false;
  setStartupSettingsRead(false);
}

void init() {
  TAB = QString(QChar(9));
  jazyk();
  souborNastaveni = toolkit::SpecialFolder::PreferencesFolder().Child(
      QString::fromLatin1(vornex_build::kBundleId) + QStringLiteral(".txt"));
  prirazeni = std::make_shared<toolkit::Dictionary>();
  jmena = std::make_shared<toolkit::Dictionary>();
  // The texts of the user's language brought the preferences window into
  // being; it is built anew, with its own captions, when next opened.
  if (toolkit::windowExists<prefs>()) toolkit::windowInstance<prefs>().Close();
  SH = std::make_shared<toolkit::Shell>();
}

}  // namespace prg
