#pragma once
// The category list prg::kategorie and the main window's 40 category buttons:
// button i shows entry i of the list; the buttons past the last entry are
// hidden. The list never holds more than 40 names.
#include <QString>

namespace prg {

// Number of category buttons, and so the most categories the list holds.
inline constexpr int kMaxKategorie = 40;

// Empties prg::kategorie, last entry first, yielding after each removal.
void smazKategorie();
// Recaptions the 40 buttons from prg::kategorie: button i shows entry i with
// its ampersands doubled and is shown; a button past the last entry gets an
// empty caption and is hidden. Enabled states stay as they are.
void nastavKnofliky();
// Disables (vypnout True) or enables the buttons 0 to the last entry of
// prg::kategorie; the buttons past it are left as they are.
void vypKnofliky(bool vypnout);
// The caption of a category name: every "&" doubled, so that the button
// shows it instead of taking it for a mnemonic.
QString ampDoKnofliku(const QString& text);
// Sorts prg::kategorie ascending with the shared name collator, keeping
// names that compare equal in their order. Every change of the list ends
// with this sort before the buttons are recaptioned.
void seradKategorie();

}  // namespace prg
