#pragma once
// The whole application started in-process, for the tests of the texts set
// at start. The main window is deleted on its own before the shared
// clean-up: once the menus carry other texts, the window's menu bar owns a
// pop-up of its own, a top-level widget that goes with the window, and the
// shared clean-up deletes from a list of top-level widgets taken beforehand.
#include "app_support/app_fixture.h"
#include "windows/main/aplikace.h"

namespace texts_testing {

class TextsAppFixture : public testing_support::AppFixture {
 protected:
  void stopApp() {
    if (aplikace::exists()) delete &aplikace::instance();
    AppFixture::stopApp();
  }
  void TearDown() override { stopApp(); }
};

}  // namespace texts_testing
