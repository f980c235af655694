#pragma once
// The class library's Window: a top-level window whose controls stand at
// fixed places in its content area and follow its size by their anchors,
// with the Open, Activate, Close and EnableMenuItems events, an optional
// menu bar, a default button pressed by Return, and modal showing.
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QWidget>

#include <vector>

class QVBoxLayout;

namespace toolkit {

class MenuBar;

// The class library's control locks.
enum Anchor : unsigned {
  LockLeft = 1,
  LockTop = 2,
  LockRight = 4,
  LockBottom = 8,
};

class Window : public QWidget {
  Q_OBJECT
 public:
  explicit Window(QWidget* parent = nullptr);
  ~Window() override;

  // The area the controls stand in, below the menu bar.
  QWidget* content() const;
  void setContentSize(int width, int height);
  void setContentMinimumSize(int width, int height);
  void setContentMaximumSize(int width, int height);
  QSize contentSize() const;
  // Resizes the window so that its content area has this size (within its
  // limits) and lays the controls out at once.
  void resizeContent(int width, int height);

  // Places a control in the content area at its built geometry, with its
  // name and anchors.
  void addControl(QWidget* control, const QString& name, const QRect& geometry, unsigned anchors);

  void setMenuBar(MenuBar* bar);
  MenuBar* menuBar() const { return menuBar_; }

  // Return and Enter press this button while it is shown and enabled.
  void setDefaultButton(QPushButton* button) { defaultButton_ = button; }

  // Shows the window and brings it to the front; returns at once.
  void Show();
  // Shows the window modally; returns when it has closed.
  void ShowModal();
  // Closes the window: its Close event runs, then it goes away.
  void Close();
  // Repaints the window now.
  void Refresh();
  bool isOpen() const { return !closed_; }

  // Whether the window shows itself when it is made (the class library's
  // Visible setting); a hidden one waits for Show or ShowModal.
  bool visibleAtOpen = true;

  // Called once by the single-instance registry after the window is built.
  void runOpen();

  // The toolkit window activated last that is still open.
  static Window* frontWindow();

  virtual void Event_Open() {}
  virtual void Event_Activate() {}
  virtual void Event_Close() {}
  virtual void Event_EnableMenuItems() {}

 signals:
  // Emitted once, when the window closes, before it is deleted.
  void closing();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  class Content;
  struct Placed {
    QPointer<QWidget> control;
    QRect built;
    unsigned anchors;
  };
  void layOutControls();
  void finishClose();

  QVBoxLayout* layout_ = nullptr;
  Content* content_ = nullptr;
  QSize builtSize_;
  std::vector<Placed> placed_;
  MenuBar* menuBar_ = nullptr;
  QWidget* menuWidget_ = nullptr;
  QPointer<QPushButton> defaultButton_;
  bool closed_ = false;
};

}  // namespace toolkit
