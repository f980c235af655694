// A demonstration for people: a report with both band pictures and the
// application list's special texts, its first page saved as a PNG under the
// build folder (report_demo/first_page.png) to look at.
#include "report_fixture.h"

#include "toolkit/font_list.h"

#include <QDir>

namespace {

using namespace report_test;
using toolkit::Color;

// A stand-in for the application icon: 128 x 128, as the bundle's is.
toolkit::PicturePtr icon() {
  auto p = solidPicture(128, 128, Color(0x1E, 0x5A, 0xA8));
  auto& g = p->Graphics();
  g.ForeColor = Color(0xF5, 0xC5, 0x18);
  g.FillRect(24, 24, 80, 80);
  g.ForeColor = Color(0x1E, 0x5A, 0xA8);
  g.TextFont = kFont;
  g.TextSize = 72;
  g.Bold = true;
  g.DrawString("V", 64 - g.StringWidth("V") / 2, 64 + g.TextAscent() / 2 - 8);
  return p;
}

// A stand-in for the maker's logo: 240 x 60, drawn at zoom 0.75.
toolkit::PicturePtr logo() {
  auto p = solidPicture(240, 60, Color(0x33, 0x33, 0x33));
  auto& g = p->Graphics();
  g.ForeColor = Color(0xE0, 0x60, 0x20);
  g.FillRect(0, 0, 12, 60);
  g.ForeColor = toolkit::kWhite;
  g.TextFont = kFont;
  g.TextSize = 34;
  g.DrawString("Marvok", 26, 44);
  return p;
}

TEST_F(ReportTest, DemonstrationFirstPageSavedAsPng) {
  const QString font = toolkit::installedFonts().contains("Arial") ? QStringLiteral("Arial") : kFont;
  const QString eol = QStringLiteral("\n");
  const QString indent(15, ' ');

  control.TRsetHeaderFooterImagePosZoom("footer", "rside", 0.75);
  control.TRsetHeaderFooterImagePosZoom("header", "lside", 1.0);
  control.TRreserveHeaderFooter("footer", 50);
  control.TRaddHeaderFooterSpecialText("footer", "- ~P2 -", toolkit::kBlack, 8, font, "center", false, false, true,
                                       "middle");
  control.TRaddHeaderFooterSpecialText(
      "header", indent + "Vornex Dedoriz list of applications" + eol + indent + "printed on ~D at ~t.",
      toolkit::kBlack, 16, font, "left", true, false, false, "lside");
  control.TRaddHeaderFooterSpecialText("footer", " " + eol + " " + eol + "@vornex.example  ", toolkit::kBlack, 6,
                                       font, "right", false, false, false, "rside");
  createA4(icon(), logo());
  ASSERT_EQ(in.headerHeight(), 128);
  ASSERT_EQ(in.footerHeight(), 50);

  const toolkit::Picture& page = *in.page(0);
  // The icon at the left of the header band, the logo (180 x 45) at the
  // right of the footer band, 2 pixels below its top.
  EXPECT_EQ(page.Graphics().Pixel(118, 118), Color(0x1E, 0x5A, 0xA8));
  EXPECT_EQ(page.Graphics().Pixel(1122 - 180 + 2, 1585 + 2 + 20), Color(0xE0, 0x60, 0x20));
  EXPECT_EQ(page.Graphics().Pixel(1122 - 180 - 1, 1585 + 20), toolkit::kWhite);
  // Texts in both bands, nothing in the body.
  EXPECT_FALSE(inkBox(page, QRect(250, 118, 850, 128)).isEmpty());
  EXPECT_FALSE(inkBox(page, QRect(500, 1585, 240, 50)).isEmpty());
  EXPECT_TRUE(inkBox(page, QRect(0, 118 + 128, 1240, 1585 - 118 - 128)).isEmpty());

  const QString folder = QStringLiteral(VORNEX_TEST_BUILD_DIR) + "/report_demo";
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString file = folder + "/first_page.png";
  ASSERT_TRUE(page.image().save(file, "PNG")) << file.toStdString();
  std::printf("first page of the demonstration report: %s\n", qPrintable(file));
}

}  // namespace
