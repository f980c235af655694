#pragma once
// The class library's Graphics: the drawing surface of a picture, a canvas or
// a printer page. It keeps the text settings (font, size in pixels, styles,
// colour) and the pen between calls; drawing uses them as they stand.
//
// Text: TextSize counts pixels of the surface (0 means the default of 12);
// DrawString places the baseline of its first line at y, and every further
// line one TextHeight lower. StringHeight is the height of a text wrapped at a
// width: its number of lines times TextHeight. Line ends (LF) always break a
// line; a wrap width of 0 or less means no wrapping.
//
// Pen: DrawLine stamps a PenWidth x PenHeight block at every point of the
// line, so a line covers the pixels to the right of and below its points, not
// pixels centred on it; a pen of 0 in either direction draws nothing.
#include "toolkit/color.h"

#include <QFont>
#include <QString>
#include <QStringList>

class QImage;
class QPainter;
class QPaintDevice;

namespace toolkit {

class Picture;

class Graphics {
 public:
  // The surface of an image (a picture's).
  explicit Graphics(QImage* image);
  // The surface of a painter that someone else opened (a paint event, a
  // printer); the painter must outlive this object.
  explicit Graphics(QPainter* painter);
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  // Text settings.
  QString TextFont;
  double TextSize = 0;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  Color ForeColor;
  // Pen of DrawLine and DrawRect, in pixels.
  int PenWidth = 1;
  int PenHeight = 1;

  int Width() const;
  int Height() const;

  // Measuring with the present text settings.
  double StringWidth(const QString& text) const;
  int StringHeight(const QString& text, double wrapWidth) const;
  int TextAscent() const;
  int TextHeight() const;
  // The lines a text is drawn in at a wrap width (see above).
  QStringList wrappedLines(const QString& text, double wrapWidth) const;

  // Draws text with the baseline of its first line at y. condense shortens a
  // text wider than wrapWidth with an ellipsis instead of wrapping it.
  void DrawString(const QString& text, double x, double y, double wrapWidth = 0, bool condense = false);
  // The whole picture at its natural size.
  void DrawPicture(const Picture& picture, int x, int y);
  // The source rectangle of the picture scaled into the destination size.
  void DrawPicture(const Picture& picture, int x, int y, int destWidth, int destHeight, int sourceX,
                   int sourceY, int sourceWidth, int sourceHeight);
  void FillRect(int x, int y, int width, int height);
  // Outline of the rectangle, drawn with the pen inside it.
  void DrawRect(int x, int y, int width, int height);
  void DrawLine(int x1, int y1, int x2, int y2);

  // The colour of one pixel of an image surface (black elsewhere).
  Color Pixel(int x, int y) const;

  // The font the text settings give.
  QFont font() const;

 private:
  QPaintDevice* device() const;
  template <class F>
  void paint(F&& f);

  QImage* image_ = nullptr;
  QPainter* painter_ = nullptr;
};

}  // namespace toolkit
