// Header and footer bands: picture places and zooms, reserved heights, band
// pictures on the page, and text blocks checked by where their ink lands.
#include "report_fixture.h"

#include <cmath>

namespace {

using namespace report_test;
using toolkit::Color;

const Color kRed{255, 0, 0};

// A4 at 150 dpi with 20 mm margins: paper 1240 x 1753, margins 118.
constexpr int kMargin = 118;
constexpr int kPaperWidth = 1240;
constexpr int kPaperHeight = 1753;
constexpr int kRightEdge = kPaperWidth - kMargin;  // 1122
constexpr int kCentre = kMargin + 1004 / 2;         // 620

class BandTest : public ReportTest {
 protected:
  // The height of one line of text as the page measures it.
  int lineHeight(int points, bool bold = false) {
    toolkit::Picture scratch(10, 10);
    auto& g = scratch.Graphics();
    g.TextFont = kFont;
    g.TextSize = in.scaleFont(points);
    g.Bold = bold;
    return g.StringHeight(QStringLiteral("H"), 1004);
  }
  // Writes a header text in black, with bold, underline and italic off.
  void header(const QString& text, const QString& halign, const QString& block, int points = 12) {
    control.TRwriteTextHeaderFooter("header", text, toolkit::kBlack, points, kFont, halign, false, false, false,
                                    block);
  }
  QRect headerBand() const { return QRect(0, kMargin, kPaperWidth, in.headerHeight()); }
  const toolkit::Picture& page() const { return *in.page(0); }
};

TEST_F(BandTest, PictureZoomAndPlace) {
  struct Case {
    const char* place;
    const char* block;
    double zoom;
    std::int32_t code;
    double headerZoom, footerZoom;
    std::int32_t headerPos, footerPos;
  };
  // Block positions are 0 for lside, 1 for middle and 2 for rside, in any letter case. A zoom
  // above 1.0 (1.5, 1.0000001) keeps the previous zoom but still sets the place. A bad block
  // ("center") gives 306 and stores nothing, and a bad place gives 101 before the block is looked
  // at. Success here records 100.
  const Case cases[] = {
      {"header", "lside", 1.5, 100, 1.0, 1.0, 0, 0},  // zoom above 1.0 ignored, place set
      {"header", "middle", 1.0, 100, 1.0, 1.0, 1, 0},
      {"footer", "rside", 0.75, 100, 1.0, 0.75, 1, 2},
      {"footer", "center", 0.5, 306, 1.0, 0.75, 1, 2},  // nothing stored
      {"side", "lside", 0.5, 101, 1.0, 0.75, 1, 2},
      {"", "", 0.5, 101, 1.0, 0.75, 1, 2},  // the place is checked first
      {"FOOTER", "LSIDE", 0.5, 100, 1.0, 0.5, 1, 0},
      {"Header", "RSide", 1.0000001, 100, 1.0, 0.5, 2, 0},
  };
  for (const Case& c : cases) {
    markResult();
    control.TRsetHeaderFooterImagePosZoom(c.place, c.block, c.zoom);
    EXPECT_EQ(code(), c.code) << c.place << " " << c.block << " " << c.zoom;
    EXPECT_EQ(in.headerZoom(), c.headerZoom);
    EXPECT_EQ(in.footerZoom(), c.footerZoom);
    EXPECT_EQ(in.headerPos(), c.headerPos);
    EXPECT_EQ(in.footerPos(), c.footerPos);
  }
}

TEST_F(BandTest, ReservedHeightsOnlyGrowAndOnlyBeforeTheFirstReport) {
  struct Case {
    const char* place;
    std::int32_t height;
    std::int32_t code, header, footer;
  };
  // Heights only grow: 30 after 50 keeps 50, and -10 or 0 change nothing. "side" gives 101.
  const Case cases[] = {
      {"footer", 50, 100, 0, 50}, {"footer", 30, 100, 0, 50},  {"Footer", -10, 100, 0, 50},
      {"HEADER", 20, 100, 20, 50}, {"side", 99, 101, 20, 50},  {"header", 0, 100, 20, 50},
  };
  for (const Case& c : cases) {
    markResult();
    control.TRreserveHeaderFooter(c.place, c.height);
    EXPECT_EQ(code(), c.code) << c.place << " " << c.height;
    EXPECT_EQ(in.headerHeight(), c.header);
    EXPECT_EQ(in.footerHeight(), c.footer);
  }
  createA4();
  // The body is 1753 - 2*118 = 1517 high; the 20-pixel header and the 50-pixel footer leave 1447.
  EXPECT_EQ(in.maxHeight(), 1517 - 70);
  // The first line of the report starts below the 20-pixel header.
  EXPECT_EQ(in.currentHeight(), 20);
  control.TRreserveHeaderFooter("footer", 90);
  // Once a report exists, a reserve is refused with 101, and also after TRfinishReport, leaving
  // the height at 50.
  EXPECT_EQ(code(), 101);
  control.TRfinishReport();
  control.TRreserveHeaderFooter("footer", 90);
  EXPECT_EQ(code(), 101);
  EXPECT_EQ(in.footerHeight(), 50);
}

TEST_F(BandTest, BandHeightIsTheLargerOfReserveAndPicture) {
  control.TRreserveHeaderFooter("header", 50);
  // A 40-pixel picture fits the 50-pixel reserve; a 60-pixel one raises the band to 60 and moves
  // the first line down with it.
  createA4(solidPicture(20, 40, kRed));
  EXPECT_EQ(in.headerHeight(), 50);
  createA4(solidPicture(20, 60, kRed));
  EXPECT_EQ(in.headerHeight(), 60);
  EXPECT_EQ(in.currentHeight(), 60);
  // Without a header picture the band keeps its height and stays empty.
  createA4();
  EXPECT_EQ(in.headerHeight(), 60);
  EXPECT_FALSE(in.pageHeader());
  EXPECT_FALSE(anyInk(page()));
  // Band heights are pixels: a report at another resolution keeps them.
  control.TRcreateReport(300, 210, 297, 20, 20, 20, 20, nullptr, nullptr);
  EXPECT_EQ(in.headerHeight(), 60);
}

TEST_F(BandTest, ZoomScalesTheBandPicturesAtCreation) {
  struct Case {
    double zoom;
    int width, height;
    int scaledWidth, scaledHeight;  // 0: no band picture
  };
  // Sizes are made whole downward: 0.75 x 101 = 75.75 gives 75, and 0.75 x 3 = 2.25 gives 2. 0.5 x
  // 1 and 0.01 x 64 fall below one pixel, so no picture.
  const Case cases[] = {
      {1.0, 64, 64, 64, 64}, {0.5, 64, 64, 32, 32}, {0.75, 101, 20, 75, 15}, {0.75, 3, 101, 2, 75},
      // A zoom that is not a positive number, or one that leaves a side
      // below one pixel, means no band picture.
      {0.0, 64, 64, 0, 0},   {-1.0, 64, 64, 0, 0},  {std::nan(""), 64, 64, 0, 0},
      {0.5, 1, 64, 0, 0},    {0.01, 64, 64, 0, 0},
  };
  for (const Case& c : cases) {
    // A new control for each case, so no zoom or place carries over from the previous case.
    report::DuverEdizoz fresh;
    report::DuverEdizozTestAccess f(fresh);
    fresh.Event_Open();
    fresh.TRsetHeaderFooterImagePosZoom("footer", "lside", c.zoom);
    const auto picture = solidPicture(c.width, c.height, kRed);
    fresh.TRcreateReport(150, 210, 297, 20, 20, 20, 20, nullptr, picture);
    EXPECT_EQ(fresh.TRgetErrorCode(), 100);
    if (c.scaledWidth == 0) {
      EXPECT_FALSE(f.pageFooter()) << c.zoom;
      EXPECT_EQ(f.footerHeight(), 0);
      EXPECT_FALSE(anyInk(*f.page(0)));
      continue;
    }
    ASSERT_TRUE(f.pageFooter()) << c.zoom;
    EXPECT_NE(f.pageFooter(), picture);  // always a fresh copy
    EXPECT_EQ(f.pageFooter()->Width(), c.scaledWidth);
    EXPECT_EQ(f.pageFooter()->Height(), c.scaledHeight);
    // With nothing reserved, the footer band is as high as the scaled picture.
    EXPECT_EQ(f.footerHeight(), c.scaledHeight);
    EXPECT_EQ(picture->Width(), c.width);  // the caller's picture stays
  }
}

TEST_F(BandTest, ScaledCopyIsExactlyTheAskedSize) {
  const auto picture = solidPicture(40, 20, kRed);
  // The arguments are height first, then width: 7 rows of 9 pixels.
  const auto copy = in.scaleImage(*picture, 7, 9);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Width(), 9);
  EXPECT_EQ(copy->Height(), 7);
  EXPECT_EQ(copy->Graphics().Pixel(4, 3), kRed);
  // A zero or negative side gives no copy.
  EXPECT_FALSE(in.scaleImage(*picture, 0, 9));
  EXPECT_FALSE(in.scaleImage(*picture, 7, -1));
}

