/*
 * Keeps the bar's top-level menus as children and brings every item's enabled state up to date
 * whenever one of those menus is about to open. Because of this, the enabling runs just before the
 * user sees the items.
 */
#include "toolkit/menu_bar.h"

#include <QMenu>
#include <QMenuBar>

namespace toolkit {

MenuBar::MenuBar(QObject* parent) : MenuItem(QStringLiteral("MenuBar"), Role::Plain, parent) {}

void MenuBar::AppendMenu(MenuItem* menu) {
  if (!menu) return;
  menu->setParent(this);
  children_.push_back(menu);
  if (QMenu* m = menu->menu()) connect(m, &QMenu::aboutToShow, this, [this] { updateEnabling(); });
}

QMenuBar* MenuBar::makeWidget(QWidget* parent) const {
  auto* bar = new QMenuBar(parent);
  for (MenuItem* m : children_) bar->addAction(m->action());
  return bar;
}

namespace {
void enableTree(MenuItem* item) {
  for (int i = 0; i < item->Count(); ++i) {
    MenuItem* c = item->Item(i);
    // Separators keep their state; the recursion still descends into every child.
    if (!c->isSeparator()) c->setEnabled(c->AutoEnable);
    enableTree(c);
  }
}
}  // namespace

void MenuBar::updateEnabling() {
  for (MenuItem* m : children_) {
    m->setEnabled(m->AutoEnable);
    enableTree(m);
  }
  // The hook runs last, so its changes override AutoEnable.
  if (enableHook) enableHook();
}

}  // namespace toolkit
