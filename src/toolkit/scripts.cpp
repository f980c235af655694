/*
 * Keeps every script in one process-wide hash keyed by number; registering again under a number
 * replaces the earlier script.
 */
#include "toolkit/scripts.h"

#include <QHash>

namespace toolkit {

namespace {
// Function-local static, built on first use.
QHash<int, Script>& registry() {
  static QHash<int, Script> scripts;
  return scripts;
}
}  // namespace

void registerScript(int number, Script script) { registry().insert(number, std::move(script)); }

bool hasScript(int number) { return registry().contains(number); }

void clearScripts() { registry().clear(); }

bool runScript(int number, const QVariantList& parameters) {
  auto it = registry().constFind(number);
  // An empty std::function counts as not registered, so it is never called.
  if (it == registry().constEnd() || !*it) return false;
  (*it)(parameters);
  return true;
}

}  // namespace toolkit
