#pragma once
// The application's compiled scripts, run by number with their parameters
// in order (32-bit integers as integer parameters, everything else as text).
// Each script is a C++ function registered under its number; tests register
// their own in place of the real ones.
#include <QVariant>
#include <QVariantList>

#include <functional>

namespace toolkit {

using Script = std::function<void(const QVariantList& parameters)>;

void registerScript(int number, Script script);
bool hasScript(int number);
// Forgets every registered script (tests).
void clearScripts();
// Runs the script of that number; answers false when none is registered.
bool runScript(int number, const QVariantList& parameters);

}  // namespace toolkit
