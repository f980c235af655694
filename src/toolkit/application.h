#pragma once
// The class library's Application: the one application object of the run,
// its menu bar, the binding of menu items to handlers by item name, and the
// quit sequence (CancelClose, then Close, then the end of the event loop).
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

namespace toolkit {

class MenuBar;

class Application : public QObject {
  Q_OBJECT
 public:
  Application();
  ~Application() override;

  // The registered application object, or nullptr before registration.
  static Application* instance();
  // Registers this object as the application object.
  void registerAsApplication();

  MenuBar* menuBar() const { return menuBar_; }

  // The running version: major, minor, patch and stage (0 development,
  // 1 alpha, 2 beta, 3 final release).
  int MajorVersion = 0;
  int MinorVersion = 0;
  int BugVersion = 0;
  int StageCode = 3;
  void setMenuBar(MenuBar* bar);

  // Binds the item of that name (at any depth of the menu bar) to a handler;
  // choosing the item or pressing its shortcut runs the handler.
  void AddMenuHandler(const QString& itemName, std::function<bool()> handler);
  bool hasMenuHandler(const QString& itemName) const { return handlers_.contains(itemName.toLower()); }
  // Runs the handler bound to the item name; answers whether one was bound.
  bool runMenuHandler(const QString& itemName);

  // Starts a quit: CancelClose may stop it; otherwise Close runs, every
  // cooperative thread is unwound and the event loop ends with the code.
  void Quit(int exitCode = 0);
  bool isQuitting() const { return quitting_; }

  // What ends the event loop at the end of a quit; tests put a recorder in
  // place of QCoreApplication::exit, which would end every later loop too.
  static void setExitHandler(std::function<void(int)> handler);

 protected:
  // True stops the quit.
  virtual bool Event_CancelClose() { return false; }
  virtual void Event_Close() {}

 private:
  MenuBar* menuBar_ = nullptr;
  QHash<QString, std::function<bool()>> handlers_;
  bool quitting_ = false;
};

}  // namespace toolkit
