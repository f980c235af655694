#include "app/menu.h"
#include "app/prg.h"
#include "app/startup.h"
#include "app/typ_souboru.h"
#include "app/vornex_zidevod.h"
#include "app_support/app_fixture.h"
#include "windows/main/aplikace.h"

using testing_support::AppFixture;

class Startup : public AppFixture {};

TEST_F(Startup, BuildsMenuAndMainWindow) {
  startApp("en");
  ASSERT_NE(App(), nullptr);
  ASSERT_TRUE(aplikace::exists());
  EXPECT_EQ(typSouboru::VXcreator()->Name, "VXcreator");
  EXPECT_EQ(prg::jmenoSlozky, "Vornex");
  EXPECT_EQ(prg::TAB, QString("\t"));
}
