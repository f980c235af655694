#pragma once
// The keywords of the report API: band places, position keywords of band
// pictures and text blocks, and horizontal alignments. They match without
// regard to the letter case of ASCII letters; any other character must match
// exactly, so no other script's case folding turns a word into a keyword.
#include <QLatin1String>
#include <QString>

namespace report {

// value equals the lower-case ASCII keyword, ignoring ASCII letter case.
bool keywordEquals(const QString& value, QLatin1String keyword);

enum class Place { None, Header, Footer };
// "header" or "footer".
Place placeOf(const QString& place);

// Position keywords as stored: 0 "lside", 1 "middle", 2 "rside"; -1 for
// anything else.
int blockIndex(const QString& block);
// Horizontal alignments: 0 "left", 1 "center", 2 "right"; -1 otherwise.
int hAlignIndex(const QString& halign);

}  // namespace report
