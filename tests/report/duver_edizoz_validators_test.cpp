// The report control's argument validators and the recording of results.
#include "report_fixture.h"

#include "toolkit/font_list.h"

namespace {

using namespace report_test;

// Codes with no message, here 999 and 0, still record the code and describe it as "unknown error".
TEST_F(ReportTest, SetErrorRecordsCodeAndMessage) {
  struct Case {
    std::int32_t code;
    const char* message;
  };
  for (const Case& c : {Case{305, "image invalid"}, Case{100, "no error"}, Case{400, "parameter missing"},
                        Case{999, "unknown error"}, Case{0, "unknown error"}}) {
    in.setError(c.code);
    EXPECT_EQ(code(), c.code);
    EXPECT_EQ(control.TRgetErrorDesc(), QString::fromLatin1(c.message));
  }
}

// All three checks ignore case and accept only their own keywords. A refusal records 306 for
// alignment and block, but 101 for the band place. An acceptance records nothing.
TEST_F(ReportTest, KeywordValidators) {
  struct Case {
    const char* value;
    bool halign, block, place;
  };
  const Case cases[] = {
      {"left", true, false, false},   {"LEFT", true, false, false},   {"Center", true, false, false},
      {"right", true, false, false},  {"lside", false, true, false},  {"MIDDLE", false, true, false},
      {"rSide", false, true, false},  {"header", false, false, true}, {"Footer", false, false, true},
      {"justify", false, false, false}, {"", false, false, false},    {"centre", false, false, false},
  };
  for (const Case& c : cases) {
    const QString v = QString::fromLatin1(c.value);
    markResult();
    EXPECT_EQ(in.hAlignmentOK(v), c.halign) << c.value;
    EXPECT_EQ(code(), c.halign ? 999 : 306) << c.value;
    markResult();
    EXPECT_EQ(in.blockOK(v), c.block) << c.value;
    EXPECT_EQ(code(), c.block ? 999 : 306) << c.value;
    markResult();
    EXPECT_EQ(in.hfPlaceOK(v), c.place) << c.value;
    EXPECT_EQ(code(), c.place ? 999 : 101) << c.value;
  }
}

// Sizes from 1 to 1638 pass, both ends included. Font names match regardless of case, but a
// trailing space fails. Refusals record 309.
TEST_F(ReportTest, FontValidators) {
  struct SizeCase {
    std::int32_t size;
    bool ok;
  };
  for (const SizeCase& c : {SizeCase{1, true}, SizeCase{1638, true}, SizeCase{12, true}, SizeCase{0, false},
                            SizeCase{-1, false}, SizeCase{1639, false}, SizeCase{INT32_MIN, false}}) {
    markResult();
    EXPECT_EQ(in.fontSizeOK(c.size), c.ok) << c.size;
    EXPECT_EQ(code(), c.ok ? 999 : 309) << c.size;
  }
  struct FontCase {
    QString name;
    bool ok;
  };
  for (const FontCase& c : {FontCase{kFont, true}, FontCase{kFont.toUpper(), true}, FontCase{kFont.toLower(), true},
                            FontCase{"", false}, FontCase{"No Such Font", false}, FontCase{kFont + " ", false}}) {
    markResult();
    EXPECT_EQ(in.fontExists(c.name), c.ok) << c.name.toStdString();
    EXPECT_EQ(code(), c.ok ? 999 : 309) << c.name.toStdString();
  }
  // The metric-compatible names count as installed fonts.
  if (toolkit::installedFonts().contains("Liberation Sans")) {
    // fontAvailable is checked, not fontExists, and only where the metric-compatible font is
    // installed.
    EXPECT_TRUE(in.fontAvailable("arial"));
  }
}

// Against a body of 1004 x 1517: a line width needs at least 11 px and has no upper bound (310). A
// height must be from 1 up to but not including 1517 (304). A width must be from 1 up to but not
// including 1004 (311).
TEST_F(ReportTest, SizeValidatorsAgainstTheBody) {
  createA4();
  ASSERT_EQ(in.maxWidth(), 1004);
  ASSERT_EQ(in.maxHeight(), 1517);
  struct Case {
    std::int32_t value;
    bool line, height, width;
  };
  const Case cases[] = {
      {10, false, true, true},    {11, true, true, true},       {0, false, false, false},
      {1, false, true, true},     {-5, false, false, false},    {1003, true, true, true},
      {1004, true, true, false},  {1516, true, true, false},    {1517, true, false, false},
      {INT32_MAX, true, false, false},
  };
  for (const Case& c : cases) {
    markResult();
    EXPECT_EQ(in.lineMaxWidthOk(c.value), c.line) << c.value;
    EXPECT_EQ(code(), c.line ? 999 : 310);
    markResult();
    EXPECT_EQ(in.heightOk(c.value), c.height) << c.value;
    EXPECT_EQ(code(), c.height ? 999 : 304);
    markResult();
    EXPECT_EQ(in.widthOK(c.value), c.width) << c.value;
    EXPECT_EQ(code(), c.width ? 999 : 311);
  }
}

TEST_F(ReportTest, ResolutionAndPageValidators) {
  // The lower bound is 72 with no upper bound here, although creation at INT32_MAX still ends with
  // 312.
  for (auto [resolution, ok] : {std::pair{71, false}, {72, true}, {0, false}, {-150, false}, {INT32_MAX, true}}) {
    markResult();
    EXPECT_EQ(in.resolutionOK(resolution), ok) << resolution;
    EXPECT_EQ(code(), ok ? 999 : 301);
  }
  struct Case {
    std::int32_t w, h, t, b, l, r, code;
  };
  // The arguments run width, height, top, bottom, left, right, an order unlike TRcreateReport's.
  // Margins may sum to exactly a side: 150 + 147 = 297 passes, while 150 + 148 is refused with
  // 303.
  const Case cases[] = {
      {5, 5, 0, 0, 0, 0, 0},        {4, 5, 0, 0, 0, 0, 302},     {5, 4, 0, 0, 0, 0, 302},
      {4, 5, 0, 0, -1, 0, 302},     {210, 297, 0, 0, -1, 0, 303}, {210, 297, 0, 0, 105, 105, 0},
      {210, 297, 0, 0, 105, 106, 303}, {210, 297, 150, 147, 0, 0, 0}, {210, 297, 150, 148, 0, 0, 303},
  };
  for (const Case& c : cases) {
    markResult();
    EXPECT_EQ(in.pageDimensionsOK(c.w, c.h, c.t, c.b, c.l, c.r), c.code == 0);
    EXPECT_EQ(code(), c.code == 0 ? 999 : c.code);
  }
}

// A 100 px header is reserved first, so the body is shorter than the page. maxPositionsOK checks
// against the page and positionsOK against the body height. Both ends are inclusive, both treat
// NaN as zero, and refusals record 308.
TEST_F(ReportTest, PositionValidatorsIncludeBothEnds) {
  control.TRreserveHeaderFooter("header", 100);
  control.TRcreateReport(254, 210, 297, 20, 20, 20, 20, nullptr, nullptr);
  ASSERT_EQ(code(), 100);
  // At 254 dpi a millimetre is 10 pixels, but not every product comes out
  // exact: 170 mm lands on 1699 pixels.
  const std::int32_t pageWidth = in.pageWidth();
  const std::int32_t pageHeight = in.pageHeight();
  const double lastX = (pageWidth + 0.5) / 10.0;   // pixels == pageWidth
  const double lastY = (pageHeight + 0.5) / 10.0;  // pixels == pageHeight
  const double bodyY = (in.maxHeight() + 0.5) / 10.0;
  struct Case {
    double x, y;
    bool page, body;
  };
  const Case cases[] = {
      {0, 0, true, true},
      {lastX, 0, true, true},  // the body is as wide as the page
      {lastX + 0.1, 0, false, false},
      {0, lastY, true, false},
      {0, bodyY, true, true},
      {0, bodyY + 0.1, true, false},
      {0, lastY + 0.1, false, false},
      {-0.0001, 0, false, false},  // one pixel left of the margin
      {0, -0.0001, false, false},
      {1e300, 0, false, false},
      {std::nan(""), std::nan(""), true, true},  // NaN is no distance
  };
  for (const Case& c : cases) {
    markResult();
    EXPECT_EQ(in.maxPositionsOK(c.x, c.y), c.page) << c.x << "," << c.y;
    EXPECT_EQ(code(), c.page ? 999 : 308);
    markResult();
    EXPECT_EQ(in.positionsOK(c.x, c.y), c.body) << c.x << "," << c.y;
    EXPECT_EQ(code(), c.body ? 999 : 308);
  }
}

// The 100 from TRfinishReport survives three accepting validators, which record nothing.
TEST_F(ReportTest, AcceptingValidatorLeavesThePreviousResult) {
  createA4();
  control.TRfinishReport();
  ASSERT_EQ(code(), 100);
  EXPECT_TRUE(in.hAlignmentOK("left"));
  EXPECT_TRUE(in.fontExists(kFont));
  EXPECT_TRUE(in.resolutionOK(150));
  EXPECT_EQ(code(), 100);
}

}  // namespace
