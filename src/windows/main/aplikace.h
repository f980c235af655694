#pragma once
// The main window: the category button grid, the application list and the
// action row with the create, reset and preview buttons or, during long
// work, the progress bar in their place.
#include "app/prace_na_pozadi.h"
#include "toolkit/bevel_button.h"
#include "toolkit/http_socket.h"
#include "toolkit/listbox.h"
#include "toolkit/window.h"

#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRect>

#include <array>
#include <cstdint>

class aplikace : public toolkit::Window {
  Q_OBJECT
 public:
  // The single main window; made (and opened) on first use.
  static aplikace& instance();
  static bool exists();

  static constexpr int kCategoryButtons = 40;

  aplikace();

  // A category button of the grid: 10 x column + row, four columns of ten.
  class catButton : public toolkit::BevelButton {
   public:
    explicit catButton(int index);
  };

  // Controls, in the order the window makes them.
  QProgressBar* kdejsme = nullptr;
  toolkit::Listbox* out = nullptr;
  QPushButton* generuj = nullptr;
  QPushButton* reset = nullptr;
  QPushButton* tisk = nullptr;
  // The socket of the update check.
  toolkit::HTTPSocket* upd = nullptr;
  praceNaPozadi* praceNaPozadi1 = nullptr;
  // Button i of the grid, or nullptr outside 0 to 39.
  catButton* cat(int index) const;

  // Screen point at which the rename edit box is shown.
  std::int32_t prejmenujX = 0;
  std::int32_t prejmenujY = 0;

  // Long work shows the progress bar in place of the create, reset and
  // preview buttons (on), or the buttons again (off), and repaints at once.
  void showProgressBar(bool on);

  // The start-up work, run on praceNaPozadi1.
  void Pracuj();
  // Removes each row that repeats the link name and path of the row above.
  void odstranDuplikaty();

  void Event_Open() override;
  void Event_Activate() override;
  void Event_Close() override;

  void out_Change();
  // Paints the background of a cell of the list: light grey and white rows
  // in turn. Answers false, so the list still draws the selection over it.
  bool out_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell);
  void cat_Action(toolkit::BevelButton* button);
  void generuj_Action();
  void reset_Action();
  void tisk_Action();
  void praceNaPozadi1_Run();
  void upd_PageReceived(const QString& url, int status, const QString& content);

 private:
  std::array<catButton*, kCategoryButtons> cats_{};
};
