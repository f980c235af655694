// Pictures and their Graphics: paper, fills, the pen of lines and
// rectangles, pictures drawn natural and scaled, text measuring and the
// baseline of drawn text.
#include "toolkit/font_list.h"
#include "toolkit/picture.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QImage>
#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using toolkit::Color;
using toolkit::Picture;

// Pure primary colours cannot be mistaken for white paper or black ink in pixel comparisons.
const Color kRed{255, 0, 0};
const Color kGreen{0, 255, 0};
const Color kBlue{0, 0, 255};

// The pixels of a picture that are not white.
std::set<std::pair<int, int>> inked(const Picture& p) {
  std::set<std::pair<int, int>> out;
  for (int y = 0; y < p.Height(); ++y)
    for (int x = 0; x < p.Width(); ++x)
      if (p.image().pixel(x, y) != qRgb(255, 255, 255)) out.insert({x, y});
  return out;
}

// Gives every pixel of a w by h rectangle at (x, y); the set is empty when w or h is zero or
// negative.
std::set<std::pair<int, int>> block(int x, int y, int w, int h) {
  std::set<std::pair<int, int>> out;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) out.insert({i, j});
  return out;
}

// Rows that hold dark pixels (text ink) in a picture.
std::pair<int, int> inkRows(const Picture& p) {
  // Returns -1 for both rows when no pixel is darker than mid-grey; otherwise it returns the first
  // and last such rows.
  int top = -1, bottom = -1;
  for (int y = 0; y < p.Height(); ++y)
    for (int x = 0; x < p.Width(); ++x)
      if (qGray(p.image().pixel(x, y)) < 128) {
        if (top < 0) top = y;
        bottom = y;
      }
  return {top, bottom};
}

TEST(Picture, NewPictureIsWhitePaperOfItsSize) {
  Picture p(7, 5, 32);
  EXPECT_EQ(p.Width(), 7);
  EXPECT_EQ(p.Height(), 5);
  EXPECT_EQ(p.Depth(), 32);
  EXPECT_TRUE(inked(p).empty());
  // (6, 4) is the last pixel inside a 7 by 5 picture.
  EXPECT_EQ(p.Graphics().Pixel(6, 4), toolkit::kWhite);
}

TEST(Picture, PictureWithoutAreaIsEmptyAndDrawingIntoItDoesNothing) {
  // A zero width, a zero height and a negative width each give a null picture.
  for (auto [w, h] : {std::pair{0, 10}, {10, 0}, {-5, 5}}) {
    Picture p(w, h, 32);
    EXPECT_TRUE(p.isNull());
    p.Graphics().FillRect(0, 0, 10, 10);
    p.Graphics().DrawLine(0, 0, 10, 10);
    p.Graphics().DrawString(QStringLiteral("x"), 0, 10);
    // The drawing calls on a null picture must do nothing, and Pixel on it returns a default
    // Color.
    EXPECT_EQ(p.Graphics().Pixel(0, 0), Color());
  }
}

TEST(Picture, GraphicsIsTheSameObjectAndKeepsItsSettingsPerPicture) {
  Picture a(10, 10), b(10, 10);
  a.Graphics().TextSize = 30;
  a.Graphics().Bold = true;
  a.Graphics().PenWidth = 4;
  // Graphics returns the same object every time, so its settings persist. A fresh picture shows
  // the defaults: TextSize 0, not bold, pen width 1.
  EXPECT_EQ(&a.Graphics(), &a.Graphics());
  EXPECT_EQ(a.Graphics().TextSize, 30);
  EXPECT_TRUE(a.Graphics().Bold);
  EXPECT_EQ(a.Graphics().PenWidth, 4);
  EXPECT_EQ(b.Graphics().TextSize, 0);
  EXPECT_FALSE(b.Graphics().Bold);
  EXPECT_EQ(b.Graphics().PenWidth, 1);
}

