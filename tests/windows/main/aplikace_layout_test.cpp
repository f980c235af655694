/*
 * Tests the main window aplikace: its settings, the fixed places of its controls and their state
 * as built. It also checks how resizing moves only the list's bottom edge and the action row, the
 * tab order, and key handling once the app is started. MainWindowLayout builds a fresh English
 * window for each test, while MainWindowKeys starts the app and uses the shared instance.
 */
#include "app/menu.h"
#include "app/prg.h"
#include "app_support/app_fixture.h"
#include "windows/main/aplikace.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QSignalSpy>

#include <memory>

using testing_support::AppFixture;

// The window as built, before its Open event runs.
class MainWindowLayout : public AppFixture {
 protected:
  // The module is reset before construction so that the window is built with English texts.
  void SetUp() override {
    testing_support::resetModule(QStringLiteral("en"));
    w = std::make_unique<aplikace>();
    w->show();  // hidden widgets get their resize events only when shown
  }
  void TearDown() override {
    // The window is destroyed before the fixture's own teardown runs.
    w.reset();
    AppFixture::TearDown();
  }
  std::unique_ptr<aplikace> w;
};

TEST_F(MainWindowLayout, WindowSettings) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Vornex Dedoriz"));
  // The content starts at 640 by 590 and is held at a width of 640, with a height between 400 and
  // 32000.
  EXPECT_EQ(w->contentSize(), QSize(640, 590));
  EXPECT_EQ(w->content()->minimumSize(), QSize(640, 400));
  EXPECT_EQ(w->content()->maximumSize(), QSize(640, 32000));
  EXPECT_EQ(w->menuBar(), &Menu::instance());
  EXPECT_NE(w->findChild<QMenuBar*>(), nullptr);
}

TEST_F(MainWindowLayout, ControlsStandAtTheirPlaces) {
  const struct {
    const char* name;
    QRect geometry;
  } table[] = {
      {"kdejsme", {20, 550, 600, 20}}, {"out", {20, 216, 600, 322}},   {"generuj", {440, 550, 180, 20}},
      {"reset", {268, 550, 160, 20}},  {"tisk", {20, 550, 125, 20}},   {"cat[0]", {20, 8, 147, 18}},
      {"cat[9]", {20, 188, 147, 18}},  {"cat[10]", {171, 8, 147, 18}}, {"cat[30]", {473, 8, 147, 18}},
      {"cat[39]", {473, 188, 147, 18}},
  };
  // Each named control is looked up by object name inside the content widget.
  for (const auto& row : table) {
    auto* c = w->content()->findChild<QWidget*>(QString::fromLatin1(row.name));
    ASSERT_NE(c, nullptr) << row.name;
    EXPECT_EQ(c->geometry(), row.geometry) << row.name;
  }
  for (int i = 0; i < 40; ++i) {
    // Button i stands in column i / 10 and row i % 10. For example, i = 39 gives x = 20 + 151*3 =
    // 473 and y = 8 + 20*9 = 188.
    EXPECT_EQ(w->cat(i)->geometry(), QRect(20 + 151 * (i / 10), 8 + 20 * (i % 10), 147, 18)) << i;
    EXPECT_EQ(w->cat(i)->Index, i);
  }
  // Indexes outside 0 to 39 return null.
  EXPECT_EQ(w->cat(-1), nullptr);
  EXPECT_EQ(w->cat(40), nullptr);
  // The last row of buttons ends 10 above the list.
  EXPECT_EQ(w->cat(39)->geometry().bottom() + 1, 206);
}

TEST_F(MainWindowLayout, BuiltState) {
  EXPECT_FALSE(w->out->isHidden());
  EXPECT_TRUE(w->out->isEnabled());
  EXPECT_EQ(w->out->ListCount(), 0);
  EXPECT_EQ(w->out->Heading(0), QStringLiteral("App Name"));
  EXPECT_EQ(w->out->Heading(1), QStringLiteral("Category"));
  EXPECT_EQ(w->out->Heading(2), QStringLiteral("Path"));
  EXPECT_EQ(w->out->toolTip(),
            QStringLiteral("Application list, only those with category set will be linked to destination Vornex."));
  EXPECT_EQ(w->out->selectionMode(), QAbstractItemView::ExtendedSelection);
  EXPECT_EQ(w->out->columnWidth(0), 240);
  EXPECT_EQ(w->out->columnWidth(1), 180);
  EXPECT_EQ(w->out->columnWidth(2), 180);
  EXPECT_EQ(w->out->header()->sectionResizeMode(0), QHeaderView::Fixed);
  for (int i = 0; i < 40; ++i) {
    EXPECT_FALSE(w->cat(i)->isHidden());
    EXPECT_FALSE(w->cat(i)->isEnabled());
    EXPECT_TRUE(w->cat(i)->text().isEmpty());
    EXPECT_EQ(w->cat(i)->toolTip(), QStringLiteral("Set selected apps to this category."));
    EXPECT_EQ(w->cat(i)->font().pixelSize(), 12);
    EXPECT_EQ(w->cat(i)->focusPolicy(), Qt::NoFocus);
  }
  // kdejsme starts hidden at value 0 with a maximum of 100, on the same row as the three push
  // buttons.
  EXPECT_TRUE(w->kdejsme->isHidden());
  EXPECT_EQ(w->kdejsme->value(), 0);
  EXPECT_EQ(w->kdejsme->maximum(), 100);
  const struct {
    QPushButton* button;
    const char* caption;
    const char* tip;
  } pushes[] = {
      {w->generuj, "Create Quellin", "Creates Vornex (in ~/) with links which then should be placed in Dock."},
      {w->reset, "Reset all selected Apps", "Removes category from selected/all applications."},
      {w->tisk, "Preview list", ""},
  };
  for (const auto& p : pushes) {
    // All three push buttons start hidden but enabled.
    EXPECT_TRUE(p.button->isHidden()) << p.caption;
    EXPECT_TRUE(p.button->isEnabled()) << p.caption;
    EXPECT_EQ(p.button->text(), QString::fromLatin1(p.caption));
    EXPECT_EQ(p.button->toolTip(), QString::fromLatin1(p.tip));
  }
  EXPECT_EQ(w->prejmenujX, 0);
  EXPECT_EQ(w->prejmenujY, 0);
  // The background Thread exists but is not running, and its priority is 5.
  EXPECT_EQ(w->praceNaPozadi1->State(), toolkit::Thread::NotRunning);
  EXPECT_EQ(w->praceNaPozadi1->Priority, 5);
}

