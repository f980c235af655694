/*
 * Builds each Window as a zero-margin vertical layout holding an optional menu bar widget and a
 * Content widget, where controls stand at absolute rectangles. Each control remembers its built
 * rectangle and anchors. Every resize of the content applies the size difference from the built
 * content size again. A static QPointer tracks the last activated window. Closing funnels through
 * finishClose once, which kills the window's threads, emits closing, runs Event_Close, hides the
 * window and schedules its deletion.
 */
#include "toolkit/window.h"

#include "toolkit/application.h"
#include "toolkit/cooperative_thread.h"
#include "toolkit/menu_bar.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace toolkit {

namespace {
QPointer<Window>& front() {
  // As a QPointer it becomes null when the window is destroyed by any route.
  static QPointer<Window> w;
  return w;
}
}  // namespace

class Window::Content : public QWidget {
 public:
  explicit Content(Window* owner) : QWidget(owner), owner_(owner) {}

 protected:
  // Every resize of the content, whether by the user or by resizeContent, lays the anchored
  // controls out again.
  void resizeEvent(QResizeEvent*) override { owner_->layOutControls(); }

 private:
  Window* owner_;
};

Window::Window(QWidget* parent) : QWidget(parent, Qt::Window) {
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  content_ = new Content(this);
  layout_->addWidget(content_);
}

QWidget* Window::content() const { return content_; }

Window::~Window() {
  if (front() == this) front() = nullptr;
}

void Window::setContentSize(int width, int height) {
  // builtSize_ is the reference for the anchors; until it is set, layOutControls does nothing.
  builtSize_ = QSize(width, height);
  resizeContent(width, height);
}

void Window::setContentMinimumSize(int width, int height) { content_->setMinimumSize(width, height); }

void Window::setContentMaximumSize(int width, int height) { content_->setMaximumSize(width, height); }

QSize Window::contentSize() const { return content_->size(); }

void Window::resizeContent(int width, int height) {
  // The window is made taller by the menu widget's hinted height, so the content area gets the
  // height that was asked for.
  const int extra = menuWidget_ ? menuWidget_->sizeHint().height() : 0;
  // With limits of 640x400 to 640x32000, a request for 700x300 becomes 640x400.
  const QSize wanted = QSize(width, height).expandedTo(content_->minimumSize()).boundedTo(content_->maximumSize());
  resize(wanted.width(), wanted.height() + extra);
  // The layout is applied now, and the content is then sized explicitly, so layOutControls sees
  // the final size in this same call.
  layout_->activate();
  content_->resize(wanted);
  layOutControls();
}

void Window::addControl(QWidget* control, const QString& name, const QRect& geometry, unsigned anchors) {
  control->setParent(content_);
  control->setObjectName(name);
  // Placed holds a QPointer, so a control deleted later is skipped instead of touched.
  placed_.push_back(Placed{control, geometry, anchors});
  layOutControls();
}

void Window::layOutControls() {
  if (!builtSize_.isValid()) return;
  // With a built size of 640x590 and content of 640x690, dy is 100: a bottom-locked control at y
  // 550 moves to 650, and one locked top and bottom grows 100 taller.
  const int dx = content_->width() - builtSize_.width();
  const int dy = content_->height() - builtSize_.height();
  for (const Placed& p : placed_) {
    if (!p.control) continue;
    QRect r = p.built;
    // A control locked only left, or locked neither left nor right, keeps its x and width; the
    // same holds vertically for top and bottom.
    const bool left = p.anchors & LockLeft, right = p.anchors & LockRight;
    const bool top = p.anchors & LockTop, bottom = p.anchors & LockBottom;
    if (left && right) r.setWidth(r.width() + dx);
    else if (right) r.moveLeft(r.left() + dx);
    if (top && bottom) r.setHeight(r.height() + dy);
    else if (bottom) r.moveTop(r.top() + dy);
    p.control->setGeometry(r);
  }
}

void Window::setMenuBar(MenuBar* bar) {
  menuBar_ = bar;
  // The old menu widget goes even when no new bar is given; the MenuBar itself is only pointed to.
  if (menuWidget_) {
    delete menuWidget_;
    menuWidget_ = nullptr;
  }
  if (bar) {
    // The bar builds a widget for this window, and the layout puts it above the content.
    menuWidget_ = bar->makeWidget(this);
    layout_->setMenuBar(menuWidget_);
  }
}

void Window::Show() {
  // A closed window is on its way to deletion and is never shown again.
  if (closed_) return;
  show();
  raise();
  activateWindow();
}

void Window::ShowModal() {
  if (closed_) return;
  QEventLoop loop;
  // closing ends the nested loop, so ShowModal returns once finishClose has run; events keep
  // flowing while it waits.
  connect(this, &Window::closing, &loop, &QEventLoop::quit);
  setWindowModality(Qt::ApplicationModal);
  Show();
  loop.exec();
}

void Window::Close() {
  if (closed_) return;
  // For a shown window, close() delivers closeEvent, which runs finishClose.
  close();
  // A window that was never shown gets no close event from Qt.
  if (!closed_) finishClose();
}

void Window::Refresh() { repaint(); }

void Window::runOpen() {
  Event_Open();
  // A window that Event_Open closed, or one with visibleAtOpen false, stays hidden.
  if (visibleAtOpen && !closed_) Show();
}

Window* Window::frontWindow() { return front(); }

void Window::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Acts only when the window gains activation, not when it loses it.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !closed_) {
    front() = this;
    Event_Activate();
    // After Event_Activate has run, the application's menu bar refreshes which items are enabled.
    if (Application* app = Application::instance())
      if (MenuBar* bar = app->menuBar()) bar->updateEnabling();
  }
}

void Window::closeEvent(QCloseEvent* event) {
  // The close is always accepted; there is no way to veto it.
  event->accept();
  finishClose();
}

void Window::finishClose() {
  if (closed_) return;
  // Set first, so a Close called from inside Event_Close or from a slot on closing returns at
  // once.
  closed_ = true;
  // The window's threads end with it.
  for (Thread* t : findChildren<Thread*>()) t->Kill();
  emit closing();
  Event_Close();
  hide();
  if (front() == this) front() = nullptr;
  // deleteLater lets the window outlive the current event and its callers.
  deleteLater();
}

void Window::keyPressEvent(QKeyEvent* event) {
  // Return goes to the default button only while it is visible within this window and enabled;
  // otherwise the key takes Qt's normal path.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && defaultButton_ &&
      defaultButton_->isVisibleTo(this) && defaultButton_->isEnabled()) {
    defaultButton_->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace toolkit
