#pragma once
// The class library's Picture: an image of a given size and depth with its
// own Graphics, whose text settings and pen stay with the picture between
// drawing calls. A new 32-bit picture is white paper. A picture may carry a
// resolution (dots per inch, 72 unless set), which files saved from it state;
// drawing into it counts in pixels whatever the resolution.
//
// Pictures are objects the class library hands around by reference: code
// keeps them in std::shared_ptr, and nullptr stands for nil.
#include "toolkit/graphics.h"

#include <QImage>

#include <memory>

namespace toolkit {

class Picture {
 public:
  // A picture of width x height pixels; depth 32 (or anything else) gives a
  // 32-bit picture with an alpha channel, filled opaque white. A size the
  // machine cannot hold, or one without area, gives an empty picture
  // (isNull), whose drawing operations do nothing.
  Picture(int width, int height, int depth = 32);
  // A 32-bit copy of an image.
  explicit Picture(const QImage& image);
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  int Depth() const { return 32; }
  bool isNull() const { return image_.isNull(); }

  // The picture's own drawing surface; the same object on every call.
  toolkit::Graphics& Graphics() { return graphics_; }
  const toolkit::Graphics& Graphics() const { return graphics_; }

  // Resolution in dots per inch, both directions.
  int HorizontalResolution() const;
  int VerticalResolution() const;
  void setResolution(int dotsPerInch);

  const QImage& image() const { return image_; }
  QImage& image() { return image_; }

 private:
  QImage image_;
  toolkit::Graphics graphics_;
};

using PicturePtr = std::shared_ptr<Picture>;

}  // namespace toolkit
