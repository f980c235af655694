/*
 * Each MenuItem wraps one QAction whose triggered signal re-emits Action. Appending the first
 * child turns the item into a menu: the plain action is replaced by the new QMenu's menuAction,
 * which keeps the enabled state and is wired again. Text, separator state and shortcuts all go
 * through the current action, and the destructor frees whichever object owns it.
 */
#include "toolkit/menu_item.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace toolkit {

// "Cmd+Option+E" splits into Cmd, Option, E and becomes "Ctrl+Alt+E". The search starts at index
// 1, so "Cmd++" gives Cmd and "+" and becomes "Ctrl++".
QString qtShortcut(const QString& libraryNotation) {
  QStringList parts;
  // Split on "+" but keep a trailing "+" key ("Cmd++").
  QString rest = libraryNotation;
  while (!rest.isEmpty()) {
    const qsizetype plus = rest.indexOf(QLatin1Char('+'), 1);
    if (plus < 0) {
      parts << rest;
      break;
    }
    parts << rest.left(plus);
    rest = rest.mid(plus + 1);
  }
  for (QString& p : parts) {
    const QString lower = p.toLower();
    if (lower == QLatin1String("cmd") || lower == QLatin1String("command")) p = QStringLiteral("Ctrl");
    else if (lower == QLatin1String("option") || lower == QLatin1String("opt") || lower == QLatin1String("alt")) p = QStringLiteral("Alt");
    else if (lower == QLatin1String("control") || lower == QLatin1String("ctrl")) p = QStringLiteral("Meta");
    else if (lower == QLatin1String("shift")) p = QStringLiteral("Shift");
  }
  return parts.join(QLatin1Char('+'));
}

MenuItem::MenuItem(const QString& name, Role role, QObject* parent) : QObject(parent), role_(role) {
  setObjectName(name);
  action_ = new QAction();
  switch (role) {
    case Role::ApplicationMenu: action_->setMenuRole(QAction::AboutRole); break;
    case Role::Preferences: action_->setMenuRole(QAction::PreferencesRole); break;
    case Role::Plain: action_->setMenuRole(QAction::NoRole); break;
  }
  wireAction();
}

MenuItem::~MenuItem() {
  if (menu_) delete menu_;  // owns its menu action
  else delete action_;
}

void MenuItem::wireAction() {
  action_->setObjectName(objectName());
  // Bound to the current action_; Append calls this again after swapping in the menu's action.
  connect(action_, &QAction::triggered, this, [this] { emit Action(); });
}

QString MenuItem::Text() const {
  return action_->isSeparator() ? QStringLiteral("-") : action_->text();
}

void MenuItem::setText(const QString& text) {
  if (text == QLatin1String("-")) {
    action_->setSeparator(true);
    // A separator reports "-" from Text while its own text stays empty.
    action_->setText(QString());
  } else {
    action_->setSeparator(false);
    action_->setText(text);
  }
  // Keeps an existing menu's title equal to the item's text.
  if (menu_) menu_->setTitle(action_->text());
}

void MenuItem::setKeyboardShortcut(const QString& shortcut) {
  shortcut_ = shortcut;
  action_->setShortcut(QKeySequence(qtShortcut(shortcut)));
  // Menu commands answer their shortcut whichever window is in front.
  action_->setShortcutContext(Qt::ApplicationShortcut);
}

bool MenuItem::Enabled() const { return action_->isEnabled(); }
void MenuItem::setEnabled(bool enabled) { action_->setEnabled(enabled); }
bool MenuItem::isSeparator() const { return action_->isSeparator(); }

void MenuItem::Append(MenuItem* item) {
  if (!item) return;
  if (!menu_) {
    // The item becomes a menu: its action is now the menu's own.
    menu_ = new QMenu();
    menu_->setTitle(action_->text());
    QAction* old = action_;
    action_ = menu_->menuAction();
    // The enabled state is copied before the old action is deleted; its triggered connection goes
    // with it.
    action_->setEnabled(old->isEnabled());
    delete old;
    wireAction();
  }
  item->setParent(this);
  children_.push_back(item);
  menu_->addAction(item->action());
}

MenuItem* MenuItem::Item(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

MenuItem* MenuItem::Child(const QString& name) const {
  for (MenuItem* c : children_) {
    if (c->Name().compare(name, Qt::CaseInsensitive) == 0) return c;
    // Depth-first: each child is checked before its own descendants, and the first match in that
    // order is returned.
    if (MenuItem* deeper = c->Child(name)) return deeper;
  }
  return nullptr;
}

void MenuItem::trigger() {
  // Disabled items and separators do nothing, as they would for a user.
  if (action_->isEnabled() && !action_->isSeparator()) action_->trigger();
}

}  // namespace toolkit
