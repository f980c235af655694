// The report control's header and footer bands: picture places and zooms,
// reserved heights, scaled band pictures, and the drawing of both bands and
// of text blocks in them.
#include "report/duver_edizoz.h"

#include "report/band_layout.h"
#include "report/report_keywords.h"
#include "report/report_units.h"
#include "report/result_codes.h"
#include "report/band_text_record.h"
#include "toolkit/cooperative_thread.h"
#include "toolkit/system.h"

#include <algorithm>
#include <vector>

namespace report {

// Place is checked before block, and a refused argument changes neither zoom nor position. The
// zoom is read only by TRcreateReport when it scales the band pictures, while the position is read
// each time TRaddHeaderFooter draws them.
void DuverEdizoz::TRsetHeaderFooterImagePosZoom(const QString& place, const QString& block, double zoom) {
  if (!TRtestHFplaceOK(place)) return;
  if (!TRtestBlockOK(block)) return;
  const bool header = placeOf(place) == Place::Header;
  // A zoom above 1.0 is ignored; the place is set all the same.
  if (!(zoom > 1.0)) (header ? TRheaderZoom : TRfooterZoom) = zoom;
  (header ? TRheaderPos : TRfooterPos) = blockIndex(block);
  TRsetError(kNoError);
}

// Reserving is only possible before a report is created. A band keeps the larger of its height and
// the request, in pixels: with a header of 40, reserving 25 keeps 40 and reserving 60 makes it 60,
// so a smaller or negative request changes nothing.
void DuverEdizoz::TRreserveHeaderFooter(const QString& place, std::int32_t height) {
  if (TRcreated || TRfinished) {
    TRsetError(kMakeNoSense);
    return;
  }
  if (!TRtestHFplaceOK(place)) return;
  std::int32_t& band = placeOf(place) == Place::Header ? TRheaderHeight : TRfooterHeight;
  band = std::max(band, height);
  TRsetError(kNoError);
}

toolkit::PicturePtr DuverEdizoz::TRinternScaleImage(const toolkit::Picture& picture, std::int32_t height,
                                                    std::int32_t width) {
  // Null stands for no band picture: a side below one pixel, a null source, or a 32-bit picture
  // that cannot be allocated.
  if (height < 1 || width < 1 || picture.isNull()) return nullptr;
  auto scaled = std::make_shared<toolkit::Picture>(width, height, 32);
  if (scaled->isNull()) return nullptr;
  // The whole source is stretched into the new size, so width and height scale independently.
  scaled->Graphics().DrawPicture(picture, 0, 0, width, height, 0, 0, picture.Width(), picture.Height());
  return scaled;
}

// Draws the header picture, then the footer picture, then each special text in the order it was
// added, all on the current page; without a page it draws nothing.
void DuverEdizoz::TRaddHeaderFooter() {
  const toolkit::PicturePtr page = currentPage();
  if (!page) return;
  const PageGeometry g = geometry();
  toolkit::Graphics& graphics = page->Graphics();

  if (TRpageHeader) {
    const std::int32_t x = blockLeft(TRheaderPos, g, TRpageHeader->Width());
    // The picture is centred in its band below the top margin: with a band of 100 px, a picture of
    // 60 px and a margin of 50, y = 50 + 20 = 70. TRcreateReport makes the band at least as tall
    // as the picture, so the offset is not negative.
    const std::int32_t y =
        clampToInt32(std::int64_t{TRmarginTop} + centredOffset(TRheaderHeight, TRpageHeader->Height()));
    graphics.DrawPicture(*TRpageHeader, x, y);
  }
  if (TRpageFooter) {
    const std::int32_t x = blockLeft(TRfooterPos, g, TRpageFooter->Width());
    const std::int32_t y =
        clampToInt32(std::int64_t{g.footerTop()} + centredOffset(TRfooterHeight, TRpageFooter->Height()));
    graphics.DrawPicture(*TRpageFooter, x, y);
  }

  // A copy: the list may change while other threads run between the texts.
  const QStringList records = TRheaderFooterSpecialText;
  for (const QString& record : records) {
    // A record that does not hold ten fields is skipped silently. Its text is expanded for this
    // page, and TRwriteTextHeaderFooter then checks it again and records its own result.
    if (const auto t = parseSpecialTextRecord(record, recordSeparator(TRtab))) {
      TRwriteTextHeaderFooter(t->place, TRreplaceSpecialText(t->text), t->color, t->size, t->font, t->halign,
                              t->bold, t->underline, t->italic, t->block);
    }
    toolkit::yield();
  }
}

// Checks run in the order place, report in process, alignment, block, size and font, each stopping
// at its first refusal. A text that is drawn records no result.
void DuverEdizoz::TRwriteTextHeaderFooter(const QString& place, const QString& text, const toolkit::Color& color,
                                          std::int32_t size, const QString& font, const QString& halign,
                                          bool bold, bool underline, bool italic, const QString& block) {
  const Place band = placeOf(place);
  if (band == Place::None) {
    TRsetError(kMakeNoSense);
    return;
  }
  if (!TRtestInProcess()) return;
  const int align = hAlignIndex(halign);
  if (align < 0) {
    TRsetError(kAlignInvalid);
    return;
  }
  const int position = blockIndex(block);
  if (position < 0) {
    TRsetError(kCoordinateInvalid);
    return;
  }
  if (!TRtestFontSizeOK(size)) return;
  if (!TRinternFontAvailable(font)) {
    TRsetError(kFontInvalid);
    return;
  }

  const toolkit::PicturePtr page = currentPage();
  if (!page) return;
  const PageGeometry g = geometry();
  const std::int32_t bandHeight = band == Place::Header ? TRheaderHeight : TRfooterHeight;
  const std::int32_t bandTop = band == Place::Header ? TRmarginTop : g.footerTop();

  toolkit::Graphics& graphics = page->Graphics();
  graphics.TextSize = TRinternScaleFont(size);
  graphics.ForeColor = color;
  graphics.TextFont = font;
  graphics.Bold = bold;
  graphics.Underline = underline;
  graphics.Italic = italic;

  // Lines are split at the first character of the platform's line end.
  const QStringList lines = bandTextLines(text, toolkit::System::EndOfLine().at(0));
  std::vector<std::int32_t> heights;
  std::vector<std::int32_t> widths;
  std::int64_t total = 0;
  std::int32_t blockWidth = 0;
  for (const QString& line : lines) {
    // Each line's height is measured with TRpageWidth passed as the width, and its width is
    // truncated to Int32. blockWidth keeps the widest line, and total sums the heights in 64 bits.
    heights.push_back(graphics.StringHeight(line, TRpageWidth));
    widths.push_back(truncToInt32(graphics.StringWidth(line)));
    total += heights.back();
    blockWidth = std::max(blockWidth, widths.back());
    toolkit::yield();
  }
  // The whole block is placed by its widest line; each line is then shifted inside it by its
  // alignment.
  const std::int32_t x = blockLeft(position, g, blockWidth);

  // A block taller than its band is not drawn at all.
  if (bandHeight < total) return;

  // A line's own height is added to y before it is drawn: in a band of 100 with two lines of 30,
  // the offset is 20 and the lines are drawn at bandTop + 50 and bandTop + 80.
  std::int64_t y = centredOffset(bandHeight, total);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    y += heights[static_cast<size_t>(i)];
    // For example, center alignment in a block of 200 with a line of 150 gives an offset of 25.
    const std::int64_t left = std::int64_t{x} + lineOffset(align, blockWidth, widths[static_cast<size_t>(i)]);
    graphics.DrawString(lines.at(i), static_cast<double>(left), static_cast<double>(bandTop + y));
    toolkit::yield();
  }
}

}  // namespace report
