/*
 * Starts and stops the whole application for a test. resetModule puts the module back to its
 * defaults and replaces dialogs, the update host and scripts with responders that do nothing
 * harmful; startApp adds an exit handler and runs Startup, and stopApp undoes both.
 */
#include "app_support/app_fixture.h"

#include "app/menu.h"
#include "app/prg.h"
#include "app/startup.h"
#include "app/update_check.h"
#include "toolkit/file_dialogs.h"
#include "toolkit/message_dialog.h"
#include "toolkit/scripts.h"
#include "toolkit/application.h"
#include "toolkit/cooperative_thread.h"
#include "toolkit/system.h"
#include "toolkit/window.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace testing_support {

void resetModule(const QString& language) {
  toolkit::System::setUserLanguage(language);
  // Loading the defaults first gives each test the same module state, whatever the previous test
  // left.
  prg::loadDefaults();
  // No test shows a real dialog or reaches a real server unless it says so:
  // dialogs are cancelled, the update host refuses at once.
  toolkit::setOpenResponder([](const toolkit::OpenRequest&) { return toolkit::FolderItem(); });
  toolkit::setSaveResponder([](const toolkit::SaveAsDialog&) { return toolkit::FolderItem(); });
  toolkit::MessageDialog::setResponder([](toolkit::MessageDialog& d) { return &d.CancelButton; });
  prg::setUpdateHost(QStringLiteral("127.0.0.1:1"));
  // Clearing drops scripts a test registered, and script 168 gets a no-op so opening a download
  // page goes nowhere.
  toolkit::clearScripts();
  toolkit::registerScript(168, [](const QVariantList&) {});
}

void AppFixture::startApp(const QString& language, bool finishWork) {
  resetModule(language);
  // Quits record their exit code instead of ending the test process.
  toolkit::Application::setExitHandler([this](int code) { exitCodes << code; });
  Startup();
  if (finishWork) {
    // Fails the test if the start-up thread never comes to rest.
    EXPECT_TRUE(toolkit::runUntilIdle());
  }
}

void AppFixture::stopApp() {
  ReleaseApplication();
  toolkit::Application::setExitHandler({});
  // The language is cleared last, so the next test sets its own.
  toolkit::System::setUserLanguage(QString());
}

void AppFixture::TearDown() { stopApp(); }

}  // namespace testing_support
