/*
 * Wraps a QImage held in premultiplied ARGB32 together with a Graphics bound to that image, and
 * converts resolution between dots per inch and Qt's dots per metre. Both constructors settle the
 * format and a 72 dpi default before any drawing happens. The resolution setter does nothing on an
 * empty image.
 */
#include "toolkit/picture.h"

#include <QtMath>

#include <algorithm>
#include <climits>
#include <cmath>

namespace toolkit {

namespace {
constexpr double kMetresPerInch = 0.0254;
constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
}  // namespace

Picture::Picture(int width, int height, int /*depth*/)
    : image_(width > 0 && height > 0 ? QImage(width, height, kFormat) : QImage()), graphics_(&image_) {
  if (!image_.isNull()) image_.fill(Qt::white);
  // On an empty picture this call returns early, so the picture keeps Qt's default dots per metre.
  setResolution(72);
}

Picture::Picture(const QImage& image) : image_(image.convertToFormat(kFormat)), graphics_(&image_) {
  // Keeps the source's own resolution when it has one in both directions; otherwise falls back to
  // 72 dpi.
  if (image.dotsPerMeterX() <= 0 || image.dotsPerMeterY() <= 0) setResolution(72);
}

// Worked example: 2835 dots per metre times 0.0254 gives 72.009, which rounds to 72.
int Picture::HorizontalResolution() const { return qRound(image_.dotsPerMeterX() * kMetresPerInch); }

int Picture::VerticalResolution() const { return qRound(image_.dotsPerMeterY() * kMetresPerInch); }

void Picture::setResolution(int dotsPerInch) {
  if (image_.isNull() || dotsPerInch <= 0) return;
  // Clamps to INT_MAX before converting, so a huge dpi cannot overflow int; 72 dpi gives 72 /
  // 0.0254 = 2834.6, which rounds to 2835.
  const double exact = std::min(dotsPerInch / kMetresPerInch, static_cast<double>(INT_MAX));
  const int perMetre = static_cast<int>(std::lround(exact));
  image_.setDotsPerMeterX(perMetre);
  image_.setDotsPerMeterY(perMetre);
}

}  // namespace toolkit
