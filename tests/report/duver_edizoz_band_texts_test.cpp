// Special texts: checks, the stored records, drawing on every page made
// while they are stored, and placeholder expansion for the page.
#include "report_fixture.h"

namespace {

using namespace report_test;
using toolkit::Color;

constexpr int kPaperWidth = 1240;
constexpr int kPaperHeight = 1753;
constexpr int kMargin = 118;

// add() stores a special text with bold, underline and italic off, using the given or default
// font, size, alignment, block and colour.
class SpecialTextTest : public ReportTest {
 protected:
  void add(const QString& place, const QString& text, std::int32_t size = 10, const QString& font = kFont,
           const QString& halign = "center", const QString& block = "middle", const Color& color = toolkit::kBlack) {
    control.TRaddHeaderFooterSpecialText(place, text, color, size, font, halign, false, false, false, block);
  }
  // The footer band sits directly above the bottom margin, as high as the reserved footer.
  QRect footerBand() const {
    return QRect(0, kPaperHeight - kMargin - in.footerHeight(), kPaperWidth, in.footerHeight());
  }
  QRect headerBand() const { return QRect(0, kMargin, kPaperWidth, in.headerHeight()); }
};

// The checks run in order: place (101), then font and size (309), then halign and block (306).
// Sizes 1 to 1638 pass, and letter case is ignored in place, font, halign and block.
TEST_F(SpecialTextTest, ChecksInTheirOrderAndNothingStoredOnFailure) {
  struct Case {
    const char* place;
    QString font;
    std::int32_t size;
    const char* halign;
    const char* block;
    std::int32_t code;  // 999: success, the previous result stays
  };
  const Case cases[] = {
      {"side", kFont, 12, "left", "lside", 101},
      {"side", "No Such Font", 0, "justify", "center", 101},
      {"header", "No Such Font", 12, "justify", "lside", 309},  // the font comes first
      {"header", "", 12, "left", "lside", 309},
      {"header", kFont, 0, "justify", "lside", 309},  // then the size
      {"header", kFont, 1639, "left", "lside", 309},
      {"header", kFont, 12, "justify", "center", 306},  // then halign
      {"header", kFont, 12, "left", "center", 306},     // a bad block is 306 here
      {"HEADER", kFont.toLower(), 1638, "RIGHT", "RSIDE", 999},
      {"footer", kFont, 1, "center", "middle", 999},
  };
  int stored = 0;
  for (const Case& c : cases) {
    markResult();
    add(c.place, "x", c.size, c.font, c.halign, c.block);
    EXPECT_EQ(code(), c.code) << c.place << " " << c.font.toStdString() << " " << c.size << " " << c.halign << " "
                              << c.block;
    if (c.code == 999) ++stored;
    // The stored count grows only on success; a failed check stores nothing.
    EXPECT_EQ(in.specialTexts().size(), stored);
  }
  // A success after a failure leaves the failure's code.
  add("header", "x", 12, kFont, "justify");
  ASSERT_EQ(code(), 306);
  add("header", "x");
  EXPECT_EQ(code(), 306);
}

TEST_F(SpecialTextTest, RecordHoldsTheTenFieldsWithTheCallersLetterCase) {
  control.TRaddHeaderFooterSpecialText("Footer", "- ~P2 -", Color(0x66, 0xCC, 0xFF), 8, kFont, "Center", true, false,
                                       true, "MIDDLE");
  ASSERT_EQ(in.specialTexts().size(), 1);
  // The record keeps the caller's spelling ("Center", "MIDDLE") and writes the colour as uppercase
  // hex.
  EXPECT_EQ(in.specialTexts().at(0),
            "Footer\t- ~P2 -\t66CCFF\t8\t" + kFont + "\tCenter\tTrue\tFalse\tTrue\tMIDDLE");
}

TEST_F(SpecialTextTest, TabsInATextBecomeSpacesSoTheRecordStaysWhole) {
  control.TRreserveHeaderFooter("footer", 60);
  add("footer", "a\tb\tc");
  ASSERT_EQ(in.specialTexts().size(), 1);
  EXPECT_EQ(in.specialTexts().at(0).count('\t'), 9);
  EXPECT_TRUE(in.specialTexts().at(0).contains("a b c"));
  createA4();
  // The text is still drawn after its tabs were replaced.
  EXPECT_FALSE(inkBox(*in.page(0), footerBand()).isEmpty());
}

TEST_F(SpecialTextTest, TextsAddedBeforeCreationAreDrawnOnPageOne) {
  control.TRreserveHeaderFooter("footer", 60);
  control.TRreserveHeaderFooter("header", 60);
  add("footer", "- ~P2 -", 10, kFont, "center", "middle", Color(255, 0, 0));
  add("header", "printed on ~D at ~t.", 12, kFont, "left", "lside");
  markResult();
  // A report at 150 dpi on 210 x 297 mm with 20 mm margins; the creation call records 100.
  control.TRcreateReport(150, 210, 297, 20, 20, 20, 20, nullptr, nullptr);
  EXPECT_EQ(code(), 100);
  const toolkit::Picture& page = *in.page(0);
  const QRect footerInk = inkBox(page, footerBand());
  ASSERT_FALSE(footerInk.isEmpty());
  // The centred footer text centres on the body: 118 + 1004/2 = 620.
  EXPECT_NEAR((footerInk.left() + footerInk.right() + 1) / 2.0, kMargin + 1004 / 2, 3.0);
  const QRect headerInk = inkBox(page, headerBand());
  ASSERT_FALSE(headerInk.isEmpty());
  EXPECT_LE(headerInk.left(), kMargin + 5);
  // Nothing outside the two bands.
  EXPECT_TRUE(inkBox(page, QRect(0, kMargin + 60, kPaperWidth, kPaperHeight - 2 * kMargin - 120)).isEmpty());
  // The footer text is drawn in its own colour.
  bool red = false;
  // Scans the footer ink box until it finds a strongly red pixel.
  for (int y = footerInk.top(); y <= footerInk.bottom() && !red; ++y)
    for (int x = footerInk.left(); x <= footerInk.right() && !red; ++x) {
      const Color c = page.Graphics().Pixel(x, y);
      red = c.Red > 200 && c.Green < 80 && c.Blue < 80;
    }
  EXPECT_TRUE(red);
}

TEST_F(SpecialTextTest, TextsAddedLaterWaitForTheNextPageAndRemovalForgetsThem) {
  control.TRreserveHeaderFooter("footer", 60);
  createA4();
  add("footer", "~p");
  // A text added after a page exists is not drawn on that page.
  EXPECT_FALSE(anyInk(*in.page(0)));
  // Texts belong to the control: Trinit, finishing and new reports keep them.
  control.Trinit();
  control.TRfinishReport();
  createA4();
  // The text kept through Trinit and TRfinishReport is drawn on the next report's page.
  EXPECT_FALSE(inkBox(*in.page(0), footerBand()).isEmpty());
  markResult();
  control.TRremoveAllHeaderFooterSpecialText();
  EXPECT_EQ(code(), 999);
  EXPECT_TRUE(in.specialTexts().isEmpty());
  EXPECT_FALSE(inkBox(*in.page(0), footerBand()).isEmpty());  // a page made keeps its bands
  createA4();
  // After removal, a new page gets no band text.
  EXPECT_FALSE(anyInk(*in.page(0)));
}

TEST_F(SpecialTextTest, PlaceholdersTakeThePageAndTheMomentOfCreation) {
  control.TRreserveHeaderFooter("footer", 60);
  createA4();
  const toolkit::Date created(kMoment);
  struct Case {
    std::int32_t pageID;
    const char* text;
    QString expected;
  };
  // ~Pn pads the page number (pageID + 1) to n digits and takes only one digit, so ~P12 on page 3
  // gives "3" then a literal "2"; a number wider than n stays whole (123). ~p gives the plain
  // number. ~d, ~L and ~t use the date's short, long and time forms. An unknown ~x, a lone ~ and
  // the first ~ of ~~ stay literal.
  const Case cases[] = {
      {0, "- ~P2 -", "- 01 -"},
      {6, "~P3", "007"},
      {122, "~P2", "123"},
      {2, "~P12", "32"},
      {0, "Strana ~p", "Strana 1"},
      {0, "~D ~T", "2006-01-02 7:05:09"},
      {0, "~d|~L|~t", created.ShortDate() + "|" + created.LongDate() + "|" + created.ShortTime()},
      {0, "~~d ~x ~", "~" + created.ShortDate() + " ~x ~"},
  };
  for (const Case& c : cases) {
    in.currentPageID() = c.pageID;
    EXPECT_EQ(in.replaceSpecialText(QString::fromLatin1(c.text)), c.expected) << c.text;
  }
}

TEST_F(SpecialTextTest, EveryPageShowsTheMomentTheReportWasCreated) {
  // The clock is moved a minute past midnight after creation; the page still shows the moment the
  // report was created.
  const QDateTime late(QDate(2006, 1, 2), QTime(23, 59, 58));
  toolkit::Date::setClock([late] { return late; });
  createA4();
  toolkit::Date::setClock([late] { return late.addSecs(60); });
  in.currentPageID() = 1;
  EXPECT_EQ(in.replaceSpecialText("~T ~D"), "23:59:58 2006-01-02");
}

TEST_F(SpecialTextTest, RepeatStringRecordsNothing) {
  struct Case {
    const char* text;
    std::int32_t count;
    const char* expected;
  };
  // Counts of zero or below give an empty string, and so do the very long results (600000 x 2 and
  // INT32_MAX characters). The result code stays 999 in every case.
  for (const Case& c : {Case{"ab", 3, "ababab"}, Case{"0", 2, "00"}, Case{"ab", 0, ""}, Case{"ab", -1, ""},
                        Case{"xy", 600000, ""}, Case{"x", INT32_MAX, ""}}) {
    markResult();
    EXPECT_EQ(control.TRrepeatString(QString::fromLatin1(c.text), c.count), QString::fromLatin1(c.expected));
    EXPECT_EQ(code(), 999);
  }
}

}  // namespace