TEST_F(BandTest, BandPicturesAreCentredInTheirBandsAtTheirPlace) {
  // A 45-pixel footer picture in a 50-pixel band lies 2 pixels below the
  // band top (2.5 made whole).
  control.TRreserveHeaderFooter("footer", 50);
  control.TRreserveHeaderFooter("header", 80);
  control.TRsetHeaderFooterImagePosZoom("footer", "rside", 1.0);
  control.TRsetHeaderFooterImagePosZoom("header", "middle", 1.0);
  createA4(solidPicture(31, 21, kRed), solidPicture(30, 45, kRed));
  const auto& g = in.page(0)->Graphics();

  const int footerTop = kPaperHeight - kMargin - 50;  // 1585
  // 1585 + (50 - 45)/2 = 1587.5 gives 1587, so rows 1587 to 1631 are red; at rside the 30-pixel
  // picture fills x 1092 to 1121.
  EXPECT_EQ(g.Pixel(1100, footerTop + 1), toolkit::kWhite);
  EXPECT_EQ(g.Pixel(1100, footerTop + 2), kRed);
  EXPECT_EQ(g.Pixel(1100, footerTop + 46), kRed);
  EXPECT_EQ(g.Pixel(1100, footerTop + 47), toolkit::kWhite);
  EXPECT_EQ(g.Pixel(kRightEdge - 31, 1600), toolkit::kWhite);
  EXPECT_EQ(g.Pixel(kRightEdge - 30, 1600), kRed);
  EXPECT_EQ(g.Pixel(kRightEdge - 1, 1600), kRed);
  EXPECT_EQ(g.Pixel(kRightEdge, 1600), toolkit::kWhite);

  // 21 high in 80: 29 below the band top; 31 wide in the middle: 118 + 486.5.
  const int headerY = kMargin + 29;
  // (80 - 21)/2 = 29.5 gives 29 rows; 118 + (1004 - 31)/2 = 604.5 gives 604.
  const int headerX = 604;
  EXPECT_EQ(g.Pixel(headerX, headerY), kRed);
  EXPECT_EQ(g.Pixel(headerX + 30, headerY + 20), kRed);
  EXPECT_EQ(g.Pixel(headerX - 1, headerY), toolkit::kWhite);
  EXPECT_EQ(g.Pixel(headerX + 31, headerY), toolkit::kWhite);
  EXPECT_EQ(g.Pixel(headerX, headerY - 1), toolkit::kWhite);
  EXPECT_EQ(g.Pixel(headerX, headerY + 21), toolkit::kWhite);

  // The header at the left side.
  control.TRsetHeaderFooterImagePosZoom("header", "lside", 1.0);
  createA4(solidPicture(31, 21, kRed), nullptr);
  // At lside the picture starts exactly at the left margin.
  EXPECT_EQ(in.page(0)->Graphics().Pixel(kMargin, headerY), kRed);
  EXPECT_EQ(in.page(0)->Graphics().Pixel(kMargin - 1, headerY), toolkit::kWhite);
}

