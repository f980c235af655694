#include "report/report_canvas.h"

#include <QPainter>
#include <QWheelEvent>

namespace report {

namespace {
// One notch of a wheel, in the eighths of a degree that Qt counts.
constexpr int kNotch = 120;
}  // namespace

ReportCanvas::ReportCanvas(QWidget* parent) : QWidget(parent) {
  // Every paint covers the whole canvas.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void ReportCanvas::paintEvent(QPaintEvent*) {
  if (!onPaint) return;
  QPainter painter(this);
  toolkit::Graphics g(&painter);
  onPaint(g);
}

void ReportCanvas::wheelEvent(QWheelEvent* event) {
  const QPoint steps = event->angleDelta() / kNotch;
  const QPoint at = event->position().toPoint();
  // Turning the wheel away from the user scrolls up: a negative step.
  if (onMouseWheel && onMouseWheel(at.x(), at.y(), -steps.x(), -steps.y())) {
    event->accept();
    return;
  }
  event->ignore();
}

}  // namespace report
