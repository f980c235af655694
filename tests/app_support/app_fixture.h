#pragma once
// A whole application started in-process for one test: every special folder
// redirected into a sandbox, the language forced, the start-up routine run,
// and everything let go of at the end so the next test starts afresh.
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QList>

#include <memory>

namespace testing_support {

class AppFixture : public ::testing::Test {
 protected:
  void TearDown() override;

  // Runs the start-up routine in the language ("en", "cs" or another code).
  // With finishWork the start-up thread is driven to its end.
  void startApp(const QString& language = QStringLiteral("en"), bool finishWork = true);
  // Lets go of the application, its windows and its threads.
  void stopApp();

  Sandbox sandbox;
  // Exit codes the quits of this test asked for.
  QList<int> exitCodes;
};

// Forces the user's language and resets the module to its load defaults,
// without starting anything.
void resetModule(const QString& language);

}  // namespace testing_support
