/*
 * Builds the main window: a three-column list, category buttons in columns of ten, push buttons
 * for create, reset and preview, a progress bar in the same bottom row, an HTTP socket and a
 * background thread. Opening runs prg::init and starts the thread. The thread reads the settings,
 * may check for updates, fills the list through prg::vypis and removes adjacent duplicate rows,
 * yielding as it goes. Category buttons and reset edit both the list's category column and
 * prg::prirazeni. Closing the window quits the application.
 */
#include "windows/main/aplikace.h"

#include "app/category_buttons.h"
#include "app/folder_of_links.h"
#include "app/menu.h"
#include "app/prg.h"
#include "app/scan.h"
#include "app/settings_file.h"
#include "app/update_check.h"
#include "app/vornex_zidevod.h"
#include "toolkit/cooperative_thread.h"
#include "toolkit/window_instance.h"

#include <QApplication>

namespace {

using namespace toolkit;

constexpr int kWidth = 640;
constexpr int kHeight = 590;

// Tab index of a category button: the first three columns row by row, with
// the create and reset buttons between rows 6 and 7, then the fourth column.
int catTabIndex(int index) {
  // Index 0 gives 2, index 12 (column 1, row 2) gives 9, index 26 gives 22 and index 7 gives 25;
  // the jump from row 6 to row 7 leaves 23 and 24 free for generuj and reset, and column 3 takes
  // 34 to 43 ahead of tisk at 44.
  const int column = index / 10, row = index % 10;
  if (column == 3) return 34 + row;
  return (row <= 6 ? 2 : 4) + 3 * row + column;
}

}  // namespace

aplikace& aplikace::instance() { return windowInstance<aplikace>(); }
bool aplikace::exists() { return windowExists<aplikace>(); }

aplikace::catButton::catButton(int index) : BevelButton(index) {
  // Text size 12 in the class library's unit, where a point is a pixel.
  QFont f = font();
  f.setPixelSize(12);
  setFont(f);
  setFocusPolicy(Qt::NoFocus);
  // A click does not toggle any state on the button.
  setCheckable(false);
}

aplikace::catButton* aplikace::cat(int index) const {
  // Out-of-range indexes answer nullptr.
  if (index < 0 || index >= kCategoryButtons) return nullptr;
  return cats_[static_cast<size_t>(index)];
}