TEST(Picture, ResolutionIsCarriedIntoSavedFiles) {
  Picture p(20, 10);
  EXPECT_EQ(p.HorizontalResolution(), 72);
  // The resolution starts at 72, and setResolution sets both the horizontal and the vertical
  // value.
  p.setResolution(150);
  EXPECT_EQ(p.HorizontalResolution(), 150);
  EXPECT_EQ(p.VerticalResolution(), 150);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(p.image().save(&buffer, "PNG"));
  const QImage back = QImage::fromData(bytes, "PNG");
  // PNG stores dots per metre; multiplied by 0.0254 this gives dots per inch, which must be 150
  // within half a dot.
  EXPECT_NEAR(back.dotsPerMeterX() * 0.0254, 150.0, 0.5);
}

TEST(Graphics, FillRectCoversExactlyItsRectangleInTheForeColor) {
  struct Case {
    int x, y, w, h;
  };
  // Beyond a plain fill and a single pixel, the cases cover clipping at the right and bottom
  // edges, a zero width and a negative width; the last two draw nothing.
  for (const Case& c : {Case{2, 3, 4, 2}, Case{0, 0, 1, 1}, Case{8, 8, 5, 5}, Case{3, 3, 0, 4}, Case{3, 3, -2, 4}}) {
    Picture p(10, 10);
    p.Graphics().ForeColor = kBlue;
    p.Graphics().FillRect(c.x, c.y, c.w, c.h);
    std::set<std::pair<int, int>> expected;
    for (auto pt : block(c.x, c.y, c.w, c.h))
      if (pt.first < 10 && pt.second < 10) expected.insert(pt);
    EXPECT_EQ(inked(p), expected) << c.x << "," << c.y << " " << c.w << "x" << c.h;
    // The fill colour is checked at the corner only when something was drawn.
    if (!expected.empty()) {
      EXPECT_EQ(p.Graphics().Pixel(c.x, c.y), kBlue);
    }
  }
}

