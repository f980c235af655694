#pragma once
// The class library's MenuBar: the top of a tree of menu items. One menu bar
// can stand on several windows: each window gets its own QMenuBar holding
// the same shared actions.
#include "toolkit/menu_item.h"

#include <functional>

class QMenuBar;
class QWidget;

namespace toolkit {

class MenuBar : public MenuItem {
  Q_OBJECT
 public:
  explicit MenuBar(QObject* parent = nullptr);

  // Appends a menu to the bar.
  void AppendMenu(MenuItem* menu);
  // A QMenuBar for a window, holding the bar's menus.
  QMenuBar* makeWidget(QWidget* parent) const;

  // Brings the enabled state up to date: every item that enables itself is
  // enabled, the others disabled, then enableHook (the front window's
  // menu-enabling handler) may change them.
  void updateEnabling();
  std::function<void()> enableHook;
};

}  // namespace toolkit
