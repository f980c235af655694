// The report control's result codes, its font look-up and its argument
// validators.
#include "report/duver_edizoz.h"

#include "report/page_geometry.h"
#include "report/report_keywords.h"
#include "report/result_codes.h"
#include "toolkit/cooperative_thread.h"
#include "toolkit/font_list.h"

namespace report {

namespace {
// Sizes are in points, and both ends of the range are accepted.
constexpr std::int32_t kSmallestFontSize = 1;
constexpr std::int32_t kLargestFontSize = 1638;
constexpr std::int32_t kSmallestResolution = 72;
// A width of 10 is refused and 11 is accepted.
constexpr std::int32_t kNarrowestLine = 10;  // a line must be wider than this
}  // namespace

// With a table, a code missing from it gets unknownResultMessage().
void DuverEdizoz::TRsetError(std::int32_t code) {
  TRerrorCode = code;
  // Before the table exists (no Trinit yet) the messages come from the same
  // fixed list the table is built from.
  const QString key = QString::number(code);
  TRerrorDesc = TRerrorCodes ? TRerrorCodes->Text(key, unknownResultMessage()) : resultMessage(code);
}

// Builds the table from resultMessages(), keyed by the code as decimal text, which is the key
// TRsetError looks up.
void DuverEdizoz::TRconfigErrorCodes() {
  if (TRerrorCodes)
    TRerrorCodes->Clear();
  else
    TRerrorCodes = std::make_shared<toolkit::Dictionary>();
  for (const auto& [code, message] : resultMessages()) TRerrorCodes->SetValue(QString::number(code), message);
}

bool DuverEdizoz::TRinternFontAvailable(const QString& name) {
  if (name.isEmpty()) return false;
  // The count is read again before every step: the list may change while
  // other threads run.
  for (int i = 0; i < toolkit::FontCount(); ++i) {
    // The match ignores case, so "arial" matches "Arial"; an empty name is refused before the
    // loop.
    if (toolkit::Font(i).compare(name, Qt::CaseInsensitive) == 0) return true;
    toolkit::yield();
  }
  return false;
}

bool DuverEdizoz::TRtestHAlignmentOK(const QString& halign) {
  if (hAlignIndex(halign) >= 0) return true;
  TRsetError(kAlignInvalid);
  return false;
}

bool DuverEdizoz::TRtestBlockOK(const QString& block) {
  if (blockIndex(block) >= 0) return true;
  TRsetError(kAlignInvalid);
  return false;
}

bool DuverEdizoz::TRtestHFplaceOK(const QString& place) {
  if (placeOf(place) != Place::None) return true;
  TRsetError(kMakeNoSense);
  return false;
}

bool DuverEdizoz::TRtestFontSizeOK(std::int32_t size) {
  if (size >= kSmallestFontSize && size <= kLargestFontSize) return true;
  TRsetError(kFontInvalid);
  return false;
}

bool DuverEdizoz::TRtestFontExists(const QString& name) {
  if (TRinternFontAvailable(name)) return true;
  TRsetError(kFontInvalid);
  return false;
}

bool DuverEdizoz::TRtestLineMaxWidthOk(std::int32_t width) {
  if (width > kNarrowestLine) return true;
  TRsetError(kWidthTooSmall);
  return false;
}

bool DuverEdizoz::TRtestHeightOk(std::int32_t height) {
  // Heights from 1 up to one less than TRmaxHeight pass; while TRmaxHeight is still 0, nothing
  // passes.
  if (height >= 1 && height < TRmaxHeight) return true;
  TRsetError(kHeightInvalid);
  return false;
}

bool DuverEdizoz::TRtestWidthOK(std::int32_t width) {
  if (width >= 1 && width < TRmaxWidth) return true;
  TRsetError(kWidthInvalid);
  return false;
}

bool DuverEdizoz::TRtestResolutionOK(std::int32_t resolution) {
  if (resolution >= kSmallestResolution) return true;
  TRsetError(kResolutionInvalid);
  return false;
}

bool DuverEdizoz::TRtestPageDimensionsOK(std::int32_t paperWidth, std::int32_t paperHeight, std::int32_t top,
                                         std::int32_t bottom, std::int32_t left, std::int32_t right) {
  const std::int32_t code = pageDimensionsCode(paperWidth, paperHeight, top, bottom, left, right);
  // pageDimensionsCode gives 0 to accept and otherwise the code that is recorded.
  if (code == 0) return true;
  TRsetError(code);
  return false;
}

namespace {
// Both ends are inclusive, so a point exactly on the right or bottom edge passes.
bool within(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  return x >= 0 && y >= 0 && x <= width && y <= height;
}
}  // namespace

// Measured against the page inside the margins (TRpageWidth, TRpageHeight), whereas
// TRtestPositionsOK measures against the body size; both convert the lengths to pixels first.
bool DuverEdizoz::TRtestMaxPositionsOK(double x, double y) {
  if (within(TRunit2px(x), TRunit2px(y), TRpageWidth, TRpageHeight)) return true;
  TRsetError(kCoordinateInvalid);
  return false;
}

bool DuverEdizoz::TRtestPositionsOK(double x, double y) {
  if (within(TRunit2px(x), TRunit2px(y), TRmaxWidth, TRmaxHeight)) return true;
  TRsetError(kCoordinateInvalid);
  return false;
}

}  // namespace report
