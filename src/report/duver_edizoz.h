#pragma once
// DuverEdizoz, the report control: a container control that holds one paged
// report, written item by item into page pictures, and previews and prints
// it. Its report calls (TR...) never throw: a call that cannot do what it was
// asked records a result code with its message (TRgetErrorCode,
// TRgetErrorDesc) and returns.
//
// One class in groups of files: the document core (units, creation and
// finishing, result codes and validators, header and footer bands and their
// special texts), the content writers, and the preview and printing side.
//
// Lengths that the report calls take and give are Doubles in millimetres
// (the default) or inches; inside, the report keeps Int32 pixels at its
// resolution. Vertical positions count from the top margin: the header band
// from 0 to TRheaderHeight, the body below it, the footer band above the
// bottom margin.
#include "report/page_geometry.h"
#include "toolkit/color.h"
#include "toolkit/date.h"
#include "toolkit/dictionary.h"
#include "toolkit/picture.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class QProgressBar;
class QScrollBar;

namespace report {

class ReportCanvas;

// A table row: cell settings left to right. Rows and cells are the caller's
// own objects, which the report keeps and completes in place.
using TableRow = std::vector<std::shared_ptr<toolkit::Dictionary>>;

class DuverEdizoz : public QWidget {
  Q_OBJECT
 public:
  explicit DuverEdizoz(QWidget* parent = nullptr);
  ~DuverEdizoz() override;

  // Child controls.
  QScrollBar* ScrollBarY() const { return scrollBarY_; }
  QScrollBar* ScrollBarX() const { return scrollBarX_; }
  ReportCanvas* MyCanvas() const { return myCanvas_; }
  QProgressBar* progress() const { return progress_; }

  // The control's Open event: the window that holds the control runs it when
  // it opens, before its own Open. Runs Trinit.
  virtual void Event_Open();

  // Report units to pixels (floor) and back, at the report's resolution.
  virtual std::int32_t TRunit2px(double length);
  virtual double TRpx2unit(std::int32_t pixels);

  // Header and footer bands.
  virtual void TRsetHeaderFooterImagePosZoom(const QString& place, const QString& block, double zoom);
  virtual void TRwriteTextHeaderFooter(const QString& place, const QString& text, const toolkit::Color& color,
                                       std::int32_t size, const QString& font, const QString& halign, bool bold,
                                       bool underline, bool italic, const QString& block);
  virtual void TRreserveHeaderFooter(const QString& place, std::int32_t height);

  // Special texts.
  virtual void TRaddHeaderFooterSpecialText(const QString& place, const QString& text, const toolkit::Color& color,
                                            std::int32_t size, const QString& font, const QString& halign,
                                            bool bold, bool underline, bool italic, const QString& block);
  virtual QString TRrepeatString(const QString& text, std::int32_t count);
  virtual void TRremoveAllHeaderFooterSpecialText();

  // Document core.
  virtual void TRsetUnitMM();
  virtual void TRsetUnitINCH();
  virtual void TRcreateReport(std::int32_t resolution, double paperWidth, double paperHeight, double top,
                              double left, double right, double bottom, const toolkit::PicturePtr& header,
                              const toolkit::PicturePtr& footer);
  virtual void Trinit();
  virtual void TRfinishReport();
  virtual std::int32_t TRgetErrorCode();
  virtual QString TRgetErrorDesc();
  virtual double TRgetMaxWidth();
  virtual double TRgetMaxHeight();
  virtual double TRgetY1();
  virtual double TRgetY1XY();
  virtual double TRgetY2();
  virtual double TRgetY2XY();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class DuverEdizozTestAccess;

  // Document core helpers.
  std::int32_t TRinternScaleFont(std::int32_t points);
  toolkit::PicturePtr TRinternScaleImage(const toolkit::Picture& picture, std::int32_t height, std::int32_t width);
  void TRaddHeaderFooter();
  void TRsetError(std::int32_t code);
  bool TRinternFontAvailable(const QString& name);
  QString TRreplaceSpecialText(const QString& text);
  void TRconfigErrorCodes();
  bool TRtestInProcess();

