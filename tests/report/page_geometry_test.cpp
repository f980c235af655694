// Page geometry from paper, margins and bands, and the whole-unit check of a
// page.
#include "report/page_geometry.h"

#include "report/report_units.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace report;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// A page from its sizes in report units, converted as a report converts them.
PageGeometry page(double width, double height, double top, double left, double right, double bottom, bool mm,
                  std::int32_t resolution, std::int32_t header = 0, std::int32_t footer = 0) {
  PageGeometry g;
  g.paperWidth = unitToPixels(width, mm, resolution);
  g.paperHeight = unitToPixels(height, mm, resolution);
  g.marginTop = unitToPixels(top, mm, resolution);
  g.marginLeft = unitToPixels(left, mm, resolution);
  g.marginRight = unitToPixels(right, mm, resolution);
  g.marginBottom = unitToPixels(bottom, mm, resolution);
  g.headerHeight = header;
  g.footerHeight = footer;
  return g;
}

TEST(PageGeometry, BodyAndPageFromPaperMarginsBandsAndResolution) {
  struct Case {
    PageGeometry g;
    std::int32_t paperW, paperH, maxW, maxH, pageW, pageH, footerTop;
  };
  const Case cases[] = {
      // A4 at 150 dpi with 20 mm margins.
      {page(210, 297, 20, 20, 20, 20, true, 150), 1240, 1753, 1004, 1517, 1004, 1517, 1635},
      // The same with a 64-pixel header and a 50-pixel footer.
      {page(210, 297, 20, 20, 20, 20, true, 150, 64, 50), 1240, 1753, 1004, 1403, 1004, 1517, 1585},
      // Letter in inches at 72 dpi with 1-inch margins.
      {page(8.5, 11, 1, 1, 1, 1, false, 72), 612, 792, 468, 648, 468, 648, 720},
      // 25.4 mm at 96 dpi is 96 pixels.
      {page(25.4, 25.4, 0, 0, 0, 0, true, 96), 96, 96, 96, 96, 96, 96, 96},
      // Bands that fill the page leave a body of nothing or less.
      {page(100, 100, 10, 10, 10, 10, true, 254, 500, 400), 1000, 1000, 800, -100, 800, 800, 500},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.g.paperWidth, c.paperW);
    EXPECT_EQ(c.g.paperHeight, c.paperH);
    EXPECT_EQ(c.g.maxWidth(), c.maxW);
    EXPECT_EQ(c.g.maxHeight(), c.maxH);
    EXPECT_EQ(c.g.pageWidth(), c.pageW);
    EXPECT_EQ(c.g.pageHeight(), c.pageH);
    EXPECT_EQ(c.g.footerTop(), c.footerTop);
  }
}

TEST(PageGeometry, NegativeBodyThatTheWholeUnitCheckLetsThrough) {
  // 40.9 x 40.9 mm with margins of 20.9: in whole millimetres 40 and 20 + 20,
  // which the check accepts; in pixels the margins are wider than the paper.
  EXPECT_EQ(pageDimensionsCode(40, 40, 20, 20, 20, 20), 0);
  const PageGeometry g = page(40.9, 40.9, 20.9, 20.9, 20.9, 20.9, true, 150);
  EXPECT_EQ(g.paperWidth, 241);
  EXPECT_EQ(g.marginLeft, 123);
  EXPECT_EQ(g.maxWidth(), -5);
  EXPECT_EQ(g.pageWidth(), -5);
  EXPECT_EQ(g.pageHeight(), -5);
  EXPECT_EQ(g.maxHeight(), -5);
}

TEST(PageGeometry, SumsCannotOverflow) {
  PageGeometry g;
  g.paperWidth = 1000;
  g.paperHeight = 1000;
  g.headerHeight = kMax;
  g.footerHeight = kMax;
  EXPECT_EQ(g.maxHeight(), kMin);
  EXPECT_EQ(g.footerTop(), 1000 - kMax);
  g.marginBottom = kMax;
  EXPECT_EQ(g.footerTop(), kMin);
  g.marginLeft = kMax;
  g.marginRight = kMax;
  EXPECT_EQ(g.maxWidth(), kMin);
  g.paperWidth = kMax;
  g.marginLeft = kMin;
  g.marginRight = 0;
  EXPECT_EQ(g.maxWidth(), kMax);
}

TEST(PageGeometry, WholeUnitCheckOfThePage) {
  struct Case {
    std::int32_t width, height, top, bottom, left, right;
    std::int32_t code;
  };
  const Case cases[] = {
      {5, 5, 0, 0, 0, 0, 0},          {210, 297, 20, 20, 20, 20, 0},
      {4, 297, 0, 0, 0, 0, 302},      {210, 4, 0, 0, 0, 0, 302},
      {4, 4, -1, -1, -1, -1, 302},  // the paper comes first
      {210, 297, 0, 0, -1, 0, 303},   {210, 297, 0, 0, 0, -1, 303},
      {210, 297, -1, 0, 0, 0, 303},   {210, 297, 0, -1, 0, 0, 303},
      {40, 100, 0, 0, 20, 20, 0},     {40, 100, 0, 0, 21, 20, 303},
      {100, 40, 20, 20, 0, 0, 0},     {100, 40, 21, 20, 0, 0, 303},
      {kMax, kMax, kMax, kMax, kMax, kMax, 303},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pageDimensionsCode(c.width, c.height, c.top, c.bottom, c.left, c.right), c.code)
        << c.width << "x" << c.height << " t" << c.top << " b" << c.bottom << " l" << c.left << " r" << c.right;
}

}  // namespace