aplikace::aplikace() {
  setMenuBar(&Menu::instance());
  setWindowTitle(QStringLiteral("Vornex Dedoriz"));
  // The equal minimum and maximum widths fix the width at 640; the height can range from 400
  // upward.
  setContentMinimumSize(kWidth, 400);
  setContentMaximumSize(kWidth, 32000);
  // 640x590 is the built size that the control rectangles below are anchored against.
  setContentSize(kWidth, kHeight);

  auto makeCat = [this](int i) {
    auto* b = new catButton(i);
    b->setEnabled(false);
    b->setToolTip(QStringLiteral("Set selected apps to this category."));
    // Index 23 is column 2, row 3, so its rectangle starts at x 20 + 302 = 322, y 8 + 60 = 68.
    addControl(b, QStringLiteral("cat[%1]").arg(i), QRect(20 + 151 * (i / 10), 8 + 20 * (i % 10), 147, 18),
               LockLeft | LockTop);
    // Capturing the button tells cat_Action which category was pressed.
    connect(b, &QPushButton::clicked, this, [this, b] { cat_Action(b); });
    cats_[static_cast<size_t>(i)] = b;
  };
  auto makePush = [this](const QString& name, const QString& caption, const QRect& r, unsigned anchors) {
    auto* b = new QPushButton(caption);
    b->setAutoDefault(false);
    // The push buttons start hidden; showProgressBar(false) is what shows them.
    b->hide();
    addControl(b, name, r, anchors);
    return b;
  };

  kdejsme = new QProgressBar();
  kdejsme->setRange(0, 100);
  kdejsme->setValue(0);
  kdejsme->setTextVisible(false);
  kdejsme->setFocusPolicy(Qt::NoFocus);
  kdejsme->hide();
  // Shares the bottom row with the push buttons; showProgressBar shows one side or the other.
  addControl(kdejsme, QStringLiteral("kdejsme"), QRect(20, 550, 600, 20), LockLeft | LockBottom);

  out = new Listbox(3);
  out->setHeaderLabels({QStringLiteral("App Name"), QStringLiteral("Category"), QStringLiteral("Path")});
  out->setColumnWidths(QStringLiteral("40%,30%,30%"));
  out->setToolTip(
      QStringLiteral("Application list, only those with category set will be linked to destination Vornex."));
  // Locked on all four sides, the list takes up any height the window gains.
  addControl(out, QStringLiteral("out"), QRect(20, 216, 600, 322), LockLeft | LockTop | LockRight | LockBottom);
  connect(out, &Listbox::Change, this, &aplikace::out_Change);
  out->CellBackgroundPaint = [this](QPainter& g, int row, int column, const QRect& cell) {
    return out_CellBackgroundPaint(g, row, column, cell);
  };

  // The explicit tab order at the end of the constructor, not this creation order, decides
  // tabbing.
  for (int i : {0, 10, 20, 1, 11, 21, 2, 12, 22, 3, 13, 23, 4, 14, 24, 5, 15, 25, 6, 16, 26}) makeCat(i);
  generuj = makePush(QStringLiteral("generuj"), QStringLiteral("Create Quellin"), QRect(440, 550, 180, 20),
                     LockRight | LockBottom);
  generuj->setToolTip(QStringLiteral("Creates Vornex (in ~/) with links which then should be placed in Dock."));
  connect(generuj, &QPushButton::clicked, this, &aplikace::generuj_Action);
  reset = makePush(QStringLiteral("reset"), QStringLiteral("Reset all selected Apps"), QRect(268, 550, 160, 20),
                   LockRight | LockBottom);
  reset->setToolTip(QStringLiteral("Removes category from selected/all applications."));
  connect(reset, &QPushButton::clicked, this, &aplikace::reset_Action);
  for (int i : {7, 17, 27, 8, 18, 28, 9, 19, 29}) makeCat(i);
  upd = new toolkit::HTTPSocket(this);
  upd->setObjectName(QStringLiteral("upd"));
  connect(upd, &toolkit::HTTPSocket::PageReceived, this, &aplikace::upd_PageReceived);
  for (int i = 30; i <= 39; ++i) makeCat(i);
  tisk = makePush(QStringLiteral("tisk"), QStringLiteral("Preview list"), QRect(20, 550, 125, 20),
                  LockLeft | LockBottom);
  connect(tisk, &QPushButton::clicked, this, &aplikace::tisk_Action);
  praceNaPozadi1 = new praceNaPozadi(this);
  praceNaPozadi1->setObjectName(QStringLiteral("praceNaPozadi1"));
  praceNaPozadi1->Priority = 5;
  praceNaPozadi1->StackSize = 0;
  praceNaPozadi1->onRun = [this] { praceNaPozadi1_Run(); };

  // Return and Enter click generuj only while it is visible, so not while the progress bar
  // replaces it.
  setDefaultButton(generuj);

  // Tab order by ascending tab index.
  std::vector<std::pair<int, QWidget*>> order{{1, out}, {23, generuj}, {24, reset}, {44, tisk}};
  for (int i = 0; i < kCategoryButtons; ++i) order.emplace_back(catTabIndex(i), cats_[static_cast<size_t>(i)]);
  std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Chains each widget to the next one in sorted order, starting with out at 1 and ending with
  // tisk at 44.
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1].second, order[i].second);
}

void aplikace::Event_Open() {
  prg::init();
  // The thread starts only after prg::init has run.
  praceNaPozadi1->Run();
}

void aplikace::Event_Activate() { prg::okno = 0; }

void aplikace::Event_Close() {
  // When there is no application object, nothing is quit.
  if (VornexZidevod* app = App()) app->Quit(0);
}

void aplikace::praceNaPozadi1_Run() { Pracuj(); }

