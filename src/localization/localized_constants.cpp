/*
 * Each localized constant looks up its key in the class library's localization table, passing its
 * English text as the default. The Czech table is registered first.
 */
#include "localization/localized_constants.h"

#include "localization/czech_localization.h"
#include "toolkit/system.h"

namespace prg {

namespace {
QString lookUp(const char* key, const char* englishDefault, const QString& language) {
  // Registering on every look-up means no constant can be read before the Czech table is known;
  // every call after the first does nothing.
  localization::registerLocalizations();
  return toolkit::System::GetLocalizedString(QString::fromLatin1(key), QString::fromUtf8(englishDefault),
                                             language);
}
}  // namespace

QString LANGUAGE(const QString& language) { return lookUp("prg.LANGUAGE", "en", language); }
QString menuSoubor(const QString& language) { return lookUp("prg.menuSoubor", "File", language); }
QString menuNapoveda(const QString& language) { return lookUp("prg.menuNapoveda", "Help", language); }
QString lANO(const QString& language) { return lookUp("prg.lANO", "Yes", language); }
QString lNe(const QString& language) { return lookUp("prg.lNe", "No", language); }

// LANGUAGE is called with the empty code here, so this compares the user's own language.
bool isLanguage(const QString& lang) { return LANGUAGE().compare(lang, Qt::CaseInsensitive) == 0; }

}  // namespace prg
