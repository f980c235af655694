// Report units and pixels, font points and pixels, and whole numbers from
// Doubles of any size.
#include "report/report_units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace report;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Lengths become pixels by flooring length/25.4*resolution for millimetres, or length*resolution
// for inches. 20 mm at 150 dpi is 118.11, giving 118, and -0.1 mm is -0.59, giving -1 rather than
// 0.
TEST(ReportUnits, UnitsToPixelsTakeTheFloor) {
  struct Case {
    double length;
    bool mm;
    std::int32_t resolution;
    std::int32_t pixels;
  };
  const Case cases[] = {
      {20, true, 150, 118},     {210, true, 150, 1240}, {297, true, 150, 1753}, {-0.1, true, 150, -1},
      {25.4, true, 96, 96},     {0, true, 150, 0},      {5, true, 72, 14},      {1, false, 150, 150},
      {0.5, false, 150, 75},    {-0.001, false, 150, -1}, {8.27, false, 300, 2481},
      // No resolution yet: no pixels.
      {210, true, 0, 0},
      // Doubles beyond the range saturate; NaN is nothing.
      {1e300, true, 150, kMax}, {-1e300, true, 150, kMin}, {kInf, false, 72, kMax}, {-kInf, false, 72, kMin},
      {kNaN, true, 150, 0},     {kNaN, false, 150, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(unitToPixels(c.length, c.mm, c.resolution), c.pixels)
        << c.length << (c.mm ? " mm" : " in") << " at " << c.resolution;
}

// A length is pixels/resolution, times 25.4 for millimetres. 40 pixels at 150 dpi is 6.7733 mm,
// and a resolution of 0 gives 0 instead of a division.
TEST(ReportUnits, PixelsToUnitsAreExact) {
  struct Case {
    std::int32_t pixels;
    bool mm;
    std::int32_t resolution;
    double length;
  };
  const Case cases[] = {
      {40, true, 150, 40 * 25.4 / 150}, {40, false, 150, 40.0 / 150}, {96, true, 96, 25.4},
      {150, false, 150, 1.0},           {-15, false, 150, -0.1},
      // Before a report has a resolution there is nothing to divide by.
      {40, true, 0, 0.0},               {40, false, 0, 0.0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(pixelsToUnit(c.pixels, c.mm, c.resolution), c.length);
  EXPECT_NEAR(pixelsToUnit(40, true, 150), 6.7733, 1e-4);
  EXPECT_NEAR(pixelsToUnit(40, false, 150), 0.26667, 1e-5);
}

TEST(ReportUnits, FontPointsRoundHalvesAwayFromZero) {
  struct Case {
    std::int32_t points;
    std::int32_t resolution;
    std::int32_t pixels;
  };
  const Case cases[] = {
      {6, 150, 13},  {8, 150, 17}, {9, 150, 19}, {10, 150, 21}, {12, 150, 25}, {16, 150, 33},
      {12, 72, 12},  {1, 36, 1},   {3, 36, 2},   {-1, 36, -1},  {0, 150, 0},
      // The product of points and resolution does not overflow.
      {1638, kMax, kMax},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pointsToPixels(c.points, c.resolution), c.pixels) << c.points << " pt at " << c.resolution;
}

TEST(ReportUnits, WholeNumbersFromDoublesSaturate) {
  struct Case {
    double value;
    std::int32_t trunc, floor, round;
  };
  const Case cases[] = {
      {2.5, 2, 2, 3},          {-2.5, -2, -3, -3},      {0.49, 0, 0, 0},
      {-0.1, 0, -1, 0},        {2147483647.9, kMax, kMax, kMax},
      {-2147483648.9, kMin, kMin, kMin}, {1e19, kMax, kMax, kMax},
      {kNaN, 0, 0, 0},         {kInf, kMax, kMax, kMax}, {-kInf, kMin, kMin, kMin},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(truncToInt32(c.value), c.trunc) << c.value;
    EXPECT_EQ(floorToInt32(c.value), c.floor) << c.value;
    EXPECT_EQ(roundToInt32(c.value), c.round) << c.value;
  }
  // 64-bit values just past either end clamp to that end.
  EXPECT_EQ(clampToInt32(std::int64_t{kMax} + 1), kMax);
  EXPECT_EQ(clampToInt32(std::int64_t{kMin} - 1), kMin);
  EXPECT_EQ(clampToInt32(-7), -7);
}

}  // namespace
