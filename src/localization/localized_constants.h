#pragma once
// The localized constants of the module: values that depend on the user's
// language. Each takes a language code; the empty text stands for the
// user's own language.
#include <QString>

namespace prg {

QString LANGUAGE(const QString& language = QString());
QString menuSoubor(const QString& language = QString());
QString menuNapoveda(const QString& language = QString());
QString lANO(const QString& language = QString());
QString lNe(const QString& language = QString());

// True when the language code is lang, ignoring letter case.
bool isLanguage(const QString& lang);

}  // namespace prg
