/*
 * Places the blocks and lines of a report band: the left edge of a block on the page, the offset
 * of a line within its block, vertical centring, and splitting a band's text into lines.
 */
#include "report/band_layout.h"

#include "report/report_units.h"

namespace report {

std::int32_t blockLeft(int position, const PageGeometry& page, std::int32_t width) {
  switch (position) {
    case 0:
      return page.marginLeft;
    case 1:
      // For example, marginLeft 50, pageWidth() 500 and width 200 give 50 + 150 = 200.
      return truncToInt32(page.marginLeft + (static_cast<double>(page.pageWidth()) - width) / 2.0);
    default:
      // Any position other than 0 or 1 aligns right, computed in 64 bits. For example, paper 600,
      // right margin 50 and width 200 give 350.
      return clampToInt32(std::int64_t{page.paperWidth} - page.marginRight - width);
  }
}

std::int32_t lineOffset(int halign, std::int32_t blockWidth, std::int32_t lineWidth) {
  switch (halign) {
    case 0:
      return 0;
    case 1:
      // A block of 300 and a line of 100 give 100 when centred and 200 when aligned right; a line
      // wider than its block gives a negative offset.
      return truncToInt32((static_cast<double>(blockWidth) - lineWidth) / 2.0);
    default:
      return clampToInt32(std::int64_t{blockWidth} - lineWidth);
  }
}

std::int32_t centredOffset(std::int64_t bandHeight, std::int64_t itemHeight) {
  // A band of 40 and an item of 10 give 15; an item taller than the band gives a negative offset.
  return truncToInt32(static_cast<double>(bandHeight - itemHeight) / 2.0);
}

QStringList bandTextLines(const QString& text, QChar lineEnd) {
  QStringList lines;
  qsizetype start = 0;
  // "a|b|" with "|" gives "a" and "b" with no empty last line, "a||b" keeps the empty middle line,
  // and empty text gives no lines.
  while (start < text.size()) {
    const qsizetype end = text.indexOf(lineEnd, start);
    if (end < 0) {
      lines << text.mid(start);
      break;
    }
    lines << text.mid(start, end - start);
    start = end + 1;
  }
  return lines;
}

}  // namespace report