  // Argument validators: True when they accept (nothing recorded), else their
  // code recorded and False.
  bool TRtestHAlignmentOK(const QString& halign);
  bool TRtestFontSizeOK(std::int32_t size);
  bool TRtestFontExists(const QString& name);
  bool TRtestPositionsOK(double x, double y);
  bool TRtestLineMaxWidthOk(std::int32_t width);
  bool TRtestHFplaceOK(const QString& place);
  bool TRtestBlockOK(const QString& block);
  bool TRtestHeightOk(std::int32_t height);
  bool TRtestWidthOK(std::int32_t width);
  bool TRtestResolutionOK(std::int32_t resolution);
  bool TRtestPageDimensionsOK(std::int32_t paperWidth, std::int32_t paperHeight, std::int32_t top,
                              std::int32_t bottom, std::int32_t left, std::int32_t right);
  bool TRtestMaxPositionsOK(double x, double y);

  // The page the writers draw into; nullptr when there is none.
  toolkit::PicturePtr currentPage() const;
  // Paper, margins and bands as they stand.
  PageGeometry geometry() const;
  void layOutChildren();

  // Child controls.
  QScrollBar* scrollBarY_ = nullptr;
  QScrollBar* scrollBarX_ = nullptr;
  ReportCanvas* myCanvas_ = nullptr;
  QProgressBar* progress_ = nullptr;

  // The report (px: Int32 pixels at TRresolution).
  std::vector<toolkit::PicturePtr> TRpages;  // page n at index n - 1
  toolkit::PicturePtr TRpageHeader;          // header picture as scaled at creation
  toolkit::PicturePtr TRpageFooter;          // footer picture as scaled at creation
  std::int32_t TRcurrentHeight = 0;          // flow position, from the top margin
  std::int32_t TRpaperHeight = 0;
  std::int32_t TRpaperWidth = 0;
  std::int32_t TRresolution = 0;  // dots per inch
  std::int32_t TRmarginLeft = 0;
  std::int32_t TRmarginRight = 0;
  std::int32_t TRmarginTop = 0;
  std::int32_t TRmarginBottom = 0;
  std::int32_t TRheaderHeight = 0;  // never decreases
  std::int32_t TRfooterHeight = 0;  // never decreases
  std::int32_t TRcurrentPageID = 0;
  std::int32_t TRposY1 = 0;  // top of the last flowing item
  std::int32_t TRposY2 = 0;  // bottom of the last flowing item
  std::int32_t TRposY1XY = 0;  // top of the last positioned item
  std::int32_t TRposY2XY = 0;  // bottom of the last positioned item
  std::int32_t TRpageHeight = 0;  // paper height less the top and bottom margins
  std::int32_t TRpageWidth = 0;   // paper width less the side margins
  std::int32_t TRtablePadding = 0;
  std::int32_t TRtableBorder = 0;  // 0: no borders
  std::shared_ptr<toolkit::Dictionary> TRtableDefault;  // the caller's own defaults
  toolkit::Color TRtableBorderColor{0, 0, 0};
  std::int32_t TRposY2highestXY = 0;  // lowest bottom of all positioned items
  bool TRcreated = false;
  bool TRfinished = false;
  std::int32_t TRerrorCode = 0;
  QString TRerrorDesc;
  std::shared_ptr<toolkit::Dictionary> TRerrorCodes;  // messages by code text
  std::int32_t TRreportTotalHeight = 0;  // sum of the preview heights
  std::int32_t TRreportTotalWidth = 0;   // widest preview
  std::int32_t TRheaderPos = 0;  // 0 lside, 1 middle, 2 rside
  std::int32_t TRfooterPos = 0;
  double TRfooterZoom = 0.0;
  double TRheaderZoom = 0.0;
  QStringList TRheaderFooterSpecialText;  // special text records, in order added
  QString TRtab;  // field separator of the records; empty until Trinit ran
  std::shared_ptr<toolkit::Date> TRspecialDateTime;  // moment of the last TRcreateReport
  bool TRunitMM = true;
  std::int32_t TRmaxHeight = 0;  // height of the report body
  std::int32_t TRmaxWidth = 0;   // width of the report body
  std::vector<toolkit::PicturePtr> TRpreviews;
  bool TRpreviewExist = false;
  std::shared_ptr<TableRow> TRheadingDict = std::make_shared<TableRow>();  // empty: no heading row
};

}  // namespace report
