// The report control's document core: initialisation, units, creating and
// finishing a report, the in-process test and the getters.
#include "report_fixture.h"

#include "report/result_codes.h"
#include "toolkit/cooperative_thread.h"

#include <QProgressBar>
#include <QScrollBar>

#include <cmath>
#include <limits>

namespace {

using namespace report_test;
using report::DuverEdizoz;
using report::DuverEdizozTestAccess;

// A quiet NaN, which the cases below expect conversions and creation to treat as a length of zero
// rather than refuse.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Runs without the fixture, so Trinit has not run yet and the tab field is still empty until
// Event_Open fills it.
TEST(DuverEdizozControl, ChildControlsAtTheirPlacesAndOpenRunsTrinit) {
  DuverEdizoz control;
  DuverEdizozTestAccess in(control);
  EXPECT_EQ(control.ScrollBarY()->objectName(), "ScrollBarY");
  EXPECT_EQ(control.ScrollBarX()->objectName(), "ScrollBarX");
  EXPECT_EQ(control.progress()->objectName(), "progress");
  EXPECT_FALSE(control.progress()->isVisibleTo(&control));
  EXPECT_EQ(control.ScrollBarY()->maximum(), 0);
  EXPECT_EQ(control.ScrollBarY()->singleStep(), 20);
  EXPECT_EQ(control.ScrollBarX()->pageStep(), 100);
  // At the preview window's size the children follow their locks.
  control.show();
  // At 500 x 600 the canvas is 14 pixels smaller each way, so the vertical bar at x 483 overlaps
  // the canvas's last 3 columns and the progress bar sits over the horizontal bar's lower part.
  control.resize(500, 600);
  EXPECT_EQ(control.findChild<QWidget*>("MyCanvas")->geometry(), QRect(0, 0, 486, 586));
  EXPECT_EQ(control.ScrollBarY()->geometry(), QRect(483, 0, 16, 586));
  EXPECT_EQ(control.ScrollBarX()->geometry(), QRect(0, 583, 486, 16));
  EXPECT_EQ(control.progress()->geometry(), QRect(0, 579, 499, 20));

  EXPECT_TRUE(in.tab().isEmpty());
  control.Event_Open();
  EXPECT_EQ(in.tab(), "\t");
}

// A fresh control records code 0, not 100, and its error-code dictionary holds one entry for each
// known result message.
TEST_F(ReportTest, FreshControlAfterTrinit) {
  EXPECT_EQ(code(), 0);
  EXPECT_TRUE(control.TRgetErrorDesc().isEmpty());
  EXPECT_TRUE(in.unitMM());
  EXPECT_EQ(in.headerZoom(), 1.0);
  EXPECT_EQ(in.footerZoom(), 1.0);
  EXPECT_EQ(in.headerHeight(), 0);
  EXPECT_EQ(in.footerHeight(), 0);
  EXPECT_TRUE(in.pages().empty());
  EXPECT_FALSE(in.created());
  EXPECT_FALSE(in.finished());
  EXPECT_FALSE(in.previewExist());
  ASSERT_TRUE(in.errorCodes());
  EXPECT_EQ(in.errorCodes()->Count(), static_cast<int>(report::resultMessages().size()));
  EXPECT_EQ(in.errorCodes()->Text("100"), "no error");
  EXPECT_EQ(in.errorCodes()->Text("400"), "parameter missing");
}

// The first Trinit resets the unit to millimetres even after TRsetUnitINCH and records nothing. A
// second Trinit only records 101: the inch unit and the 0.5 header zoom both survive it.
TEST(DuverEdizozTrinit, TheFirstTrinitSetsMillimetresAndALaterOneOnlyRecords101) {
  DuverEdizoz control;
  DuverEdizozTestAccess in(control);
  control.TRsetUnitINCH();
  control.Trinit();
  EXPECT_TRUE(in.unitMM());
  EXPECT_EQ(control.TRgetErrorCode(), 0);
  control.TRsetUnitINCH();
  control.TRsetHeaderFooterImagePosZoom("header", "lside", 0.5);
  control.Trinit();
  EXPECT_EQ(control.TRgetErrorCode(), 101);
  EXPECT_EQ(control.TRgetErrorDesc(), "make no sense");
  EXPECT_FALSE(in.unitMM());
  EXPECT_EQ(in.headerZoom(), 0.5);
}

// The code-to-message table works before any Trinit, so 200 already carries its text.
TEST(DuverEdizozTrinit, ResultsBeforeTrinitCarryTheirMessages) {
  DuverEdizoz control;
  control.TRfinishReport();
  EXPECT_EQ(control.TRgetErrorCode(), 200);
  EXPECT_EQ(control.TRgetErrorDesc(), "report not created yet");
}

// Conversions use the report's resolution, which stays 0 until a report exists, so both directions
// yield 0 before createA4. Pixels are floored: 20 mm at 150 dpi is 118.1 px giving 118, 297 mm is
// 1753.9 giving 1753, and -0.1 mm is -0.59 giving -1. Huge lengths clamp to INT32_MAX and NaN
// gives 0.
TEST_F(ReportTest, ConversionsThroughTheControlFollowUnitAndResolution) {
  // No resolution before the first report.
  EXPECT_EQ(control.TRunit2px(210), 0);
  EXPECT_EQ(control.TRpx2unit(40), 0.0);
  createA4();
  struct Case {
    bool mm;
    double length;
    std::int32_t pixels;
  };
  for (const Case& c : {Case{true, 20, 118}, Case{true, 210, 1240}, Case{true, 297, 1753}, Case{true, -0.1, -1},
                        Case{false, 1, 150}, Case{false, 0.5, 75}, Case{true, 1e300, INT32_MAX},
                        Case{true, kNaN, 0}}) {
    c.mm ? control.TRsetUnitMM() : control.TRsetUnitINCH();
    EXPECT_EQ(control.TRunit2px(c.length), c.pixels) << c.length;
  }
  control.TRsetUnitMM();
  // 40 px / 150 dpi * 25.4 = 6.7733 mm, and 40 / 150 = 0.26667 inch.
  EXPECT_NEAR(control.TRpx2unit(40), 6.7733, 1e-4);
  control.TRsetUnitINCH();
  EXPECT_NEAR(control.TRpx2unit(40), 0.26667, 1e-5);
  // Point sizes scale by 150/72 and round: 6 gives 12.5, hence 13, and 9 gives 18.75, hence 19.
  EXPECT_EQ(in.scaleFont(6), 13);
  EXPECT_EQ(in.scaleFont(9), 19);
}

// A4 at 150 dpi is 1240 x 1753 px. The 20 mm margins floor to 118 px, leaving a body of 1240 - 236
// = 1004 by 1753 - 236 = 1517.
TEST_F(ReportTest, CreateA4MakesOneWhitePageAtTheResolution) {
  createA4();
  ASSERT_EQ(in.pages().size(), 1u);
  const toolkit::Picture& page = *in.page(0);
  EXPECT_EQ(page.Width(), 1240);
  EXPECT_EQ(page.Height(), 1753);
  EXPECT_EQ(page.Depth(), 32);
  EXPECT_EQ(page.HorizontalResolution(), 150);
  EXPECT_FALSE(anyInk(page));
  EXPECT_EQ(in.marginLeft(), 118);
  EXPECT_EQ(in.marginTop(), 118);
  EXPECT_EQ(in.maxWidth(), 1004);
  EXPECT_EQ(in.pageWidth(), 1004);
  EXPECT_EQ(in.maxHeight(), 1517);
  EXPECT_EQ(in.pageHeight(), 1517);
  EXPECT_EQ(in.currentHeight(), 0);
  EXPECT_EQ(in.currentPageID(), 0);
  EXPECT_TRUE(in.created());
  EXPECT_FALSE(in.finished());
  EXPECT_EQ(control.TRgetErrorDesc(), "no error");
  ASSERT_TRUE(in.specialDateTime());
  EXPECT_EQ(in.specialDateTime()->moment(), kMoment);
}

// Refusals come in a fixed order: resolution (301, below 72), then paper (302, a side under 5
// units), then margins (303, negative or summing past a side), then 312 for a page too large.
// Margins may use up a whole side: 20 + 20 on 40 mm paper passes, but 21 + 20 does not.
TEST_F(ReportTest, CreationChecksItsArgumentsInOrder) {
  struct Case {
    bool mm;
    std::int32_t resolution;
    double width, height, top, left, right, bottom;
    std::int32_t code;
  };
  const Case cases[] = {
      {true, 71, 210, 297, 20, 20, 20, 20, 301},
      {true, 72, 210, 297, 20, 20, 20, 20, 100},
      {true, 0, 4, 297, -1, 20, 20, 20, 301},  // resolution first
      {true, 150, 4.9, 297, 20, 20, 20, 20, 302},
      {true, 150, 210, 4.9, 0, 0, 0, 0, 302},
      {true, 150, 4, 297, -1, -1, 0, 0, 302},  // paper before margins
      {true, 150, 5, 5, 0, 0, 0, 0, 100},
      {true, 150, 40, 100, 0, 20, 20, 0, 100},
      {true, 150, 40, 100, 0, 21, 20, 0, 303},
      {true, 150, 100, 40, 20, 0, 0, 20, 100},
      {true, 150, 100, 40, 21, 0, 0, 20, 303},
      {true, 150, 210, 297, 20, -1, 20, 20, 303},
      {true, 150, 210, 297, 20, 20, 20, -1, 303},
      // Truncation toward zero: -0.9 is a whole 0 and passes.
      {true, 150, 210, 297, -0.9, 20, 20, 20, 100},
      // In inches the smallest paper is 5 inches.
      {false, 72, 4.99, 11, 0, 0, 0, 0, 302},
      {false, 72, 8.5, 11, 1, 1, 1, 1, 100},
      // Doubles of any size: NaN paper is no paper, NaN margins are none.
      {true, 150, kNaN, 297, 20, 20, 20, 20, 302},
      {true, 150, 210, 297, kNaN, kNaN, kNaN, kNaN, 100},
      {true, 150, 1e300, 297, 0, 0, 0, 0, 312},
      {true, 150, 210, 297, 0, 0, 1e300, 0, 303},
      {true, std::numeric_limits<std::int32_t>::max(), 210, 297, 20, 20, 20, 20, 312},
  };
  // Each case sets its unit first, because the paper and margin limits are checked in that unit.
  for (const Case& c : cases) {
    c.mm ? control.TRsetUnitMM() : control.TRsetUnitINCH();
    markResult();
    control.TRcreateReport(c.resolution, c.width, c.height, c.top, c.left, c.right, c.bottom, nullptr, nullptr);
    EXPECT_EQ(code(), c.code) << c.resolution << " " << c.width << "x" << c.height << " t" << c.top << " l"
                              << c.left << " r" << c.right << " b" << c.bottom;
    EXPECT_EQ(control.TRgetErrorDesc(), report::resultMessage(c.code));
  }
}

// NaN margins become 0 pixels, so the body is as wide as the whole 1240-pixel page.
TEST_F(ReportTest, NaNMarginsCountAsNone) {
  control.TRcreateReport(150, 210, 297, kNaN, kNaN, kNaN, kNaN, nullptr, nullptr);
  EXPECT_EQ(code(), 100);
  EXPECT_EQ(in.marginLeft(), 0);
  EXPECT_EQ(in.maxWidth(), 1240);
}

TEST_F(ReportTest, LargestPaperSideIs32767Pixels) {
  // At 72 dpi in millimetres: the half pixel keeps the floor clear of
  // rounding either way.
  const double side = 32767.5 / 72 * 25.4;
  const double beyond = 32768.5 / 72 * 25.4;
  control.TRcreateReport(72, side, 5, 0, 0, 0, 0, nullptr, nullptr);
  EXPECT_EQ(code(), 100);
  EXPECT_EQ(in.paperWidth(), 32767);
  control.TRcreateReport(72, 5, side, 0, 0, 0, 0, nullptr, nullptr);
  EXPECT_EQ(code(), 100);
  EXPECT_EQ(in.paperHeight(), 32767);
  control.TRcreateReport(72, beyond, 5, 0, 0, 0, 0, nullptr, nullptr);
  EXPECT_EQ(code(), 312);
  EXPECT_EQ(control.TRgetErrorDesc(), "page too big");
  control.TRcreateReport(72, 5, beyond, 0, 0, 0, 0, nullptr, nullptr);
  EXPECT_EQ(code(), 312);
}

// A 312 on a control that already has a report drops the pages but leaves created true and
// finished false. inProcess also needs pages, so it answers false and records 101, and getters and
// writers then refuse with 101 too.
TEST_F(ReportTest, AfterPageTooBigNothingCountsAsInProcess) {
  createA4();
  control.TRcreateReport(150, 10000, 297, 20, 20, 20, 20, nullptr, nullptr);
  ASSERT_EQ(code(), 312);
  // The pages are gone while the flags still tell of a report in process.
  EXPECT_TRUE(in.pages().empty());
  EXPECT_TRUE(in.created());
  EXPECT_FALSE(in.finished());
  markResult();
  EXPECT_FALSE(in.inProcess());
  EXPECT_EQ(code(), 101);
  markResult();
  EXPECT_EQ(control.TRgetMaxWidth(), 0.0);
  EXPECT_EQ(code(), 101);
  markResult();
  control.TRwriteTextHeaderFooter("header", "x", toolkit::kBlack, 10, kFont, "left", false, false, false, "lside");
  EXPECT_EQ(code(), 101);
  // A new report starts afresh.
  createA4();
  EXPECT_TRUE(in.inProcess());
}

// On a fresh control the refused creation still stores the resolution 150 while created stays
// false.
TEST_F(ReportTest, PageTooBigOnAFreshControlLeavesWritersAt101) {
  control.TRcreateReport(150, 10000, 297, 20, 20, 20, 20, nullptr, nullptr);
  ASSERT_EQ(code(), 312);
  EXPECT_FALSE(in.created());
  EXPECT_EQ(in.resolution(), 150);
  control.TRgetY1();
  EXPECT_EQ(code(), 101);
}

// Finishing before any creation records 200. Inside a report, inProcess records nothing (the 999
// marker stays). Finishing records 100, sets finished, clears the preview flag, and makes
// inProcess record 101. A second finish is again accepted with 100.
TEST_F(ReportTest, FinishingAndTheInProcessTest) {
  control.TRfinishReport();
  EXPECT_EQ(code(), 200);
  EXPECT_EQ(control.TRgetErrorDesc(), "report not created yet");
  EXPECT_FALSE(in.inProcess());
  createA4();
  markResult();
  EXPECT_TRUE(in.inProcess());
  EXPECT_EQ(code(), 999);  // nothing recorded
  in.previewExistFlag() = true;
  control.TRfinishReport();
  EXPECT_EQ(code(), 100);
  EXPECT_TRUE(in.finished());
  EXPECT_FALSE(in.previewExist());
  EXPECT_FALSE(in.inProcess());
  EXPECT_EQ(code(), 101);
  control.TRfinishReport();
  EXPECT_EQ(code(), 100);
  EXPECT_TRUE(in.finished());
}

// Outside a report every getter returns 0.0 and records 101. The pixel fields written before
// createA4 survive creation, so inside the report each getter returns its pixels in the current
// unit, e.g. 40 * 25.4 / 150 = 6.773 mm. In inches, TRgetY2's 150 px is 1.0.
TEST_F(ReportTest, PositionGettersWorkOnlyInProcess) {
  using Getter = double (DuverEdizoz::*)();
  struct Case {
    Getter getter;
    std::int32_t* field;  // nullptr: the body size
    std::int32_t pixels;
  };
  const Case cases[] = {
      {&DuverEdizoz::TRgetMaxWidth, nullptr, 1004}, {&DuverEdizoz::TRgetMaxHeight, nullptr, 1517},
      {&DuverEdizoz::TRgetY1, &in.posY1(), 40},     {&DuverEdizoz::TRgetY1XY, &in.posY1XY(), 80},
      {&DuverEdizoz::TRgetY2, &in.posY2(), 150},    {&DuverEdizoz::TRgetY2XY, &in.posY2XY(), 300},
  };
  for (const Case& c : cases) {
    if (c.field) *c.field = c.pixels;
    markResult();
    EXPECT_EQ((control.*c.getter)(), 0.0);
    EXPECT_EQ(code(), 101);
  }
  createA4();
  for (const Case& c : cases) {
    markResult();
    EXPECT_DOUBLE_EQ((control.*c.getter)(), c.pixels * 25.4 / 150);
    EXPECT_EQ(code(), 100);
  }
  control.TRsetUnitINCH();
  EXPECT_DOUBLE_EQ(control.TRgetY2(), 1.0);
  control.TRfinishReport();
  for (const Case& c : cases) {
    markResult();
    EXPECT_EQ((control.*c.getter)(), 0.0);
    EXPECT_EQ(code(), 101);
  }
}

// A second creation at 300 dpi replaces the pages with one blank page, 100 mm = 1181.1 px, hence
// 1181 wide, and empties the previews. posY2highestXY and the heading dictionary are kept.
TEST_F(ReportTest, ANewReportDiscardsThePagesAndKeepsWhatBelongsToTheControl) {
  createA4();
  in.posY2highestXY() = 77;
  in.headingDict()->push_back(std::make_shared<toolkit::Dictionary>());
  in.page(0)->Graphics().FillRect(0, 0, 10, 10);
  in.previews().push_back(std::make_shared<toolkit::Picture>(5, 5));
  control.TRcreateReport(300, 100, 100, 10, 10, 10, 10, nullptr, nullptr);
  EXPECT_EQ(code(), 100);
  ASSERT_EQ(in.pages().size(), 1u);
  EXPECT_FALSE(anyInk(*in.page(0)));
  EXPECT_EQ(in.page(0)->Width(), 1181);
  EXPECT_TRUE(in.previews().empty());
  EXPECT_EQ(in.posY2highestXY(), 77);
  EXPECT_EQ(in.headingDict()->size(), 1u);
}

// Even a creation refused with 301 renews the special date-time moment, so ~T shows the later
// clock, while the earlier report stays in process.
TEST_F(ReportTest, ARefusedCreationStillRenewsTheMoment) {
  createA4();
  const QDateTime later = kMoment.addSecs(60);
  toolkit::Date::setClock([later] { return later; });
  control.TRcreateReport(71, 210, 297, 20, 20, 20, 20, nullptr, nullptr);
  EXPECT_EQ(code(), 301);
  EXPECT_EQ(in.specialDateTime()->moment(), later);
  EXPECT_TRUE(in.inProcess());
  EXPECT_EQ(in.replaceSpecialText("~T"), "7:06:09");
}

// The builder creates and finishes a report while the other thread counts its own slices for as
// long as the builder is alive. A count above 1 shows the builder yielded more than once before it
// ended. Both threads must report a finished run.
TEST_F(ReportTest, AReportIsBuiltOnACooperativeThreadThatYieldsBetweenSteps) {
  control.TRreserveHeaderFooter("footer", 60);
  control.TRaddHeaderFooterSpecialText("footer", "- ~P2 -", toolkit::kBlack, 8, kFont, "center", false, false, true,
                                       "middle");
  int otherSlices = 0;
  toolkit::Thread builder;
  builder.onRun = [this] {
    control.TRcreateReport(150, 210, 297, 20, 20, 20, 20, nullptr, nullptr);
    control.TRfinishReport();
  };
  toolkit::Thread other;
  other.onRun = [&] {
    while (builder.isAlive()) {
      ++otherSlices;
      toolkit::yield();
    }
  };
  builder.Run();
  other.Run();
  ASSERT_TRUE(toolkit::runUntilFinished(builder));
  ASSERT_TRUE(toolkit::runUntilFinished(other));
  EXPECT_EQ(code(), 100);
  EXPECT_TRUE(in.finished());
  EXPECT_TRUE(anyInk(*in.page(0)));
  // The font look-up and the band drawing let the other thread run.
  EXPECT_GT(otherSlices, 1);
}

// Which calls record a result and which leave the previous one in place.
TEST_F(ReportTest, ResultAfterEachCall) {
  // Steps run in order on one control, so each sees the state the previous ones left: the writer
  // runs inside the report created just before it, and the last reservation comes after the
  // finish.
  struct Step {
    const char* call;
    std::function<void()> run;
    std::int32_t code;  // 999: the previous result stays
  };
  auto self = this;
  const std::vector<Step> steps{
      {"TRsetUnitINCH", [self] { self->control.TRsetUnitINCH(); }, 999},
      {"TRsetUnitMM", [self] { self->control.TRsetUnitMM(); }, 999},
      {"TRunit2px", [self] { self->control.TRunit2px(10); }, 999},
      {"TRpx2unit", [self] { self->control.TRpx2unit(10); }, 999},
      {"TRgetErrorDesc", [self] { self->control.TRgetErrorDesc(); }, 999},
      {"TRrepeatString", [self] { self->control.TRrepeatString("0", 3); }, 999},
      {"TRremoveAllHeaderFooterSpecialText", [self] { self->control.TRremoveAllHeaderFooterSpecialText(); }, 999},
      {"TRaddHeaderFooterSpecialText",
       [self] {
         self->control.TRaddHeaderFooterSpecialText("footer", "~p", toolkit::kBlack, 8, kFont, "center", false,
                                                    false, false, "middle");
       },
       999},
      {"TRsetHeaderFooterImagePosZoom", [self] { self->control.TRsetHeaderFooterImagePosZoom("header", "lside", 1); },
       100},
      {"TRreserveHeaderFooter", [self] { self->control.TRreserveHeaderFooter("footer", 50); }, 100},
      {"TRgetMaxWidth outside", [self] { self->control.TRgetMaxWidth(); }, 101},
      {"TRcreateReport", [self] { self->control.TRcreateReport(150, 210, 297, 20, 20, 20, 20, nullptr, nullptr); },
       100},
      {"TRwriteTextHeaderFooter",
       [self] {
         self->control.TRwriteTextHeaderFooter("footer", "x", toolkit::kBlack, 8, kFont, "left", false, false, false,
                                               "lside");
       },
       999},
      {"TRgetY1", [self] { self->control.TRgetY1(); }, 100},
      {"Trinit again", [self] { self->control.Trinit(); }, 101},
      {"TRfinishReport", [self] { self->control.TRfinishReport(); }, 100},
      {"TRreserveHeaderFooter after", [self] { self->control.TRreserveHeaderFooter("footer", 60); }, 101},
  };
  // markResult sets the 999 marker before each step, so a step that records nothing leaves 999
  // behind.
  for (const Step& s : steps) {
    markResult();
    s.run();
    EXPECT_EQ(code(), s.code) << s.call;
  }
}

}  // namespace
