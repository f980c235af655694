#pragma once
// The geometry of a report page in pixels: the paper, its margins, the two
// bands and what lies between them. Sums and differences are taken in 64 bits
// and clamped to the Int32 range, so band heights or margins of any size
// cannot overflow; a body smaller than nothing stays negative, as the whole
// unit checks of the page can let through.
#include <cstdint>

namespace report {

struct PageGeometry {
  std::int32_t paperWidth = 0;
  std::int32_t paperHeight = 0;
  std::int32_t marginTop = 0;
  std::int32_t marginLeft = 0;
  std::int32_t marginRight = 0;
  std::int32_t marginBottom = 0;
  std::int32_t headerHeight = 0;
  std::int32_t footerHeight = 0;

  // The report body: between the bands and the side margins.
  std::int32_t maxHeight() const;
  std::int32_t maxWidth() const;
  // The page inside the margins.
  std::int32_t pageHeight() const;
  std::int32_t pageWidth() const;
  // Top edge of the footer band, which ends at the bottom margin.
  std::int32_t footerTop() const;
};

// The check of a page in whole report units, first failure first: a paper
// side below 5 gives 302; a negative margin (left, right, top, bottom), side
// margins wider than the paper or top and bottom margins higher than it give
// 303; an acceptable page gives 0.
std::int32_t pageDimensionsCode(std::int32_t paperWidth, std::int32_t paperHeight, std::int32_t top,
                                std::int32_t bottom, std::int32_t left, std::int32_t right);

// The largest paper side a page picture may have, in pixels.
inline constexpr std::int32_t kLargestPaperSide = 32767;

}  // namespace report