TEST_F(BandTest, TextBlockByPositionKeyword) {
  control.TRreserveHeaderFooter("header", 100);
  for (const char* block : {"lside", "middle", "rside", "RSIDE"}) {
    createA4();
    markResult();
    // The text goes onto the current page at once, inside the 100-pixel header band.
    header("HHHH", "left", block);
    EXPECT_EQ(code(), 999) << block;  // success records nothing
    const QRect ink = inkBox(page(), headerBand());
    ASSERT_FALSE(ink.isEmpty()) << block;
    const QString b = QString::fromLatin1(block).toLower();
    if (b == "lside") {
      EXPECT_GE(ink.left(), kMargin);
      // lside starts at most 5 pixels right of the margin, and rside ends within 6 pixels before
      // 1122.
      EXPECT_LE(ink.left(), kMargin + 5);
    } else if (b == "middle") {
      EXPECT_NEAR((ink.left() + ink.right() + 1) / 2.0, kCentre, 3.0);
    } else {
      EXPECT_LE(ink.right(), kRightEdge - 1);
      EXPECT_GE(ink.right(), kRightEdge - 6);
    }
    // One line, centred in the band: its baseline at the bottom of its line
    // box, and a capital H stands on the baseline.
    const int h = lineHeight(12);
    // One line of height h centred in 100: its baseline is at 118 + (100 - h)/2 + h, and the H's
    // ink must end on it or at most 2 pixels above.
    const int baseline = kMargin + (100 - h) / 2 + h;
    EXPECT_GE(ink.bottom(), baseline - 2) << block;
    EXPECT_LE(ink.bottom(), baseline) << block;
  }
}

