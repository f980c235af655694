#pragma once
// Services of the class library's System object that the program relies on:
// the user's language, the localized-string look-up, the line end and the
// collator that every sort of names uses.
#include <QCollator>
#include <QHash>
#include <QString>

namespace toolkit::System {

// "cs" when the user-interface language of the system is Czech, else "en".
QString userLanguage();
// Forces the user's language (tests); an empty code restores the system's.
void setUserLanguage(const QString& code);

// Stores the localized values of one language, key by key.
void registerLocalization(const QString& language, const QHash<QString, QString>& values);
// The value stored for key in the localization of language (the user's own
// language when empty), else the default value.
QString GetLocalizedString(const QString& key, const QString& defaultValue, const QString& language);

// The platform's end of line.
inline QString EndOfLine() { return QStringLiteral("\n"); }

// Case-insensitive collator of the user's language (Czech rules for "cs",
// American English otherwise), never the process locale.
const QCollator& nameCollator();

}  // namespace toolkit::System
