#pragma once
// Report lengths: millimetres or inches as Doubles outside, Int32 pixels at
// the report's resolution inside. Doubles from callers can be anything (huge,
// infinite, NaN), so every conversion to Int32 saturates: NaN gives 0 and a
// value beyond the Int32 range gives the nearest end of it.
#include <cstdint>

namespace report {

// The whole number toward zero, saturated to the Int32 range (NaN gives 0).
std::int32_t truncToInt32(double value);
// The next whole number toward minus infinity, saturated likewise.
std::int32_t floorToInt32(double value);
// The nearest whole number with halves away from zero, saturated likewise.
std::int32_t roundToInt32(double value);
// A 64-bit result clamped to the Int32 range.
std::int32_t clampToInt32(std::int64_t value);

// Report units to pixels: Floor(mm / 25.4 x resolution) or
// Floor(inches x resolution).
std::int32_t unitToPixels(double length, bool unitMM, std::int32_t resolution);
// Pixels to report units: px x 25.4 / resolution or px / resolution; 0 while
// there is no resolution yet (0 or less).
double pixelsToUnit(std::int32_t pixels, bool unitMM, std::int32_t resolution);
// Font points to pixels: points x resolution / 72, halves away from zero.
std::int32_t pointsToPixels(std::int32_t points, std::int32_t resolution);

}  // namespace report
