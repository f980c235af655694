/*
 * Holds process-wide language state: an optional forced code, localization tables keyed by
 * lower-case language, and two collators built on first use. userLanguage answers the forced code
 * when set, else maps the system's first UI language to "cs" or "en". Both GetLocalizedString and
 * nameCollator go through userLanguage.
 */
#include "toolkit/system.h"

#include <QLocale>

namespace toolkit::System {

namespace {
QString& forcedLanguage() {
  static QString code;
  return code;
}

QHash<QString, QHash<QString, QString>>& localizations() {
  static QHash<QString, QHash<QString, QString>> table;
  return table;
}
}  // namespace

QString userLanguage() {
  // A forced code is answered as set (lower-cased), even when it is neither "cs" nor "en".
  if (!forcedLanguage().isEmpty()) return forcedLanguage();
  const QStringList ui = QLocale::system().uiLanguages();
  if (!ui.isEmpty()) {
    // Only the first preferred language counts; "cs-CZ" gives "cs", while "csb" matches none of
    // the three tests and gives "en".
    const QString first = ui.first().toLower();
    if (first == QLatin1String("cs") || first.startsWith(QLatin1String("cs-")) ||
        first.startsWith(QLatin1String("cs_")))
      return QStringLiteral("cs");
  }
  return QStringLiteral("en");
}

void setUserLanguage(const QString& code) { forcedLanguage() = code.toLower(); }

void registerLocalization(const QString& language, const QHash<QString, QString>& values) {
  // Replaces the whole table of that language, not key by key.
  localizations()[language.toLower()] = values;
}

QString GetLocalizedString(const QString& key, const QString& defaultValue, const QString& language) {
  // The language is lower-cased to match registerLocalization; keys are matched exactly.
  const QString lang = language.isEmpty() ? userLanguage() : language.toLower();
  const auto table = localizations().constFind(lang);
  if (table == localizations().constEnd()) return defaultValue;
  return table->value(key, defaultValue);
}

const QCollator& nameCollator() {
  // Both collators are built once; the choice between them is made on every call, so changing the
  // language changes the reference returned.
  static QCollator czech = [] {
    QCollator c{QLocale(QStringLiteral("cs_CZ"))};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
  }();
  static QCollator english = [] {
    QCollator c{QLocale(QStringLiteral("en_US"))};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
  }();
  return userLanguage() == QLatin1String("cs") ? czech : english;
}

}  // namespace toolkit::System
