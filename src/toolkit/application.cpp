/*
 * Implements the application object. It keeps a process-wide registered pointer and stores menu
 * handlers under lower-cased item names. A quit asks CancelClose, runs Close, cancels the
 * cooperative threads and then ends the event loop.
 */
#include "toolkit/application.h"

#include "toolkit/cooperative_thread.h"
#include "toolkit/menu_bar.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace toolkit {

namespace {
Application*& registered() {
  static Application* app = nullptr;
  return app;
}
}  // namespace

Application::Application() {
  // Closing the last window is not a quit of its own: the windows decide.
  if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    gui->setQuitOnLastWindowClosed(false);
}

Application::~Application() {
  // Only the registered object clears the registration; destroying any other Application leaves it
  // in place.
  if (registered() == this) registered() = nullptr;
}

namespace {
std::function<void(int)>& exitHandler() {
  static std::function<void(int)> handler;
  return handler;
}
}  // namespace

void Application::setExitHandler(std::function<void(int)> handler) { exitHandler() = std::move(handler); }

Application* Application::instance() { return registered(); }

void Application::registerAsApplication() { registered() = this; }

void Application::setMenuBar(MenuBar* bar) { menuBar_ = bar; }

void Application::AddMenuHandler(const QString& itemName, std::function<bool()> handler) {
  const QString key = itemName.toLower();
  const bool firstBinding = !handlers_.contains(key);
  handlers_.insert(key, std::move(handler));
  // Only the first binding of a name connects the item. Rebinding just swaps the stored handler,
  // which the connection looks up by name when the item fires.
  if (!firstBinding || !menuBar_) return;
  if (MenuItem* item = menuBar_->Child(itemName)) {
    connect(item, &MenuItem::Action, this, [this, itemName] { runMenuHandler(itemName); });
  }
}

bool Application::runMenuHandler(const QString& itemName) {
  auto it = handlers_.constFind(itemName.toLower());
  // An empty function counts as no handler, and the handler's own Boolean answer is dropped.
  if (it == handlers_.constEnd() || !*it) return false;
  (*it)();
  return true;
}

void Application::Quit(int exitCode) {
  // A Quit reached again during CancelClose or Close returns at once. The flag clears only when
  // CancelClose stops the quit.
  if (quitting_) return;
  quitting_ = true;
  if (Event_CancelClose()) {
    quitting_ = false;
    return;
  }
  Event_Close();
  cancelAllThreads();
  if (exitHandler()) exitHandler()(exitCode);
  else QCoreApplication::exit(exitCode);
}

}  // namespace toolkit
