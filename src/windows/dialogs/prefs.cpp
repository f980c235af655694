/*
 * Builds the single preferences window, reached through windowInstance, with a reset button and a
 * symlinks check box at fixed places; activating it sets prg::okno to 2.
 */
#include "windows/dialogs/prefs.h"

#include "app/prg.h"
#include "toolkit/window_instance.h"

prefs& prefs::instance() { return toolkit::windowInstance<prefs>(); }
bool prefs::exists() { return toolkit::windowExists<prefs>(); }

prefs::prefs() {
  setWindowTitle(QStringLiteral("Preferences"));
  setContentSize(520, 360);
  reset = new toolkit::BevelButton();
  reset->setText(QStringLiteral("Restore AppStore defaults"));
  // Locked left and top, both controls keep their place when the window resizes.
  addControl(reset, QStringLiteral("reset"), QRect(20, 320, 200, 20), toolkit::LockLeft | toolkit::LockTop);
  saver = new QCheckBox();
  saver->setText(QStringLiteral("Symlinks"));
  addControl(saver, QStringLiteral("saver"), QRect(240, 320, 120, 20), toolkit::LockLeft | toolkit::LockTop);
}

// aplikace sets the same prg::okno to 0 when it is activated.
void prefs::Event_Activate() { prg::okno = 2; }
