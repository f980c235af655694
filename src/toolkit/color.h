#pragma once
// The class library's Color: red, green and blue from 0 to 255 and an alpha
// that counts transparency the class library's way (0 opaque, 255 fully
// transparent). Colours travel in Variants (cell settings of the report), so
// the type is registered with Qt's meta-type system.
#include <QColor>
#include <QMetaType>

#include <algorithm>
#include <cstdint>

namespace toolkit {

struct Color {
  int Red = 0;
  int Green = 0;
  int Blue = 0;
  int Alpha = 0;  // 0 opaque .. 255 transparent

  constexpr Color() = default;
  constexpr Color(int red, int green, int blue, int alpha = 0)
      : Red(clamp(red)), Green(clamp(green)), Blue(clamp(blue)), Alpha(clamp(alpha)) {}

  // A colour written as the class library's literal &hRRGGBB.
  static constexpr Color fromRGB(std::uint32_t rrggbb) {
    return Color(static_cast<int>((rrggbb >> 16) & 0xFF), static_cast<int>((rrggbb >> 8) & 0xFF),
                 static_cast<int>(rrggbb & 0xFF));
  }
  static Color fromQColor(const QColor& c) { return Color(c.red(), c.green(), c.blue(), 255 - c.alpha()); }

  QColor toQColor() const { return QColor(Red, Green, Blue, 255 - Alpha); }
  // The three components packed as 0xRRGGBB (alpha left out).
  constexpr std::uint32_t rgbValue() const {
    return (static_cast<std::uint32_t>(Red) << 16) | (static_cast<std::uint32_t>(Green) << 8) |
           static_cast<std::uint32_t>(Blue);
  }

  friend constexpr bool operator==(const Color&, const Color&) = default;

 private:
  static constexpr int clamp(int v) { return std::clamp(v, 0, 255); }
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};

}  // namespace toolkit

Q_DECLARE_METATYPE(toolkit::Color)
