/*
 * Works out the body, page and footer extents of a PageGeometry and checks proposed page
 * dimensions for an error code. Each extent is computed in 64 bits and then clamped to Int32.
 */
#include "report/page_geometry.h"

#include "report/report_units.h"

namespace report {

namespace {
constexpr std::int32_t kSmallestPaperSide = 5;
constexpr std::int32_t kPageSizeInvalid = 302;
constexpr std::int32_t kMarginInvalid = 303;
}  // namespace

std::int32_t PageGeometry::maxHeight() const {
  // With paper height 1000, margins 50 and 50 and bands of 100 each, the body is 1000 - 50 - 100 -
  // 100 - 50 = 700.
  return clampToInt32(std::int64_t{paperHeight} - marginTop - headerHeight - footerHeight - marginBottom);
}

std::int32_t PageGeometry::maxWidth() const {
  return clampToInt32(std::int64_t{paperWidth} - marginLeft - marginRight);
}

std::int32_t PageGeometry::pageHeight() const {
  return clampToInt32(std::int64_t{paperHeight} - marginBottom - marginTop);
}

std::int32_t PageGeometry::pageWidth() const { return maxWidth(); }

std::int32_t PageGeometry::footerTop() const {
  return clampToInt32(std::int64_t{paperHeight} - marginBottom - footerHeight);
}

std::int32_t pageDimensionsCode(std::int32_t paperWidth, std::int32_t paperHeight, std::int32_t top,
                                std::int32_t bottom, std::int32_t left, std::int32_t right) {
  if (paperWidth < kSmallestPaperSide || paperHeight < kSmallestPaperSide) return kPageSizeInvalid;
  if (left < 0 || right < 0 || top < 0 || bottom < 0) return kMarginInvalid;
  // Margins that exactly fill the paper pass: width 100 with left 60 and right 40 sums to 100,
  // which is not above it, so 0 follows.
  if (std::int64_t{left} + right > paperWidth) return kMarginInvalid;
  if (std::int64_t{top} + bottom > paperHeight) return kMarginInvalid;
  return 0;
}

}  // namespace report