TEST_F(MainWindowLayout, ResizingMovesOnlyTheListBottomAndTheActionRow) {
  const int heights[] = {400, 590, 800, 32000};
  for (int h : heights) {
    w->resizeContent(640, h);
    ASSERT_EQ(w->contentSize(), QSize(640, h));
    // The list keeps its top at 216 and ends 52 above the bottom, so at h = 590 it is 322 high.
    // The action row stays 40 above the bottom.
    EXPECT_EQ(w->out->geometry(), QRect(20, 216, 600, h - 268)) << h;
    EXPECT_EQ(w->generuj->geometry(), QRect(440, h - 40, 180, 20)) << h;
    EXPECT_EQ(w->reset->geometry(), QRect(268, h - 40, 160, 20)) << h;
    EXPECT_EQ(w->tisk->geometry(), QRect(20, h - 40, 125, 20)) << h;
    EXPECT_EQ(w->kdejsme->geometry(), QRect(20, h - 40, 600, 20)) << h;
    EXPECT_EQ(w->cat(39)->geometry(), QRect(473, 188, 147, 18)) << h;
  }
  // Out of the limits: the height is held at them, the width stays 640.
  w->resizeContent(900, 300);
  EXPECT_EQ(w->contentSize(), QSize(640, 400));
  // The height is held at 400, so the list is 400 - 268 = 132 high and the action row sits at 400
  // - 40 = 360.
  EXPECT_EQ(w->out->height(), 132);
  EXPECT_EQ(w->generuj->y(), 360);
}

TEST_F(MainWindowLayout, TabOrderFollowsTheTabIndexes) {
  // Walk the focus chain from the list: buttons 0..29 row by row with the
  // create and reset buttons between rows 6 and 7, then the fourth column,
  // then the preview button.
  QList<QWidget*> expected{w->out};
  // Row r holds buttons r, 10 + r and 20 + r, and the create and reset buttons come just before
  // row 7.
  for (int r = 0; r < 10; ++r) {
    if (r == 7) expected << w->generuj << w->reset;
    for (int c = 0; c < 3; ++c) expected << w->cat(10 * c + r);
  }
  for (int r = 0; r < 10; ++r) expected << w->cat(30 + r);
  expected << w->tisk;
  QList<QWidget*> chain;
  QWidget* at = w->out;
  do {
    if (expected.contains(at)) chain << at;  // skip the controls' inner parts
    at = at->nextInFocusChain();
  } while (at != w->out && chain.size() < expected.size());
  EXPECT_EQ(chain, expected);
}

class MainWindowKeys : public AppFixture {};

TEST_F(MainWindowKeys, ReturnPressesCreateOnlyWhileItIsShownAndEnabled) {
  startApp("en");
  aplikace& w = aplikace::instance();
  QSignalSpy clicks(w.generuj, &QPushButton::clicked);
  auto pressReturn = [&] {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
  };
  // Return clicks generuj only when it is both shown and enabled. The test tries it hidden, then
  // shown but disabled, then shown and enabled.
  w.generuj->hide();
  pressReturn();
  EXPECT_EQ(clicks.count(), 0);
  w.generuj->show();
  w.generuj->setEnabled(false);
  pressReturn();
  EXPECT_EQ(clicks.count(), 0);
  w.generuj->setEnabled(true);
  pressReturn();
  EXPECT_EQ(clicks.count(), 1);
  // Escape must not click the button.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&w, &escape);
  EXPECT_EQ(clicks.count(), 1);
}

TEST_F(MainWindowKeys, ActivationWritesWindowNumberZero) {
  startApp("en");
  // Starting from a non-zero value shows that activation wrote 0 to prg::okno.
  prg::okno = 4;
  aplikace::instance().Event_Activate();
  EXPECT_EQ(prg::okno, 0);
  // instance returns the same window every time.
  EXPECT_EQ(&aplikace::instance(), &aplikace::instance());
}
