/*
 * A fixture pins the date clock to kMoment and the formats to US English, opens a control, and
 * restores both defaults on teardown. The other helpers read page pictures pixel by pixel: inkBox
 * bounds the dark pixels of an area, inkRowRuns groups the inked rows into lines, and anyInk looks
 * for any non-white pixel at all.
 */
#include "report_fixture.h"

namespace report_test {

ReportTest::ReportTest() {
  // The clock and locale are set before Event_Open, so the control sees the fixed moment and
  // formats from its first call.
  toolkit::Date::setClock([] { return kMoment; });
  toolkit::Date::setLocale(&english_);
  control.Event_Open();
}

ReportTest::~ReportTest() {
  toolkit::Date::setClock({});
  toolkit::Date::setLocale(nullptr);
}

void ReportTest::createA4(const toolkit::PicturePtr& header, const toolkit::PicturePtr& footer) {
  control.TRcreateReport(150, 210, 297, 20, 20, 20, 20, header, footer);
  // ASSERT_EQ leaves only createA4. The calling test carries on unless it checks for a fatal
  // failure.
  ASSERT_EQ(control.TRgetErrorCode(), 100);
}

toolkit::PicturePtr solidPicture(int width, int height, const toolkit::Color& color) {
  auto p = std::make_shared<toolkit::Picture>(width, height, 32);
  p->Graphics().ForeColor = color;
  p->Graphics().FillRect(0, 0, width, height);
  return p;
}

namespace {
// The midpoint of gray separates text ink from light antialiased edges, which do not count.
bool dark(QRgb pixel) { return qGray(pixel) < 128; }
}  // namespace

QRect inkBox(const toolkit::Picture& page, const QRect& area) {
  // Clipping to the image keeps pixel() within bounds for any requested area.
  const QRect a = area.intersected(page.image().rect());
  int left = INT32_MAX, top = INT32_MAX, right = -1, bottom = -1;
  for (int y = a.top(); y <= a.bottom(); ++y)
    for (int x = a.left(); x <= a.right(); ++x)
      if (dark(page.image().pixel(x, y))) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  // right stays -1 when no dark pixel was found, which yields an empty QRect.
  if (right < 0) return {};
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

std::vector<std::pair<int, int>> inkRowRuns(const toolkit::Picture& page, const QRect& area) {
  const QRect a = area.intersected(page.image().rect());
  std::vector<std::pair<int, int>> runs;
  bool inRun = false;
  for (int y = a.top(); y <= a.bottom(); ++y) {
    bool ink = false;
    // Scanning a row stops at its first dark pixel.
    for (int x = a.left(); x <= a.right() && !ink; ++x) ink = dark(page.image().pixel(x, y));
    // A run opens on an inked row after a blank one, and every later inked row moves its end. Ink
    // on rows 3, 4 and 7 gives {3,4} and {7,7}.
    if (ink && !inRun) runs.push_back({y, y});
    if (ink) runs.back().second = y;
    inRun = ink;
  }
  return runs;
}

bool anyInk(const toolkit::Picture& page) {
  const QImage& img = page.image();
  for (int y = 0; y < img.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x)
      if ((row[x] & 0xFFFFFF) != 0xFFFFFF) return true;
  }
  return false;
}

}  // namespace report_test
