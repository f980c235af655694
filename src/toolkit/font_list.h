#pragma once
// The class library's list of installed fonts (FontCount, Font). Besides the
// families the system has, the list reports the common names that documents
// ask for (Arial, Helvetica, Times New Roman, Courier New) when their
// metric-compatible Liberation counterpart is installed, and drawing with
// such a name uses that counterpart.
#include <QString>
#include <QStringList>

namespace toolkit {

// Number of installed font names, the metric-compatible names included.
int FontCount();
// The font name at index (0 to FontCount() - 1); empty outside that range.
QString Font(int index);
// The whole list, sorted without regard to letter case.
QStringList installedFonts();

// The list a set of installed families gives: the families plus every
// metric-compatible name whose counterpart is among them and which is not
// installed itself, sorted without regard to letter case, without duplicates.
QStringList withMetricAliases(const QStringList& families);

// The family that drawing with name uses: the Liberation counterpart for a
// metric-compatible name that is not installed itself, else name.
QString resolveFontFamily(const QString& name);

}  // namespace toolkit
