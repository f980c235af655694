/*
 * Holds the Czech values of the localized constants in a table built on first use, and hands that
 * table to the class library's look-up once per run.
 */
#include "localization/czech_localization.h"

#include "toolkit/system.h"

namespace localization {

const QHash<QString, QString>& czechConstants() {
  static const QHash<QString, QString> table{
      {QStringLiteral("prg.LANGUAGE"), QStringLiteral("cs")},
      {QStringLiteral("prg.menuSoubor"), QStringLiteral("Soubor")},
      {QStringLiteral("prg.menuNapoveda"), QStringLiteral("Nápověda")},
      {QStringLiteral("prg.lANO"), QStringLiteral("Ano")},
      {QStringLiteral("prg.lNe"), QStringLiteral("Ne")},
  };
  return table;
}

void registerLocalizations() {
  // A function-local static runs its initializer only once, so every call after the first does
  // nothing; the cast to void only marks the flag as used.
  static const bool done = [] {
    toolkit::System::registerLocalization(QStringLiteral("cs"), czechConstants());
    return true;
  }();
  (void)done;
}

}  // namespace localization
