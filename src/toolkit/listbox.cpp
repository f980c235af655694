/*
 * A flat, sortable multi-column list built on QTreeWidget. Every public row operation goes through
 * rowItem, which returns null outside the list, so reads of bad rows or columns give empty values
 * and writes are dropped. Column widths are kept as fractions in shares_ and turned into pixels
 * again on each resize. A delegate lets CellBackgroundPaint draw under each cell's normal
 * painting.
 */
#include "toolkit/listbox.h"

#include "toolkit/system.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace toolkit {

namespace {
// The row tag lives in column 0's data under its own role, apart from the shown text.
constexpr int kTagRole = Qt::UserRole + 1;

// Lets the owner paint each cell's background before the cell's text.
class CellDelegate : public QStyledItemDelegate {
 public:
  explicit CellDelegate(Listbox* list) : QStyledItemDelegate(list), list_(list) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (list_->CellBackgroundPaint) {
      // Saving and restoring the painter keeps the hook's pen, brush or clip changes out of the
      // default painting drawn over it.
      painter->save();
      list_->CellBackgroundPaint(*painter, index.row(), index.column(), option.rect);
      painter->restore();
    }
    QStyledItemDelegate::paint(painter, option, index);
  }

 private:
  Listbox* list_;
};
}  // namespace

Listbox::Listbox(int columns, QWidget* parent) : QTreeWidget(parent) {
  setColumnCount(columns);
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setDragEnabled(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setSortingEnabled(false);
  header()->setSectionsMovable(false);
  header()->setSectionResizeMode(QHeaderView::Fixed);
  header()->setStretchLastSection(false);
  setItemDelegate(new CellDelegate(this));
  // Fires on every selection change, including those made through setSelected; Sort blocks it
  // while it rebuilds the list.
  connect(this, &QTreeWidget::itemSelectionChanged, this, &Listbox::Change);
}

void Listbox::setColumnWidths(const QString& widths) {
  shares_.clear();
  for (const QString& part : widths.split(QLatin1Char(','))) {
    QString p = part.trimmed();
    if (p.endsWith(QLatin1Char('%'))) p.chop(1);
    // "40%,30%,30%" gives 0.4, 0.3, 0.3; a part that is not a number gives 0, and shares beyond
    // the column count are kept but never applied.
    shares_ << p.toDouble() / 100.0;
  }
  applyColumnWidths();
}

void Listbox::applyColumnWidths() {
  // A share of 0.4 on a list 500 pixels wide gives a 200-pixel column; fractions are truncated.
  for (int c = 0; c < columnCount() && c < shares_.size(); ++c)
    setColumnWidth(c, static_cast<int>(shares_[c] * width()));
}

void Listbox::resizeEvent(QResizeEvent* event) {
  QTreeWidget::resizeEvent(event);
  // Widths are recomputed after the base resize so the percentages follow the new width.
  applyColumnWidths();
}

QString Listbox::Heading(int column) const {
  if (column < 0 || column >= columnCount()) return {};
  return headerItem()->text(column);
}

void Listbox::setHeading(int column, const QString& text) {
  if (column < 0 || column >= columnCount()) return;
  headerItem()->setText(column, text);
}

QTreeWidgetItem* Listbox::rowItem(int row) const {
  if (row < 0 || row >= topLevelItemCount()) return nullptr;
  return topLevelItem(row);
}

void Listbox::AddRow(const QStringList& cells) {
  auto* item = new QTreeWidgetItem();
  for (int c = 0; c < columnCount() && c < cells.size(); ++c) item->setText(c, cells[c]);
  addTopLevelItem(item);
  lastIndex_ = topLevelItemCount() - 1;
}

void Listbox::RemoveRow(int row) {
  if (row < 0 || row >= topLevelItemCount()) return;
  delete takeTopLevelItem(row);
  // Keeps lastIndex_ in range: with 3 rows and lastIndex_ 2, removing row 0 leaves 2 rows and
  // lastIndex_ 1. Removing a row below the end leaves it unchanged.
  if (lastIndex_ >= topLevelItemCount()) lastIndex_ = topLevelItemCount() - 1;
}

void Listbox::DeleteAllRows() {
  clear();
  lastIndex_ = -1;
}

QString Listbox::Cell(int row, int column) const {
  QTreeWidgetItem* item = rowItem(row);
  if (!item || column < 0 || column >= columnCount()) return {};
  return item->text(column);
}

void Listbox::setCell(int row, int column, const QString& text) {
  QTreeWidgetItem* item = rowItem(row);
  if (!item || column < 0 || column >= columnCount()) return;
  item->setText(column, text);
}

QVariant Listbox::RowTag(int row) const {
  QTreeWidgetItem* item = rowItem(row);
  return item ? item->data(0, kTagRole) : QVariant();
}

void Listbox::setRowTag(int row, const QVariant& tag) {
  if (QTreeWidgetItem* item = rowItem(row)) item->setData(0, kTagRole, tag);
}

bool Listbox::Selected(int row) const {
  QTreeWidgetItem* item = rowItem(row);
  return item && item->isSelected();
}

void Listbox::setSelected(int row, bool selected) {
  if (QTreeWidgetItem* item = rowItem(row)) item->setSelected(selected);
}

int Listbox::SelCount() const { return static_cast<int>(selectedItems().size()); }

// Scans in row order, so the answer is the topmost selected row, not the one selected first.
int Listbox::ListIndex() const {
  for (int r = 0; r < topLevelItemCount(); ++r)
    if (topLevelItem(r)->isSelected()) return r;
  return -1;
}

void Listbox::Sort(int column) {
  if (column < 0 || column >= columnCount()) return;
  const QCollator& collator = System::nameCollator();
  const int last = columnCount() - 1;
  QList<QTreeWidgetItem*> rows;
  rows.reserve(topLevelItemCount());
  const bool blocked = blockSignals(true);
  // Captured before the rows are taken out of the tree, then re-selected once they are back.
  QList<QTreeWidgetItem*> selected = selectedItems();
  while (topLevelItemCount() > 0) rows << takeTopLevelItem(0);
  std::stable_sort(rows.begin(), rows.end(), [&](QTreeWidgetItem* a, QTreeWidgetItem* b) {
    const int byColumn = collator.compare(a->text(column), b->text(column));
    if (byColumn != 0) return byColumn < 0;
    // Ties fall back to the last column: rows ("a","2") and ("a","1") sorted by column 0 give
    // ("a","1") first. When sorting by the last column itself, ties keep their order.
    return column != last && collator.compare(a->text(last), b->text(last)) < 0;
  });
  addTopLevelItems(rows);
  for (QTreeWidgetItem* item : selected) item->setSelected(true);
  blockSignals(blocked);
}

int Listbox::RowFromXY(int x, int y) const {
  // The point is in the list's own coordinates; indexAt expects viewport coordinates, which lie
  // below the header.
  const QModelIndex index = indexAt(viewport()->mapFrom(this, QPoint(x, y)));
  return index.isValid() ? index.row() : -1;
}

int Listbox::ColumnFromXY(int x, int y) const {
  const QModelIndex index = indexAt(viewport()->mapFrom(this, QPoint(x, y)));
  return index.isValid() ? index.column() : -1;
}

void Listbox::mouseDoubleClickEvent(QMouseEvent* event) {
  QTreeWidget::mouseDoubleClickEvent(event);
  // Emitted after the base handling, also for double-clicks on empty space.
  emit DoubleClick();
}

}  // namespace toolkit
