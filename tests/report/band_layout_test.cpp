// Where band pictures and text blocks go, and the lines of a band text.
#include "report/band_layout.h"

#include <gtest/gtest.h>

namespace {

using namespace report;

// A4 at 150 dpi with 20 mm margins; the body is 1240 - 2*118 = 1004 wide.
PageGeometry a4() {
  PageGeometry g;
  g.paperWidth = 1240;
  g.paperHeight = 1753;
  g.marginTop = g.marginLeft = g.marginRight = g.marginBottom = 118;
  return g;
}

TEST(BandLayout, LeftEdgeByPositionKeyword) {
  struct Case {
    int position;
    std::int32_t width;
    std::int32_t left;
  };
  // Position 0 starts at the left margin and 2 ends at the right one (118 + 1004 - 301 = 821).
  // Position 1 centres, dropping the half downward: 118 + (1004 - 301)/2 = 469.5 gives 469, and
  // 118 - 0.5 = 117.5 gives 117.
  const Case cases[] = {
      {0, 301, 118},  {1, 301, 469},  // 118 + 351.5 made whole
      {2, 301, 821},  {1, 1004, 118}, {1, 0, 620},  {2, 0, 1122},
      // Wider than the body: centred it starts in the left margin.
      {1, 1005, 117}, {1, 1010, 115}, {0, 2000, 118}, {2, 2000, -878},
      {7, 10, 1112},  // any other value is the right side
  };
  for (const Case& c : cases) EXPECT_EQ(blockLeft(c.position, a4(), c.width), c.left) << c.position << " " << c.width;
}

TEST(BandLayout, LineOffsetInsideTheBlock) {
  struct Case {
    int halign;
    std::int32_t block, line, offset;
  };
  // Halign 0 gives 0, 2 puts the line at the right edge (301 - 100 = 201), and 1 centres it with
  // the half dropped ((301 - 100)/2 = 100.5 gives 100). A line as wide as its block gives 0.
  const Case cases[] = {{0, 301, 100, 0},   {1, 301, 100, 100}, {2, 301, 100, 201},
                        {1, 300, 100, 100}, {1, 100, 100, 0},   {2, 100, 100, 0}};
  for (const Case& c : cases) EXPECT_EQ(lineOffset(c.halign, c.block, c.line), c.offset);
}

TEST(BandLayout, VerticalCentringDropsTheHalf) {
  // (50 - 45)/2 = 2.5 gives 2; (50 - 44)/2 gives 3.
  EXPECT_EQ(centredOffset(50, 45), 2);
  EXPECT_EQ(centredOffset(50, 44), 3);
  EXPECT_EQ(centredOffset(50, 50), 0);
  EXPECT_EQ(centredOffset(0, 0), 0);
}

TEST(BandLayout, LinesOfABandText) {
  struct Case {
    QString text;
    QStringList lines;
  };
  // The text is split at the separator, and one trailing separator does not make a line: "A\n"
  // gives one line, "A\n\n" two. Spaces are kept as they are.
  const Case cases[] = {
      {"", {}},
      {"A", {"A"}},
      {"A\n", {"A"}},
      {"A\n\nB", {"A", "", "B"}},
      {"\n", {""}},
      {"\nA", {"", "A"}},
      {"A\n\n", {"A", ""}},
      {" \n \n@vornex.example  ", {" ", " ", "@vornex.example  "}},
  };
  for (const Case& c : cases) EXPECT_EQ(bandTextLines(c.text, QLatin1Char('\n')), c.lines) << c.text.toStdString();
}

}  // namespace
