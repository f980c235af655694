#include "app/script_bridges.h"

#include "toolkit/scripts.h"

#include <QDesktopServices>
#include <QUrl>

namespace prg {

namespace {
constexpr int kOpenUrl = 168;

void registerIfMissing(int number, toolkit::Script script) {
  if (!toolkit::hasScript(number)) toolkit::registerScript(number, std::move(script));
}
}  // namespace

void registerDefaultScripts() {
  registerIfMissing(kOpenUrl, [](const QVariantList& p) {
    if (!p.isEmpty()) QDesktopServices::openUrl(QUrl(p.first().toString()));
  });
}

void OtevriSafari(const QString& url) {
  registerDefaultScripts();
  toolkit::runScript(kOpenUrl, {url});
}

}  // namespace prg