void aplikace::showProgressBar(bool on) {
  generuj->setVisible(!on);
  reset->setVisible(!on);
  tisk->setVisible(!on);
  kdejsme->setVisible(on);
  // Repaints at once, so the swap shows even while long work runs between yields.
  Refresh();
}

void aplikace::Pracuj() {
  out->setEnabled(false);
  prg::ctiNastaveni(prg::souborNastaveni);
  // The settings are read and marked read before the update test and the listing.
  prg::setStartupSettingsRead(true);
  if (prg::checkUPDATE) prg::updateTest();
  prg::vypis();
  odstranDuplikaty();
  out->setEnabled(true);
}

// Keeps only the page content; the other two parameters are ignored.
void aplikace::upd_PageReceived(const QString&, int, const QString& content) { prg::updateVersion = content; }

// Compares only neighbours: while the next row matches both name and path, ignoring case, it is
// removed, so A, a, B, A becomes A, B, A.
void aplikace::odstranDuplikaty() {
  int i = 0;
  while (i < out->ListCount()) {
    const QString name = out->Cell(i, 0);
    const QString path = out->Cell(i, 2);
    while (i + 1 < out->ListCount()) {
      if (out->Cell(i + 1, 0).compare(name, Qt::CaseInsensitive) != 0 ||
          out->Cell(i + 1, 2).compare(path, Qt::CaseInsensitive) != 0)
        break;
      out->RemoveRow(i + 1);
      // Yields between removals so other cooperative threads can run; ListCount is read again on
      // every pass because rows change.
      toolkit::yield();
    }
    ++i;
    toolkit::yield();
  }
}

void aplikace::out_Change() {
  if (out->SelCount() < 1) {
    reset->setText(prg::resetBezVyberu);
    prg::vypKnofliky(true);
  } else {
    reset->setText(prg::resetSVyberem);
    prg::vypKnofliky(false);
  }
}

bool aplikace::out_CellBackgroundPaint(QPainter& g, int row, int, const QRect& cell) {
  // Odd rows are white and even rows light grey, starting with grey at row 0.
  g.fillRect(cell, row % 2 == 1 ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xE6, 0xE6, 0xE6));
  return false;
}

void aplikace::cat_Action(toolkit::BevelButton* button) {
  if (!button) return;
  const int k = button->Index;
  if (out->SelCount() < 1) return;
  for (int i = 0; i <= out->ListCount() - 1; ++i) {
    // The list of categories may change while other threads run.
    if (out->Selected(i) && k >= 0 && k < prg::kategorie.size()) {
      const QString category = prg::kategorie.at(k);
      out->setCell(i, 1, category);
      // The row tag, as text, is the key in prg::prirazeni.
      if (prg::prirazeni) prg::prirazeni->SetValue(out->RowTag(i).toString(), category);
    }
    toolkit::yield();
  }
}

void aplikace::generuj_Action() { prg::generovaniSlozky(); }

void aplikace::reset_Action() {
  const QString tab = prg::TAB;
  for (int i = 0; i <= out->ListCount() - 1; ++i) {
    // With no selection every row is reset; otherwise only the selected rows. SelCount is read
    // again on each row.
    if (out->SelCount() < 1 || out->Selected(i)) {
      const QString key = out->RowTag(i).toString();
      if (prg::prirazeni && prg::prirazeni->HasKey(key)) {
        // An assignment whose value holds tabs keeps the text between its
        // first tab and the next one, behind a tab; otherwise it goes.
        const QString value = prg::prirazeni->Text(key);
        // With TAB "\t", the value "Games\tTools\tX" gives "Tools" and is stored as "\tTools",
        // while "Games" gives nothing and its key is removed; an empty TAB always removes the key.
        const QString second = tab.isEmpty() ? QString() : value.section(tab, 1, 1);
        if (!second.isEmpty()) prg::prirazeni->SetValue(key, tab + second);
        else prg::prirazeni->Remove(key);
      }
      out->setCell(i, 1, QString());
    }
    toolkit::yield();
  }
}

void aplikace::tisk_Action() {}
