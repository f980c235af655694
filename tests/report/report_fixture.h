#pragma once
// What the tests of the report control share: a look inside the control
// (its fields and private helpers), a fixture with an opened control and a
// fixed clock, and where ink lands on a page picture.
#include "report/duver_edizoz.h"
#include "toolkit/date.h"
#include "toolkit/picture.h"

#include <QRect>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace report {

class DuverEdizozTestAccess {
 public:
  explicit DuverEdizozTestAccess(DuverEdizoz& control) : c(control) {}

  const std::vector<toolkit::PicturePtr>& pages() const { return c.TRpages; }
  toolkit::PicturePtr page(size_t index) const { return index < c.TRpages.size() ? c.TRpages[index] : nullptr; }
  const toolkit::PicturePtr& pageHeader() const { return c.TRpageHeader; }
  const toolkit::PicturePtr& pageFooter() const { return c.TRpageFooter; }
  std::int32_t currentHeight() const { return c.TRcurrentHeight; }
  std::int32_t paperWidth() const { return c.TRpaperWidth; }
  std::int32_t paperHeight() const { return c.TRpaperHeight; }
  std::int32_t resolution() const { return c.TRresolution; }
  std::int32_t marginLeft() const { return c.TRmarginLeft; }
  std::int32_t marginRight() const { return c.TRmarginRight; }
  std::int32_t marginTop() const { return c.TRmarginTop; }
  std::int32_t marginBottom() const { return c.TRmarginBottom; }
  std::int32_t headerHeight() const { return c.TRheaderHeight; }
  std::int32_t footerHeight() const { return c.TRfooterHeight; }
  std::int32_t& currentPageID() { return c.TRcurrentPageID; }
  std::int32_t pageHeight() const { return c.TRpageHeight; }
  std::int32_t pageWidth() const { return c.TRpageWidth; }
  std::int32_t maxHeight() const { return c.TRmaxHeight; }
  std::int32_t maxWidth() const { return c.TRmaxWidth; }
  bool created() const { return c.TRcreated; }
  bool finished() const { return c.TRfinished; }
  bool previewExist() const { return c.TRpreviewExist; }
  bool& previewExistFlag() { return c.TRpreviewExist; }
  std::vector<toolkit::PicturePtr>& previews() { return c.TRpreviews; }
  std::int32_t headerPos() const { return c.TRheaderPos; }
  std::int32_t footerPos() const { return c.TRfooterPos; }
  double headerZoom() const { return c.TRheaderZoom; }
  double footerZoom() const { return c.TRfooterZoom; }
  const QStringList& specialTexts() const { return c.TRheaderFooterSpecialText; }
  const QString& tab() const { return c.TRtab; }
  const std::shared_ptr<toolkit::Date>& specialDateTime() const { return c.TRspecialDateTime; }
  bool unitMM() const { return c.TRunitMM; }
  const std::shared_ptr<toolkit::Dictionary>& errorCodes() const { return c.TRerrorCodes; }
  std::int32_t& posY1() { return c.TRposY1; }
  std::int32_t& posY2() { return c.TRposY2; }
  std::int32_t& posY1XY() { return c.TRposY1XY; }
  std::int32_t& posY2XY() { return c.TRposY2XY; }
  std::int32_t& posY2highestXY() { return c.TRposY2highestXY; }
  std::shared_ptr<TableRow>& headingDict() { return c.TRheadingDict; }

  std::int32_t scaleFont(std::int32_t points) { return c.TRinternScaleFont(points); }
  toolkit::PicturePtr scaleImage(const toolkit::Picture& p, std::int32_t h, std::int32_t w) {
    return c.TRinternScaleImage(p, h, w);
  }
  void setError(std::int32_t code) { c.TRsetError(code); }
  bool fontAvailable(const QString& name) { return c.TRinternFontAvailable(name); }
  QString replaceSpecialText(const QString& text) { return c.TRreplaceSpecialText(text); }
  bool inProcess() { return c.TRtestInProcess(); }
  bool hAlignmentOK(const QString& v) { return c.TRtestHAlignmentOK(v); }
  bool fontSizeOK(std::int32_t v) { return c.TRtestFontSizeOK(v); }
  bool fontExists(const QString& v) { return c.TRtestFontExists(v); }
  bool positionsOK(double x, double y) { return c.TRtestPositionsOK(x, y); }
  bool lineMaxWidthOk(std::int32_t v) { return c.TRtestLineMaxWidthOk(v); }
  bool hfPlaceOK(const QString& v) { return c.TRtestHFplaceOK(v); }
  bool blockOK(const QString& v) { return c.TRtestBlockOK(v); }
  bool heightOk(std::int32_t v) { return c.TRtestHeightOk(v); }
  bool widthOK(std::int32_t v) { return c.TRtestWidthOK(v); }
  bool resolutionOK(std::int32_t v) { return c.TRtestResolutionOK(v); }
  bool pageDimensionsOK(std::int32_t w, std::int32_t h, std::int32_t t, std::int32_t b, std::int32_t l,
                        std::int32_t r) {
    return c.TRtestPageDimensionsOK(w, h, t, b, l, r);
  }
  bool maxPositionsOK(double x, double y) { return c.TRtestMaxPositionsOK(x, y); }

 private:
  DuverEdizoz& c;
};

}  // namespace report

namespace report_test {

// A font every test machine of the project has.
inline const QString kFont = QStringLiteral("DejaVu Sans");
inline const QDateTime kMoment(QDate(2006, 1, 2), QTime(7, 5, 9));

// An opened control (Trinit has run) on a fixed clock and English formats.
class ReportTest : public ::testing::Test {
 protected:
  ReportTest();
  ~ReportTest() override;

  // A4 at 150 dpi with 20 mm margins, as the application list uses it.
  void createA4(const toolkit::PicturePtr& header = nullptr, const toolkit::PicturePtr& footer = nullptr);
  std::int32_t code() { return control.TRgetErrorCode(); }
  // Records a code that no call of the report records, so a test can see
  // whether a call left the previous result in place.
  void markResult() { in.setError(999); }

  report::DuverEdizoz control;
  report::DuverEdizozTestAccess in{control};

 private:
  QLocale english_{QLocale::English, QLocale::UnitedStates};
};

// A picture of one colour.
toolkit::PicturePtr solidPicture(int width, int height, const toolkit::Color& color);

// The smallest rectangle holding every dark pixel (text ink) of an area;
// empty when there is none.
QRect inkBox(const toolkit::Picture& page, const QRect& area);
// The runs of rows of an area that hold ink, top to bottom: one per line of
// text (top row, bottom row).
std::vector<std::pair<int, int>> inkRowRuns(const toolkit::Picture& page, const QRect& area);
// Whether any pixel of the page is not white.
bool anyInk(const toolkit::Picture& page);

}  // namespace report_test
