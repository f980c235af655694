#pragma once
// The class library's menu items. Every item owns one QAction, shared by the
// menu bar of every window that shows the menus, so a text or enabled state
// set once shows everywhere. An item that receives children becomes a menu.
#include <QObject>
#include <QString>

#include <vector>

class QAction;
class QMenu;

namespace toolkit {

class MenuItem : public QObject {
  Q_OBJECT
 public:
  // Marks for the platform's application menu: the About item and the
  // Preferences item.
  enum class Role { Plain, ApplicationMenu, Preferences };

  explicit MenuItem(const QString& name = {}, Role role = Role::Plain, QObject* parent = nullptr);
  ~MenuItem() override;

  QString Name() const { return objectName(); }
  void setName(const QString& name) { setObjectName(name); }
  Role role() const { return role_; }

  // True: enabled whenever the menus are brought up to date.
  bool AutoEnable = true;

  QString Text() const;
  // "-" makes the item a separator line.
  void setText(const QString& text);
  // The shortcut in the class library's notation ("Cmd+Option+E"); Command
  // becomes Ctrl and Option becomes Alt.
  QString KeyboardShortcut() const { return shortcut_; }
  void setKeyboardShortcut(const QString& shortcut);
  bool Enabled() const;
  void setEnabled(bool enabled);
  bool isSeparator() const;

  void Append(MenuItem* item);
  int Count() const { return static_cast<int>(children_.size()); }
  MenuItem* Item(int index) const;
  // The item of that name among the descendants, at any depth (names compare
  // without regard to letter case), or nullptr.
  MenuItem* Child(const QString& name) const;

  QAction* action() const { return action_; }
  QMenu* menu() const { return menu_; }

  // Runs the item's action as a user's choice does.
  void trigger();

signals:
  void Action();

 protected:
  std::vector<MenuItem*> children_;

 private:
  void wireAction();
  Role role_;
  QString shortcut_;
  QAction* action_ = nullptr;
  QMenu* menu_ = nullptr;
};

// Converts the class library's shortcut notation to Qt's ("Cmd+," -> "Ctrl+,").
QString qtShortcut(const QString& libraryNotation);

}  // namespace toolkit
