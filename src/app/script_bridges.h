#pragma once
// Bridges to the application's compiled scripts.
#include <QString>

namespace prg {

// Opens the URL in the web browser (script 168).
void OtevriSafari(const QString& url);

// Registers the program's own scripts under their numbers, leaving alone
// any number that already has one (tests register theirs first).
void registerDefaultScripts();

}  // namespace prg
