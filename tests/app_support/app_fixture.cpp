#include "app_support/app_fixture.h"

#include "app/menu.h"
#include "app/prg.h"
#include "app/startup.h"
#include "toolkit/cooperative_thread.h"
#include "toolkit/system.h"
#include "toolkit/window.h"

#include <QApplication>
#include <QWidget>

namespace testing_support {

void resetModule(const QString& language) {
  toolkit::System::setUserLanguage(language);
  prg::loadDefaults();
}

void AppFixture::startApp(const QString& language, bool finishWork) {
  resetModule(language);
  Startup();
  if (finishWork) EXPECT_TRUE(toolkit::runUntilIdle());
}

void AppFixture::stopApp() {
  toolkit::cancelAllThreads();
  // Delete every window without running its Close event (closing the main
  // window would quit).
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<toolkit::Window*>(w)) delete w;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ReleaseApplication();
  Menu::releaseInstance();
  toolkit::System::setUserLanguage(QString());
}

void AppFixture::TearDown() { stopApp(); }

}  // namespace testing_support
