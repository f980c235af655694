/*
 * Graphics draws either onto a QImage, opening a new QPainter for each call, or through a caller's
 * QPainter, saving and restoring its state around each call. Text calls build their font from the
 * text fields through font(), which also maps metric-compatible names. Lines and rectangles are
 * not stroked: they are filled as pen-sized rectangles in ForeColor. Pixel reads only from an
 * image.
 */
#include "toolkit/graphics.h"

#include "toolkit/font_list.h"
#include "toolkit/picture.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace toolkit {

namespace {

// Used whenever TextSize is not finite or not positive.
constexpr int kDefaultTextSize = 12;
// FreeType sizes stop at 16 bits; nothing larger can be drawn anyway.
constexpr double kLargestTextSize = 65535;

// Clips the segment to the rectangle [left, right] x [top, bottom]
// (Liang-Barsky); false when nothing of it lies inside.
bool clipSegment(double& x1, double& y1, double& x2, double& y2, double left, double top, double right,
                 double bottom) {
  // The segment is x1 + t*dx for t from 0 to 1. Each of the four edges either raises the entry
  // parameter t0 or lowers the exit parameter t1.
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  double t0 = 0.0;
  double t1 = 1.0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - left, right - x1, y1 - top, bottom - y1};
  for (int i = 0; i < 4; ++i) {
    // The segment is parallel to this edge, so it is either wholly outside it (q < 0) or places no
    // limit.
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    // For example, clipping (-10,5)-(10,5) to [0,20]x[0,20]: the left edge gives t = -10/-20 =
    // 0.5, so t0 = 0.5; the right edge gives 1.5, so t1 stays 1; the result is (0,5)-(10,5).
    const double t = q[i] / p[i];
    if (p[i] < 0.0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
  }
  // The start point is saved because x1 and y1 are overwritten before the end point is computed
  // from them.
  const double ox = x1;
  const double oy = y1;
  x1 = ox + t0 * dx;
  y1 = oy + t0 * dy;
  x2 = ox + t1 * dx;
  y2 = oy + t1 * dy;
  return true;
}

}  // namespace

Graphics::Graphics(QImage* image) : image_(image) {}

Graphics::Graphics(QPainter* painter) : painter_(painter) {}

QPaintDevice* Graphics::device() const {
  // With no painter and a null or missing image there is no device, and the metrics calls then use
  // no device either.
  if (painter_) return painter_->device();
  if (image_ && !image_->isNull()) return image_;
  return nullptr;
}

template <class F>
void Graphics::paint(F&& f) {
  // save and restore keep pen, font and hints set here from leaking into the caller's painter.
  if (painter_) {
    painter_->save();
    f(*painter_);
    painter_->restore();
    return;
  }
  // A missing or null image makes every drawing call do nothing.
  if (!image_ || image_->isNull()) return;
  QPainter p(image_);
  f(p);
}

int Graphics::Width() const {
  const QPaintDevice* d = device();
  return d ? d->width() : 0;
}

int Graphics::Height() const {
  const QPaintDevice* d = device();
  return d ? d->height() : 0;
}

QFont Graphics::font() const {
  QString family = TextFont;
  if (family.isEmpty()) family = QGuiApplication::font().family();
  QFont f(resolveFontFamily(family));
  // NaN or a size of 0 or less gives 0 and then the default of 12. 70000 is capped at 65535, and
  // 0.4 rounds to 0 but is raised to 1.
  const double size = std::isfinite(TextSize) && TextSize > 0 ? std::min(TextSize, kLargestTextSize) : 0;
  f.setPixelSize(size > 0 ? std::max(1, static_cast<int>(std::lround(size))) : kDefaultTextSize);
  f.setBold(Bold);
  f.setItalic(Italic);
  f.setUnderline(Underline);
  return f;
}

double Graphics::StringWidth(const QString& text) const {
  const QFontMetricsF fm(font(), device());
  double widest = 0;
  // Each newline starts a line, and the widest line is the width.
  for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, fm.horizontalAdvance(line));
  return widest;
}

int Graphics::TextAscent() const { return QFontMetrics(font(), device()).ascent(); }

int Graphics::TextHeight() const { return QFontMetrics(font(), device()).height(); }

QStringList Graphics::wrappedLines(const QString& text, double wrapWidth) const {
  QStringList lines;
  const QFont f = font();
  // A non-finite or non-positive width turns wrapping off, so each paragraph stays one line.
  const bool wrap = std::isfinite(wrapWidth) && wrapWidth > 0;
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    // An empty paragraph still counts as one line, so blank lines add to the height.
    if (!wrap || paragraph.isEmpty()) {
      lines << paragraph;
      continue;
    }
    QTextLayout layout(paragraph, f, device());
    layout.setTextOption(option);
    layout.beginLayout();
    // Every line gets the full wrap width, and its text is copied out by start and length within
    // the paragraph.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(wrapWidth);
      lines << paragraph.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
  }
  return lines;
}

int Graphics::StringHeight(const QString& text, double wrapWidth) const {
  // The product is taken in 64 bits and capped at INT32_MAX so that a huge line count cannot
  // overflow int.
  const std::int64_t h = static_cast<std::int64_t>(wrappedLines(text, wrapWidth).size()) * TextHeight();
  return static_cast<int>(std::min<std::int64_t>(h, INT32_MAX));
}

