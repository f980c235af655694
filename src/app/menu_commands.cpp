// The ten menu commands of the application object. Every handler answers
// False.
#include "app/prg.h"
#include "app/settings_file.h"
#include "app/typ_souboru.h"
#include "app/update_check.h"
#include "app/vornex_zidevod.h"
#include "localization/localized_constants.h"
#include "toolkit/date.h"
#include "toolkit/file_dialogs.h"
#include "toolkit/system_folders.h"
#include "windows/dialogs/prefs.h"
#include "windows/main/aplikace.h"

namespace {

// UTF-8 texts for the save dialog; one set is English, the other Czech.
struct ExportTexts {
  const char* title;
  const char* name;
  const char* action;
  const char* cancel;
};

// Asks for the file to write and writes the settings file format to it.
void exportSettings(const ExportTexts& english, const ExportTexts& czech, bool whole) {
  toolkit::SaveAsDialog dialog;
  const toolkit::Date now;
  // The Czech set is used when the language is "cs"; every other language gets English.
  const ExportTexts& t = prg::isLanguage(QStringLiteral("cs")) ? czech : english;
  dialog.Title = QString::fromUtf8(t.title);
  // The suggested name is the prefix followed by today's SQL-style date.
  dialog.SuggestedFileName = QString::fromUtf8(t.name) + now.SQLDate();
  dialog.ActionButtonCaption = QString::fromUtf8(t.action);
  dialog.CancelButtonCaption = QString::fromUtf8(t.cancel);
  dialog.InitialDirectory = toolkit::SpecialFolder::DocumentsFolder();
  // With no VXcreator the filter is empty.
  dialog.Filter = typSouboru::VXcreator() ? typSouboru::VXcreator()->filter() : QString();
  const toolkit::FolderItem file = dialog.ShowModal();
  // A cancelled dialog gives a null item, and nothing is written.
  if (file.isNull()) return;
  // whole is false for the categories export and true for the settings export.
  prg::pisNastaveni(file, whole);
}

}  // namespace

bool VornexZidevod::AboutM_Action() { return false; }

bool VornexZidevod::PrefsM_Action() { return false; }

bool VornexZidevod::HelpHelp_Action() { return false; }

bool VornexZidevod::FileOpen_Action() {
  // The file filter is chosen in the same way as for the exports; a cancelled dialog gives a null
  // item.
  const toolkit::FolderItem file =
      toolkit::GetOpenFolderItem(typSouboru::VXcreator() ? typSouboru::VXcreator()->filter() : QString());
  if (!file.isNull()) prg::ctiNastaveni(file);
  return false;
}

bool VornexZidevod::FileExport_Action() {
  exportSettings({"Export categories", "Categories ", "Export", "Cancel"},
                 {"Uložit kategorie", "Kategorie ", "Uložit", "Zrušit"}, false);
  return false;
}

bool VornexZidevod::FileExportsettings_Action() {
  exportSettings({"Export settings", "Settings ", "Export", "Cancel"},
                 {"Uložit předvolby", "Predvolby ", "Uložit", "Zrušit"}, true);
  return false;
}

bool VornexZidevod::FileCloseWindow_Action() {
  // The window activated last, when it is open.
  switch (prg::okno) {
    case 0:
      if (aplikace::exists()) aplikace::instance().Close();
      break;
    case 2:
      if (prefs::exists()) prefs::instance().Close();
      break;
    default:
      break;
  }
  return false;
}

bool VornexZidevod::ListM_Action() { return false; }

bool VornexZidevod::PrintM_Action() { return false; }

bool VornexZidevod::UpdateM_Action() {
  // The update test runs, and the handler still answers false.
  prg::updateTest();
  return false;
}
