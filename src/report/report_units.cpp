/*
 * Converts between report units and pixels and rounds Doubles to Int32 in three ways. Each way
 * goes through saturate, which clamps before it casts.
 */
#include "report/report_units.h"

#include <cmath>
#include <limits>

namespace report {

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kPointsPerInch = 72.0;

// NaN and out-of-range doubles are handled before the cast, because converting them to Int32
// directly is undefined. Infinities end up at the range ends.
std::int32_t saturate(double whole) {
  if (std::isnan(whole)) return 0;
  if (whole >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::max();
  if (whole <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(whole);
}

}  // namespace

std::int32_t truncToInt32(double value) { return saturate(std::trunc(value)); }

std::int32_t floorToInt32(double value) { return saturate(std::floor(value)); }

std::int32_t roundToInt32(double value) { return saturate(std::round(value)); }

std::int32_t clampToInt32(std::int64_t value) {
  if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

std::int32_t unitToPixels(double length, bool unitMM, std::int32_t resolution) {
  // 10 mm at 96 pixels per inch gives 10 / 25.4 x 96 = 37.8, floored to 37. -0.25 inches at 2
  // gives -0.5, floored to -1.
  const double exact = unitMM ? length / kMillimetresPerInch * resolution : length * resolution;
  return floorToInt32(exact);
}

double pixelsToUnit(std::int32_t pixels, bool unitMM, std::int32_t resolution) {
  if (resolution <= 0) return 0.0;
  return unitMM ? pixels * kMillimetresPerInch / resolution : static_cast<double>(pixels) / resolution;
}

std::int32_t pointsToPixels(std::int32_t points, std::int32_t resolution) {
  // The product is formed in 64 bits first: 10 points at 96 gives 960 / 72 = 13.3, rounded to 13.
  const double product = static_cast<double>(static_cast<std::int64_t>(points) * resolution);
  return roundToInt32(product / kPointsPerInch);
}

}  // namespace report