TEST_F(BandTest, LinesAlignInsideTheirBlock) {
  control.TRreserveHeaderFooter("header", 150);
  for (const char* halign : {"left", "center", "right", "Right"}) {
    createA4();
    header("HHHHHHHHHH\nHH", halign, "middle");
    const auto runs = inkRowRuns(page(), headerBand());
    // Two separate ink row runs, one for each line.
    ASSERT_EQ(runs.size(), 2u) << halign;
    const QRect first = inkBox(page(), QRect(0, runs[0].first, kPaperWidth, runs[0].second - runs[0].first + 1));
    const QRect second = inkBox(page(), QRect(0, runs[1].first, kPaperWidth, runs[1].second - runs[1].first + 1));
    ASSERT_GT(first.width(), 3 * second.width());
    // The long line makes the block, which is centred on the page.
    EXPECT_NEAR((first.left() + first.right() + 1) / 2.0, kCentre, 3.0) << halign;
    const QString a = QString::fromLatin1(halign).toLower();
    if (a == "left") {
      EXPECT_NEAR(second.left(), first.left(), 1) << halign;
    } else if (a == "right") {
      EXPECT_NEAR(second.right(), first.right(), 1) << halign;
    } else {
      EXPECT_NEAR((second.left() + second.right()) / 2.0, (first.left() + first.right()) / 2.0, 1.5) << halign;
    }
  }
}

TEST_F(BandTest, LineEndsMakeLinesAndEmptyLinesStillCount) {
  control.TRreserveHeaderFooter("header", 200);
  struct Case {
    const char* text;
    int runs;
    int lines;  // lines of the block, empty ones included
  };
  // "H\n" is one line; "H\n\nH" is three lines with two inked rows, so its baselines are 2h apart.
  for (const Case& c : {Case{"H", 1, 1}, Case{"H\n", 1, 1}, Case{"H\n\nH", 2, 3}, Case{"H\nH", 2, 2}}) {
    createA4();
    const int h = lineHeight(12);
    header(c.text, "left", "lside");
    const auto runs = inkRowRuns(page(), headerBand());
    ASSERT_EQ(static_cast<int>(runs.size()), c.runs) << c.text;
    // The block is centred in the band; the last baseline ends it.
    const int lastBaseline = kMargin + (200 - c.lines * h) / 2 + c.lines * h;
    EXPECT_GE(runs.back().second, lastBaseline - 2) << c.text;
    EXPECT_LE(runs.back().second, lastBaseline) << c.text;
    if (c.runs == 2) {
      EXPECT_EQ(runs[1].second - runs[0].second, (c.lines - 1) * h) << c.text;
    }
  }
}

TEST_F(BandTest, FooterTextLiesInTheFooterBand) {
  control.TRreserveHeaderFooter("footer", 60);
  createA4();
  // "FOOTER" in capitals still selects the footer band.
  control.TRwriteTextHeaderFooter("FOOTER", "HH", toolkit::kBlack, 10, kFont, "center", true, false, true,
                                  "middle");
  const int footerTop = kPaperHeight - kMargin - 60;
  const QRect ink = inkBox(page(), QRect(0, 0, kPaperWidth, kPaperHeight));
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_GE(ink.top(), footerTop);
  // All the ink of the page lies inside the 60-pixel footer band.
  EXPECT_LT(ink.bottom(), footerTop + 60);
  EXPECT_NEAR((ink.left() + ink.right() + 1) / 2.0, kCentre, 3.0);
}

