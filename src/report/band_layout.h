#pragma once
// Where things go in the header and footer bands: the left edge of a band
// picture or text block by its position keyword, the offset of a line inside
// a text block by its alignment, vertical centring, and the lines of a band
// text. Halves are made whole toward zero, as the bands are laid out.
#include "report/page_geometry.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace report {

// Left edge of an item of width w: 0 "lside" at the left margin, 1 "middle"
// centred in the page inside the margins, anything else "rside" ending at the
// right margin.
std::int32_t blockLeft(int position, const PageGeometry& page, std::int32_t width);
// Offset of a line of width w in a block of width B: 0 "left", 1 "center",
// anything else "right".
std::int32_t lineOffset(int halign, std::int32_t blockWidth, std::int32_t lineWidth);
// Offset that centres an item of the given height in a band of that height.
std::int32_t centredOffset(std::int64_t bandHeight, std::int64_t itemHeight);
// The lines of a band text: split at each line end, a line end at the very
// end adding no empty line; an empty text has no lines.
QStringList bandTextLines(const QString& text, QChar lineEnd);

}  // namespace report
