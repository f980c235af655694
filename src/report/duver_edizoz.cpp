// The report control as a control: its child controls, their places and
// locks, and its Open event.
#include "report/duver_edizoz.h"

#include "report/report_canvas.h"

#include <QProgressBar>
#include <QResizeEvent>
#include <QScrollBar>


namespace report {

namespace {

enum Lock : unsigned { kLeft = 1, kTop = 2, kRight = 4, kBottom = 8 };

// The control at its built size, and where its children stand then.
constexpr QSize kBuiltSize(420, 520);

struct ChildPlace {
  QRect built;
  unsigned locks;
};

constexpr ChildPlace kScrollBarY{QRect(403, 0, 16, 506), kTop | kRight | kBottom};
constexpr ChildPlace kScrollBarX{QRect(0, 503, 406, 16), kLeft | kRight | kBottom};
constexpr ChildPlace kCanvas{QRect(0, 0, 406, 506), kLeft | kTop | kRight | kBottom};
constexpr ChildPlace kProgress{QRect(0, 499, 419, 20), kLeft | kRight | kBottom};

// A child keeps its distance to the edges it is locked to: locked to both
// sides it stretches, locked to the far side only it moves.
QRect placeAt(const ChildPlace& place, const QSize& size) {
  const int dw = size.width() - kBuiltSize.width();
  const int dh = size.height() - kBuiltSize.height();
  QRect r = place.built;
  if (place.locks & kRight) {
    if (place.locks & kLeft)
      r.setWidth(r.width() + dw);
    else
      r.moveLeft(r.left() + dw);
  }
  if (place.locks & kBottom) {
    if (place.locks & kTop)
      r.setHeight(r.height() + dh);
    else
      r.moveTop(r.top() + dh);
  }
  return r;
}

void setUpScrollBar(QScrollBar* bar) {
  bar->setMinimum(0);
  bar->setMaximum(0);
  bar->setValue(0);
  bar->setSingleStep(20);
  bar->setPageStep(100);
  bar->setTracking(true);  // live scrolling
  bar->setFocusPolicy(Qt::StrongFocus);
}

}  // namespace

DuverEdizoz::DuverEdizoz(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);

  scrollBarY_ = new QScrollBar(Qt::Vertical, this);
  scrollBarY_->setObjectName(QStringLiteral("ScrollBarY"));
  setUpScrollBar(scrollBarY_);

  scrollBarX_ = new QScrollBar(Qt::Horizontal, this);
  scrollBarX_->setObjectName(QStringLiteral("ScrollBarX"));
  setUpScrollBar(scrollBarX_);

  myCanvas_ = new ReportCanvas(this);
  myCanvas_->setObjectName(QStringLiteral("MyCanvas"));

  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("progress"));
  progress_->setRange(0, 100);
  progress_->setValue(0);
  progress_->setTextVisible(false);
  progress_->hide();

  // Tab order: canvas (which takes no focus), then the two bars.
  setTabOrder(scrollBarY_, scrollBarX_);

  resize(kBuiltSize);
  layOutChildren();
}

DuverEdizoz::~DuverEdizoz() = default;

void DuverEdizoz::Event_Open() { Trinit(); }

void DuverEdizoz::layOutChildren() {
  const QSize s = size();
  scrollBarY_->setGeometry(placeAt(kScrollBarY, s));
  scrollBarX_->setGeometry(placeAt(kScrollBarX, s));
  myCanvas_->setGeometry(placeAt(kCanvas, s));
  progress_->setGeometry(placeAt(kProgress, s));
}

void DuverEdizoz::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layOutChildren();
}

}  // namespace report
