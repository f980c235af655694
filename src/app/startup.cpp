/*
 * Builds the application at start-up and tears it down at the end. Startup creates, in order, the
 * file type, the application object with the shared menu bar, the menu handlers and the main
 * window. The handlers capture a raw pointer to the application object, which is held in a
 * file-local unique_ptr that ReleaseApplication destroys.
 */
#include "app/startup.h"

#include "app/menu.h"
#include "app/typ_souboru.h"
#include "app/vornex_zidevod.h"
#include "toolkit/cooperative_thread.h"
#include "toolkit/window_instance.h"
#include "windows/main/aplikace.h"

#include <QApplication>
#include <QPointer>

#include <memory>

namespace {
std::unique_ptr<VornexZidevod>& appObject() {
  static std::unique_ptr<VornexZidevod> app;
  return app;
}
}  // namespace

void Startup() {
  InitFileTypes();
  NewAppInstance();
  ApplicationAddMenuHandlers();
  MakeDefaultView();
}

void InitFileTypes() { typSouboru::Initialize(); }

void NewAppInstance() {
  appObject() = std::make_unique<VornexZidevod>();
  appObject()->setMenuBar(&Menu::instance());
  appObject()->registerAsApplication();
}

void ApplicationAddMenuHandlers() {
  VornexZidevod* app = App();
  const struct {
    const char* item;
    bool (VornexZidevod::*handler)();
  } table[] = {
      {"AboutM", &VornexZidevod::AboutM_Action},
      {"PrefsM", &VornexZidevod::PrefsM_Action},
      {"HelpHelp", &VornexZidevod::HelpHelp_Action},
      {"FileOpen", &VornexZidevod::FileOpen_Action},
      {"FileExport", &VornexZidevod::FileExport_Action},
      {"FileExportsettings", &VornexZidevod::FileExportsettings_Action},
      {"FileCloseWindow", &VornexZidevod::FileCloseWindow_Action},
      {"ListM", &VornexZidevod::ListM_Action},
      {"PrintM", &VornexZidevod::PrintM_Action},
      {"UpdateM", &VornexZidevod::UpdateM_Action},
  };
  // Each entry binds a menu item name to a member function; the lambda calls that function on the
  // captured object and returns its bool.
  for (const auto& entry : table) {
    auto handler = entry.handler;
    app->AddMenuHandler(QString::fromLatin1(entry.item), [app, handler] { return (app->*handler)(); });
  }
}

void MakeDefaultView() { aplikace::instance(); }

void ReleaseApplication() {
  // Threads are cancelled first, so that none of them runs against windows that are being deleted.
  toolkit::cancelAllThreads();
  // The windows go without their Close events: the run is over.
  QList<QPointer<toolkit::Window>> windows;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<toolkit::Window*>(w)) windows << window;
  // A QPointer becomes null if an earlier deletion already destroyed its window, and deleting null
  // does nothing.
  for (const QPointer<toolkit::Window>& w : windows) delete w.data();
  // Carries out pending deleteLater requests before the application object is destroyed.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  appObject().reset();
  typSouboru::Release();
  Menu::releaseInstance();
}
