#pragma once
// The class library's multi-column Listbox as the program uses it: rows of
// text cells with a row tag, multiple selection, headings, column widths in
// percent of the list's width, a stable sort with the shared name collator,
// and the Change, CellBackgroundPaint and DoubleClick events. Every operation
// is bounds-checked: a row or column outside the list reads as empty and is
// not written.
#include <QStringList>
#include <QTreeWidget>
#include <QVariant>

#include <functional>

namespace toolkit {

class Listbox : public QTreeWidget {
  Q_OBJECT
 public:
  explicit Listbox(int columns, QWidget* parent = nullptr);

  int ColumnCount() const { return columnCount(); }
  // "40%,30%,30%": each column's share of the list's width.
  void setColumnWidths(const QString& widths);

  QString Heading(int column) const;
  void setHeading(int column, const QString& text);
  // The sort column shown in the heading; -1 for none.
  int HeadingIndex = -1;

  int ListCount() const { return topLevelItemCount(); }
  // The row added last, or -1.
  int LastIndex() const { return lastIndex_; }
  // Appends a row whose cells are the texts, left to right.
  void AddRow(const QStringList& cells);
  void RemoveRow(int row);
  void DeleteAllRows();

  QString Cell(int row, int column) const;
  void setCell(int row, int column, const QString& text);
  QVariant RowTag(int row) const;
  void setRowTag(int row, const QVariant& tag);

  bool Selected(int row) const;
  void setSelected(int row, bool selected);
  int SelCount() const;
  // The first selected row, or -1.
  int ListIndex() const;

  // Sorts the rows ascending by the column with the shared collator; the
  // sort is stable, and rows whose texts compare equal fall back to the last
  // column.
  void Sort(int column = 0);

  // The row and column under a point of the list's area, or -1.
  int RowFromXY(int x, int y) const;
  int ColumnFromXY(int x, int y) const;

  // Paints a cell's background; answering true means it was painted.
  std::function<bool(QPainter&, int row, int column, const QRect& cell)> CellBackgroundPaint;

 signals:
  void Change();
  void DoubleClick();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void applyColumnWidths();
  QTreeWidgetItem* rowItem(int row) const;
  QList<double> shares_;
  int lastIndex_ = -1;
};

}  // namespace toolkit
