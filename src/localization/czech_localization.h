#pragma once
// The values of the localized constants in the Czech localization.
#include <QHash>
#include <QString>

namespace localization {

const QHash<QString, QString>& czechConstants();
// Registers the localizations with the class library's look-up (once).
void registerLocalizations();

}  // namespace localization
