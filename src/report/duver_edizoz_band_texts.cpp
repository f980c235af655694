// The report control's special texts: header and footer texts stored once
// and drawn on every page, with their placeholders expanded for that page.
#include "report/duver_edizoz.h"

#include "report/placeholders.h"
#include "report/band_text_record.h"
#include "toolkit/cooperative_thread.h"

namespace report {

// Checks place, font, size, alignment and block in that order and stops at the first refusal,
// whose code stays recorded. An accepted text is appended without recording a result, so the
// previous code stands. The text is stored unexpanded, and TRaddHeaderFooter fills in its
// placeholders for each page.
void DuverEdizoz::TRaddHeaderFooterSpecialText(const QString& place, const QString& text,
                                               const toolkit::Color& color, std::int32_t size, const QString& font,
                                               const QString& halign, bool bold, bool underline, bool italic,
                                               const QString& block) {
  if (!TRtestHFplaceOK(place)) return;
  if (!TRtestFontExists(font)) return;
  if (!TRtestFontSizeOK(size)) return;
  if (!TRtestHAlignmentOK(halign)) return;
  if (!TRtestBlockOK(block)) return;
  SpecialText t{place, text, color, size, font, halign, bold, underline, italic, block};
  // recordSeparator falls back to a tab before Trinit has run, the same separator
  // TRaddHeaderFooter parses with.
  TRheaderFooterSpecialText << buildSpecialTextRecord(t, recordSeparator(TRtab));
}

QString DuverEdizoz::TRrepeatString(const QString& text, std::int32_t count) {
  return repeatString(text, count, [] { toolkit::yield(); });
}

void DuverEdizoz::TRremoveAllHeaderFooterSpecialText() { TRheaderFooterSpecialText.clear(); }

// The page number passed is TRcurrentPageID + 1 because page IDs count from 0; before any
// TRcreateReport the moment is a default Date.
QString DuverEdizoz::TRreplaceSpecialText(const QString& text) {
  const toolkit::Date moment = TRspecialDateTime ? *TRspecialDateTime : toolkit::Date();
  return expandPlaceholders(text, moment, TRcurrentPageID + 1, [] { toolkit::yield(); });
}

}  // namespace report