TEST(Graphics, LinePenCoversThePixelsRightOfAndBelowTheLine) {
  struct Case {
    int x1, y1, x2, y2, pw, ph;
    std::set<std::pair<int, int>> expected;
  };
  // Each expected set is the pw by ph pen stamped at every point of the line. For example,
  // (6,5)-(2,5) with a 2 by 3 pen covers x 2 to 7 and y 5 to 7, a 6 by 3 block.
  const std::vector<Case> cases{
      // Horizontal and vertical lines are their length plus the pen.
      {2, 5, 6, 5, 1, 1, block(2, 5, 5, 1)},
      {6, 5, 2, 5, 2, 3, block(2, 5, 6, 3)},
      {4, 1, 4, 7, 3, 2, block(4, 1, 3, 8)},
      // A single point is one pen block.
      {3, 3, 3, 3, 2, 2, block(3, 3, 2, 2)},
      // A diagonal stamps the pen at every point.
      {1, 1, 4, 4, 1, 1, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
      {1, 1, 3, 3, 2, 1, {{1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 3}, {4, 3}}},
      // A pen of zero in either direction draws nothing.
      {1, 1, 8, 1, 0, 3, {}},
      {1, 1, 8, 1, 3, 0, {}},
  };
  // A fresh 12 by 12 picture for each case keeps ink from earlier cases out of the comparison.
  for (const Case& c : cases) {
    Picture p(12, 12);
    auto& g = p.Graphics();
    g.ForeColor = toolkit::kBlack;
    g.PenWidth = c.pw;
    g.PenHeight = c.ph;
    g.DrawLine(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(inked(p), c.expected) << "(" << c.x1 << "," << c.y1 << ")-(" << c.x2 << "," << c.y2 << ") pen "
                                    << c.pw << "x" << c.ph;
  }
}

TEST(Graphics, LineFarBeyondThePictureIsClippedNotWalked) {
  Picture p(50, 20);
  auto& g = p.Graphics();
  g.PenHeight = 2;
  QElapsedTimer timer;
  timer.start();
  // The endpoints lie near the int limits, and both lines must finish within two seconds. That is
  // only possible if the line is clipped to the picture rather than stepped through point by
  // point.
  g.DrawLine(-2000000000, 5, 2000000000, 5);
  g.DrawLine(-2000000000, -2000000000, 2000000000, 2000000000);
  EXPECT_LT(timer.elapsed(), 2000);
  for (int x = 0; x < 50; ++x) {
    // PenHeight 2 makes the horizontal line cover rows 5 and 6 across the whole width.
    EXPECT_EQ(g.Pixel(x, 5), toolkit::kBlack);
    EXPECT_EQ(g.Pixel(x, 6), toolkit::kBlack);
  }
  EXPECT_EQ(g.Pixel(10, 10), toolkit::kBlack);  // on the diagonal
}

TEST(Graphics, DrawRectOutlinesWithThePenInside) {
  Picture p(12, 12);
  auto& g = p.Graphics();
  g.PenWidth = 2;
  g.PenHeight = 1;
  // A pen 2 wide and 1 high stays inside the 8 by 6 rectangle at (1, 2). The sides are two columns
  // wide and the top and bottom one row high, which leaves the inner 4 by 4 block at (3, 3) blank.
  g.DrawRect(1, 2, 8, 6);
  std::set<std::pair<int, int>> expected = block(1, 2, 8, 6);
  for (auto pt : block(3, 3, 4, 4)) expected.erase(pt);
  EXPECT_EQ(inked(p), expected);
}

// Paints four quadrants: red, green / blue, black.
void paintQuadrants(Picture& q) {
  auto& g = q.Graphics();
  // h is half the width, so a 4 by 4 picture gets four 2 by 2 quadrants.
  const int h = q.Width() / 2;
  g.ForeColor = kRed;
  g.FillRect(0, 0, h, h);
  g.ForeColor = kGreen;
  g.FillRect(h, 0, h, h);
  g.ForeColor = kBlue;
  g.FillRect(0, h, h, h);
  g.ForeColor = toolkit::kBlack;
  g.FillRect(h, h, h, h);
}

TEST(Graphics, DrawPictureAtNaturalSize) {
  Picture source(4, 4);
  paintQuadrants(source);
  Picture p(20, 20);
  p.Graphics().DrawPicture(source, 5, 6);
  // At natural size, the 4 by 4 source covers exactly x 5 to 8 and y 6 to 9.
  EXPECT_EQ(inked(p), block(5, 6, 4, 4));
  EXPECT_EQ(p.Graphics().Pixel(5, 6), kRed);
  EXPECT_EQ(p.Graphics().Pixel(7, 6), kGreen);
  EXPECT_EQ(p.Graphics().Pixel(5, 8), kBlue);
  EXPECT_EQ(p.Graphics().Pixel(8, 9), toolkit::kBlack);
}

TEST(Graphics, DrawPictureScalesTheSourceRectangleIntoTheDestination) {
  Picture source(4, 4);
  paintQuadrants(source);
  Picture p(60, 60);
  auto& g = p.Graphics();
  // The whole picture into 40 x 40 at (10, 10): each quadrant 20 x 20.
  g.DrawPicture(source, 10, 10, 40, 40, 0, 0, 4, 4);
  // Each source pixel becomes 10 by 10, so the quadrant edge at source 2 falls at 30. That puts
  // (20, 20) in red and (40, 40) in black.
  EXPECT_EQ(g.Pixel(20, 20), kRed);
  EXPECT_EQ(g.Pixel(40, 20), kGreen);
  EXPECT_EQ(g.Pixel(20, 40), kBlue);
  EXPECT_EQ(g.Pixel(40, 40), toolkit::kBlack);
  // (9, 9) and (50, 50) lie just outside the destination, which spans 10 to 49 in both directions.
  EXPECT_EQ(g.Pixel(9, 9), toolkit::kWhite);
  EXPECT_EQ(g.Pixel(50, 50), toolkit::kWhite);
  // Only the green quadrant, stretched over 8 x 8.
  Picture q(20, 20);
  // The source rectangle (2, 0, 2, 2) is the green quadrant, stretched to 8 by 8 at (2, 2).
  q.Graphics().DrawPicture(source, 2, 2, 8, 8, 2, 0, 2, 2);
  EXPECT_EQ(inked(q), block(2, 2, 8, 8));
  EXPECT_EQ(q.Graphics().Pixel(5, 5), kGreen);
}

TEST(Graphics, StringHeightCountsLinesOfTextHeight) {
  Picture p(10, 10);
  auto& g = p.Graphics();
  g.TextFont = QStringLiteral("DejaVu Sans");
  g.TextSize = 20;
  // The height of one line at this font and size; every other height in the test is counted in
  // these units.
  const int line = g.TextHeight();
  ASSERT_GT(line, 0);
  const double wide = 10000;
  EXPECT_EQ(g.StringHeight(QStringLiteral("Hello"), wide), line);
  // An empty string still counts as one line, and the empty line between two breaks counts as a
  // line of its own.
  EXPECT_EQ(g.StringHeight(QString(), wide), line);
  EXPECT_EQ(g.StringHeight(QStringLiteral("A\nB"), wide), 2 * line);
  EXPECT_EQ(g.StringHeight(QStringLiteral("A\n\nB"), wide), 3 * line);
  // Wrapped at a width narrower than two words: one word a line.
  const QString words = QStringLiteral("word word word");
  // The wrap width is one pixel wider than a word with its trailing space, so two words never fit
  // on one line.
  const double oneWord = g.StringWidth(QStringLiteral("word ")) + 1;
  EXPECT_EQ(g.StringHeight(words, oneWord), 3 * line);
  // No wrap width: one line.
  EXPECT_EQ(g.StringHeight(words, 0), line);
}

TEST(Graphics, StringWidthGrowsWithTheTextAndTheSize) {
  Picture p(10, 10);
  auto& g = p.Graphics();
  g.TextFont = QStringLiteral("DejaVu Sans");
  g.TextSize = 12;
  // Empty text measures zero.
  EXPECT_EQ(g.StringWidth(QString()), 0.0);
  const double one = g.StringWidth(QStringLiteral("W"));
  EXPECT_GT(one, 0.0);
  EXPECT_GT(g.StringWidth(QStringLiteral("WW")), one);
  // The widest line counts.
  EXPECT_DOUBLE_EQ(g.StringWidth(QStringLiteral("W\nWW")), g.StringWidth(QStringLiteral("WW")));
  // The ascent is kept from before the size is doubled, to check that it grows with the size.
  const int ascent = g.TextAscent();
  g.TextSize = 24;
  EXPECT_GT(g.StringWidth(QStringLiteral("W")), one);
  EXPECT_GT(g.TextAscent(), ascent);
}

TEST(Graphics, DrawStringPutsTheBaselineAtY) {
  Picture p(200, 140);
  auto& g = p.Graphics();
  g.TextFont = QStringLiteral("DejaVu Sans");
  g.TextSize = 40;
  g.ForeColor = toolkit::kBlack;
  // The baseline is at y = 60. The H's ink must end in rows 58 to 60 and start below 60 minus the
  // ascent.
  g.DrawString(QStringLiteral("H"), 20, 60);
  const auto [top, bottom] = inkRows(p);
  // A capital H stands on the baseline: its ink ends in the row above it.
  EXPECT_GE(bottom, 58);
  EXPECT_LE(bottom, 60);
  EXPECT_GT(top, 60 - g.TextAscent() - 1);

  // A second line's baseline lies one TextHeight lower.
  Picture two(200, 200);
  auto& g2 = two.Graphics();
  g2.TextFont = g.TextFont;
  g2.TextSize = 40;
  g2.DrawString(QStringLiteral("H\nH"), 20, 60);
  // The second line's baseline is 60 plus one line height, and its ink may end up to two rows
  // above it.
  const int second = 60 + g2.TextHeight();
  EXPECT_GE(inkRows(two).second, second - 2);
  EXPECT_LE(inkRows(two).second, second);
}

TEST(Graphics, MetricCompatibleNameDrawsWithItsCounterpart) {
  // The test is skipped where the counterpart family is not installed.
  if (!toolkit::installedFonts().contains(QStringLiteral("Liberation Sans")))
    GTEST_SKIP() << "Liberation Sans is not installed";
  Picture p(10, 10);
  p.Graphics().TextFont = QStringLiteral("Arial");
  // QFontInfo reports the family actually matched, which must be the installed counterpart and not
  // the requested name.
  EXPECT_EQ(QFontInfo(p.Graphics().font()).family(), QStringLiteral("Liberation Sans"));
}

}  // namespace
