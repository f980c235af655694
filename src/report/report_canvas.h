#pragma once
// The report control's preview surface: a canvas that hands its painting
// (with a Graphics over the paint event's painter) and its mouse-wheel steps
// to the control that owns it.
#include "toolkit/graphics.h"

#include <QWidget>

#include <functional>

namespace report {

class ReportCanvas : public QWidget {
  Q_OBJECT
 public:
  explicit ReportCanvas(QWidget* parent = nullptr);

  // Paints the canvas; nothing is painted while it is empty.
  std::function<void(toolkit::Graphics&)> onPaint;
  // Mouse x, y and the wheel's horizontal and vertical steps (positive to
  // the right and downward); answers whether the wheel was handled.
  std::function<bool(int x, int y, int deltaX, int deltaY)> onMouseWheel;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
};

}  // namespace report