void Graphics::DrawString(const QString& text, double x, double y, double wrapWidth, bool condense) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  QStringList lines;
  // Condensing cuts each paragraph to one line ending in an ellipsis instead of wrapping it. It
  // needs a positive finite width; otherwise the text wraps as usual.
  if (condense && std::isfinite(wrapWidth) && wrapWidth > 0) {
    const QFontMetricsF fm(font(), device());
    for (const QString& paragraph : text.split(QLatin1Char('\n')))
      lines << fm.elidedText(paragraph, Qt::ElideRight, wrapWidth);
  } else {
    lines = wrappedLines(text, wrapWidth);
  }
  const QFont f = font();
  const int lineHeight = TextHeight();
  paint([&](QPainter& p) {
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(f);
    p.setPen(ForeColor.toQColor());
    for (int i = 0; i < lines.size(); ++i)
      p.drawText(QPointF(x, y + static_cast<double>(i) * lineHeight), lines.at(i));
  });
}

void Graphics::DrawPicture(const Picture& picture, int x, int y) {
  if (picture.isNull()) return;
  paint([&](QPainter& p) { p.drawImage(QPoint(x, y), picture.image()); });
}

void Graphics::DrawPicture(const Picture& picture, int x, int y, int destWidth, int destHeight, int sourceX,
                           int sourceY, int sourceWidth, int sourceHeight) {
  // The source rectangle is scaled into the destination rectangle. Any non-positive size draws
  // nothing.
  if (picture.isNull() || destWidth <= 0 || destHeight <= 0 || sourceWidth <= 0 || sourceHeight <= 0) return;
  paint([&](QPainter& p) {
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRect(x, y, destWidth, destHeight), picture.image(),
                QRect(sourceX, sourceY, sourceWidth, sourceHeight));
  });
}

void Graphics::FillRect(int x, int y, int width, int height) {
  if (width <= 0 || height <= 0) return;
  paint([&](QPainter& p) { p.fillRect(QRect(x, y, width, height), ForeColor.toQColor()); });
}

void Graphics::DrawRect(int x, int y, int width, int height) {
  // The frame is four filled bands inside the rectangle, with the pen capped at the rectangle's
  // size. For example, a 10 by 6 rectangle with a 2 by 2 pen gets top and bottom bands 2 high and
  // side bands 2 high between them.
  if (width <= 0 || height <= 0 || PenWidth <= 0 || PenHeight <= 0) return;
  const int pw = std::min(PenWidth, width);
  const int ph = std::min(PenHeight, height);
  paint([&](QPainter& p) {
    const QColor c = ForeColor.toQColor();
    p.fillRect(QRect(x, y, width, ph), c);
    p.fillRect(QRect(x, y + height - ph, width, ph), c);
    p.fillRect(QRect(x, y + ph, pw, height - 2 * ph), c);
    p.fillRect(QRect(x + width - pw, y + ph, pw, height - 2 * ph), c);
  });
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2) {
  if (PenWidth <= 0 || PenHeight <= 0) return;
  const int pw = PenWidth;
  const int ph = PenHeight;
  // Only the part of the line whose pen blocks can touch the surface counts.
  double ax = x1, ay = y1, bx = x2, by = y2;
  // The clip area starts a pen's size beyond the left and top edges, because a block that starts
  // there still covers column or row 0.
  if (!clipSegment(ax, ay, bx, by, -static_cast<double>(pw), -static_cast<double>(ph), Width(), Height())) return;
  // Rounding is applied only when clipping moved an end, so an unclipped line keeps its exact
  // integer ends.
  const bool clipped = ax != x1 || ay != y1 || bx != x2 || by != y2;
  const std::int64_t sx = clipped ? std::llround(ax) : x1;
  const std::int64_t sy = clipped ? std::llround(ay) : y1;
  const std::int64_t ex = clipped ? std::llround(bx) : x2;
  const std::int64_t ey = clipped ? std::llround(by) : y2;

  std::vector<QRect> blocks;
  // For example, (2,3) to (7,3) with a 1 by 1 pen becomes the single rectangle (2,3,6,1).
  if (sy == ey || sx == ex) {
    // Straight lines are one block.
    const std::int64_t left = std::min(sx, ex), top = std::min(sy, ey);
    blocks.emplace_back(static_cast<int>(left), static_cast<int>(top),
                        static_cast<int>(std::llabs(ex - sx) + pw), static_cast<int>(std::llabs(ey - sy) + ph));
  } else {
    // Bresenham: one pen block per point of the line.
    const std::int64_t dx = std::llabs(ex - sx), dy = -std::llabs(ey - sy);
    const std::int64_t stepX = sx < ex ? 1 : -1, stepY = sy < ey ? 1 : -1;
    // For example, (0,0) to (2,1) gives dx = 2, dy = -1, err = 1, and blocks at (0,0), (1,1) and
    // (2,1).
    std::int64_t err = dx + dy, px = sx, py = sy;
    // A line has max(dx, |dy|) + 1 points.
    blocks.reserve(static_cast<size_t>(std::max(dx, -dy) + 1));
    for (;;) {
      blocks.emplace_back(static_cast<int>(px), static_cast<int>(py), pw, ph);
      if (px == ex && py == ey) break;
      const std::int64_t e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        px += stepX;
      }
      if (e2 <= dx) {
        err += dx;
        py += stepY;
      }
    }
  }
  paint([&](QPainter& p) {
    const QColor c = ForeColor.toQColor();
    for (const QRect& r : blocks) p.fillRect(r, c);
  });
}

Color Graphics::Pixel(int x, int y) const {
  // Only an image-backed Graphics can be read. A painter-backed one or a point outside the image
  // gives a default Color.
  if (!image_ || image_->isNull() || x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return {};
  return Color::fromQColor(image_->pixelColor(x, y));
}

}  // namespace toolkit
