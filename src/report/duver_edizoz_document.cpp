// The report control's document core: report units, initialisation, creating
// and finishing a report, the in-process test and the getters.
#include "report/duver_edizoz.h"

#include "report/page_geometry.h"
#include "report/report_units.h"
#include "report/result_codes.h"

#include <algorithm>

namespace report {

// Conversions use the unit chosen by TRsetUnitMM or TRsetUnitINCH and the current TRresolution,
// which stays 0 until a report is created.
std::int32_t DuverEdizoz::TRunit2px(double length) { return unitToPixels(length, TRunitMM, TRresolution); }

double DuverEdizoz::TRpx2unit(std::int32_t pixels) { return pixelsToUnit(pixels, TRunitMM, TRresolution); }

std::int32_t DuverEdizoz::TRinternScaleFont(std::int32_t points) { return pointsToPixels(points, TRresolution); }

void DuverEdizoz::TRsetUnitMM() { TRunitMM = true; }

void DuverEdizoz::TRsetUnitINCH() { TRunitMM = false; }

// Runs only once: a second call finds TRtab set and records kMakeNoSense without resetting
// anything. On success it records no result.
void DuverEdizoz::Trinit() {
  if (!TRtab.isEmpty()) {
    TRsetError(kMakeNoSense);
    return;
  }
  TRtab = QStringLiteral("\t");
  TRheaderZoom = 1.0;
  TRfooterZoom = 1.0;
  TRsetUnitMM();
  TRconfigErrorCodes();
  TRcreated = false;
  TRfinished = false;
  TRpreviewExist = false;
}

PageGeometry DuverEdizoz::geometry() const {
  PageGeometry g;
  g.paperWidth = TRpaperWidth;
  g.paperHeight = TRpaperHeight;
  g.marginTop = TRmarginTop;
  g.marginLeft = TRmarginLeft;
  g.marginRight = TRmarginRight;
  g.marginBottom = TRmarginBottom;
  g.headerHeight = TRheaderHeight;
  g.footerHeight = TRfooterHeight;
  return g;
}

// Checks run in the order resolution, then page dimensions. Dimensions are tested truncated to
// whole report units before any conversion, so 210.9 mm is tested as 210.
void DuverEdizoz::TRcreateReport(std::int32_t resolution, double paperWidth, double paperHeight, double top,
                                 double left, double right, double bottom, const toolkit::PicturePtr& header,
                                 const toolkit::PicturePtr& footer) {
  // The moment of the call stands even when the call is refused.
  TRspecialDateTime = std::make_shared<toolkit::Date>();

  if (!TRtestResolutionOK(resolution)) return;
  if (!TRtestPageDimensionsOK(truncToInt32(paperWidth), truncToInt32(paperHeight), truncToInt32(top),
                              truncToInt32(bottom), truncToInt32(left), truncToInt32(right)))
    return;

  // From here on the old report is gone, even if a later size check refuses.
  TRpreviews.clear();
  TRpages.clear();
  // The resolution must be set before the conversions below, which use it.
  TRresolution = resolution;
  TRpaperWidth = TRunit2px(paperWidth);
  TRpaperHeight = TRunit2px(paperHeight);
  TRmarginTop = TRunit2px(top);
  TRmarginLeft = TRunit2px(left);
  TRmarginRight = TRunit2px(right);
  TRmarginBottom = TRunit2px(bottom);
  if (TRpaperHeight > kLargestPaperSide || TRpaperWidth > kLargestPaperSide) {
    TRsetError(kPageTooBig);
    return;
  }

  auto page = std::make_shared<toolkit::Picture>(TRpaperWidth, TRpaperHeight, 32);
  if (page->isNull()) {
    // The machine cannot hold a page of this size.
    TRsetError(kPageTooBig);
    return;
  }
  page->setResolution(TRresolution);
  TRpages.push_back(page);
  // Writing starts on page ID 0, the first page.
  TRcurrentPageID = 0;

  // Band pictures: scaled copies by the bands' zooms. A zoom that is not a
  // positive number, or one that leaves a side below one pixel, means no
  // picture in that band.
  auto scaled = [this](const toolkit::PicturePtr& picture, double zoom) -> toolkit::PicturePtr {
    if (!picture || picture->isNull() || !(zoom > 0.0)) return nullptr;
    // Sides truncate toward zero: a 300 x 120 picture at zoom 0.5 becomes 150 x 60, while at 0.005
    // the 120 side gives 0 and TRinternScaleImage returns null.
    return TRinternScaleImage(*picture, truncToInt32(picture->Height() * zoom),
                              truncToInt32(picture->Width() * zoom));
  };
  TRpageHeader = scaled(header, TRheaderZoom);
  // A band is at least as tall as its scaled picture, so centring the picture never gives a
  // negative offset.
  if (TRpageHeader) TRheaderHeight = std::max(TRpageHeader->Height(), TRheaderHeight);
  TRpageFooter = scaled(footer, TRfooterZoom);
  if (TRpageFooter) TRfooterHeight = std::max(TRpageFooter->Height(), TRfooterHeight);

  // Read after the band heights are final, since the geometry carries them.
  const PageGeometry g = geometry();
  TRmaxHeight = g.maxHeight();
  TRmaxWidth = g.maxWidth();
  TRpageHeight = g.pageHeight();
  TRpageWidth = g.pageWidth();

  // The flow starts just below the header band, counting from the top margin.
  TRcurrentHeight = TRheaderHeight;
  TRcreated = true;
  TRfinished = false;
  TRpreviewExist = false;

  // The flags must already say created, or TRwriteTextHeaderFooter would refuse the special texts
  // in TRtestInProcess. Those texts use the moment taken at the start of the call.
  TRaddHeaderFooter();
  TRsetError(kNoError);
}

// Only marks the report finished; it stays created, so later writers fail TRtestInProcess. A
// second call is accepted as well.
void DuverEdizoz::TRfinishReport() {
  if (!TRcreated) {
    TRsetError(kReportNotCreated);
    return;
  }
  TRfinished = true;
  TRpreviewExist = false;
  TRsetError(kNoError);
}

// Null for an ID outside the page list or for a null picture, so callers only need to test the
// pointer.
toolkit::PicturePtr DuverEdizoz::currentPage() const {
  if (TRcurrentPageID < 0 || static_cast<size_t>(TRcurrentPageID) >= TRpages.size()) return nullptr;
  const toolkit::PicturePtr& page = TRpages[static_cast<size_t>(TRcurrentPageID)];
  return page && !page->isNull() ? page : nullptr;
}

bool DuverEdizoz::TRtestInProcess() {
  // A report whose pages were dropped by a refused creation (312) has no page
  // to write into, whatever its flags say.
  if (TRcreated && !TRfinished && currentPage()) return true;
  TRsetError(kMakeNoSense);
  return false;
}

std::int32_t DuverEdizoz::TRgetErrorCode() { return TRerrorCode; }

QString DuverEdizoz::TRgetErrorDesc() { return TRerrorDesc; }

// Each getter answers only while a report is in process, and otherwise returns 0.0 with
// kMakeNoSense recorded. Pixels are converted to the unit current at the time of the call.
double DuverEdizoz::TRgetMaxWidth() {
  if (!TRtestInProcess()) return 0.0;
  TRsetError(kNoError);
  return TRpx2unit(TRmaxWidth);
}

double DuverEdizoz::TRgetMaxHeight() {
  if (!TRtestInProcess()) return 0.0;
  TRsetError(kNoError);
  return TRpx2unit(TRmaxHeight);
}

double DuverEdizoz::TRgetY1() {
  if (!TRtestInProcess()) return 0.0;
  TRsetError(kNoError);
  return TRpx2unit(TRposY1);
}

double DuverEdizoz::TRgetY1XY() {
  if (!TRtestInProcess()) return 0.0;
  TRsetError(kNoError);
  return TRpx2unit(TRposY1XY);
}

double DuverEdizoz::TRgetY2() {
  if (!TRtestInProcess()) return 0.0;
  TRsetError(kNoError);
  return TRpx2unit(TRposY2);
}

double DuverEdizoz::TRgetY2XY() {
  if (!TRtestInProcess()) return 0.0;
  TRsetError(kNoError);
  return TRpx2unit(TRposY2XY);
}

}  // namespace report