TEST_F(BandTest, TextTallerThanItsBandIsNotDrawn) {
  control.TRreserveHeaderFooter("header", 10);
  createA4();
  markResult();
  // A line taller than the 10-pixel band is not drawn, and no error is recorded.
  header("H", "left", "lside");
  EXPECT_EQ(code(), 999);
  EXPECT_FALSE(anyInk(page()));
  // No band at all: nothing fits.
  control.TRwriteTextHeaderFooter("footer", "H", toolkit::kBlack, 1, kFont, "left", false, false, false, "lside");
  EXPECT_EQ(code(), 999);
  EXPECT_FALSE(anyInk(page()));
}

TEST_F(BandTest, EmptyTextDrawsAndRecordsNothing) {
  control.TRreserveHeaderFooter("header", 50);
  createA4();
  markResult();
  header("", "left", "lside");
  EXPECT_EQ(code(), 999);
  EXPECT_FALSE(anyInk(page()));
}

TEST_F(BandTest, BandsOfAnySizeCannotOverflowThePage) {
  // The largest reserves for both bands.
  control.TRreserveHeaderFooter("header", INT32_MAX);
  control.TRreserveHeaderFooter("footer", INT32_MAX);
  control.TRaddHeaderFooterSpecialText("header", "H", toolkit::kBlack, 12, kFont, "left", false, false, false,
                                       "lside");
  control.TRaddHeaderFooterSpecialText("footer", "H", toolkit::kBlack, 12, kFont, "left", false, false, false,
                                       "rside");
  createA4(solidPicture(20, 20, kRed), solidPicture(20, 20, kRed));
  // 1517 - 2 x INT32_MAX does not wrap around: the free height stops at INT32_MIN and the first
  // line at INT32_MAX, while the page height stays 1517.
  EXPECT_EQ(in.maxHeight(), INT32_MIN);
  EXPECT_EQ(in.currentHeight(), INT32_MAX);
  EXPECT_EQ(in.pageHeight(), 1517);
  // Everything lands far beyond the paper: the page stays white.
  EXPECT_FALSE(anyInk(page()));
}

TEST_F(BandTest, TextChecksInTheirOrder) {
  control.TRreserveHeaderFooter("header", 50);
  struct Case {
    const char* place;
    const char* halign;
    const char* block;
    std::int32_t size;
    QString font;
    std::int32_t code;
  };
  // The checks run in order: place (101), halign (306), block (308), then size and font (309).
  // "justify" with a bad block gives 306, and size 0 with a bad block gives 308.
  const Case cases[] = {
      {"side", "left", "lside", 12, kFont, 101},
      {"header", "left", "center", 12, kFont, 308},  // a bad block is a coordinate here
      {"header", "justify", "center", 12, kFont, 306},
      {"header", "left", "lside", 0, kFont, 309},
      {"header", "left", "lside", 1639, kFont, 309},
      {"header", "left", "center", 0, kFont, 308},
      {"header", "left", "lside", 12, "No Such Font", 309},
      {"header", "left", "lside", 12, "", 309},
      {"HEADER", "LEFT", "LSIDE", 12, kFont.toUpper(), 999},
  };
  // Outside a report: a bad place is still 101, everything else 101 too.
  markResult();
  // Before a report exists, every call gives 101, whatever else is wrong.
  header("x", "justify", "center");
  EXPECT_EQ(code(), 101);
  markResult();
  control.TRwriteTextHeaderFooter("side", "x", toolkit::kBlack, 12, kFont, "left", false, false, false, "lside");
  EXPECT_EQ(code(), 101);
  createA4();
  for (const Case& c : cases) {
    markResult();
    control.TRwriteTextHeaderFooter(c.place, "x", toolkit::kBlack, c.size, c.font, c.halign, false, false, false,
                                    c.block);
    EXPECT_EQ(code(), c.code) << c.place << " " << c.halign << " " << c.block << " " << c.size;
  }
  control.TRfinishReport();
  markResult();
  header("x", "left", "lside");
  // After TRfinishReport, band texts are refused with 101 again.
  EXPECT_EQ(code(), 101);
}

}  // namespace
