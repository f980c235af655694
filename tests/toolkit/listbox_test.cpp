/*
 * Tests the Listbox control: bounds-checked row and cell access, selection counts and the Change
 * signal, and locale-aware sorting that keeps each row's cells and selection together. It also
 * tests column widths given as percentage shares. The sort tests set the user language through
 * System and set it back to empty at the end, because that setting outlives the test.
 */
#include "toolkit/listbox.h"
#include "toolkit/system.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using toolkit::Listbox;

namespace {
// Reads one column from top to bottom so that a whole sort order can be compared at once.
QStringList column(const Listbox& l, int c) {
  QStringList out;
  for (int r = 0; r < l.ListCount(); ++r) out << l.Cell(r, c);
  return out;
}
}  // namespace

TEST(Listbox, RowsCellsAndTagsAreBoundsChecked) {
  // The list has three columns; a row added with fewer cells leaves the remaining cells empty.
  Listbox l(3);
  EXPECT_EQ(l.LastIndex(), -1);
  l.AddRow({"a", "b", "c"});
  l.AddRow({"d"});
  EXPECT_EQ(l.ListCount(), 2);
  EXPECT_EQ(l.LastIndex(), 1);
  l.setRowTag(1, QStringLiteral("tag"));
  EXPECT_EQ(l.RowTag(1).toString(), QStringLiteral("tag"));
  EXPECT_EQ(l.Cell(1, 0), QStringLiteral("d"));
  EXPECT_EQ(l.Cell(1, 2), QString());
  // Outside the list: empty reads, ignored writes.
  EXPECT_EQ(l.Cell(2, 0), QString());
  EXPECT_EQ(l.Cell(-1, 0), QString());
  EXPECT_EQ(l.Cell(0, 3), QString());
  EXPECT_FALSE(l.RowTag(5).isValid());
  EXPECT_FALSE(l.Selected(9));
  // Writes and removals outside the list are ignored and must not change the row count.
  l.setCell(7, 0, QStringLiteral("x"));
  l.setCell(0, -1, QStringLiteral("x"));
  l.RemoveRow(7);
  EXPECT_EQ(l.ListCount(), 2);
  l.RemoveRow(0);
  EXPECT_EQ(l.Cell(0, 0), QStringLiteral("d"));
  EXPECT_EQ(l.LastIndex(), 0);
  l.DeleteAllRows();
  EXPECT_EQ(l.ListCount(), 0);
  EXPECT_EQ(l.LastIndex(), -1);
}

TEST(Listbox, SelectionCountsAndChangeEvent) {
  Listbox l(3);
  for (int i = 0; i < 5; ++i) l.AddRow({QString::number(i)});
  QSignalSpy change(&l, &Listbox::Change);
  EXPECT_EQ(l.SelCount(), 0);
  EXPECT_EQ(l.ListIndex(), -1);
  l.setSelected(1, true);
  l.setSelected(3, true);
  EXPECT_EQ(l.SelCount(), 2);
  // ListIndex is the first selected row, here 1 of the selected rows 1 and 3.
  EXPECT_EQ(l.ListIndex(), 1);
  EXPECT_TRUE(l.Selected(3));
  EXPECT_FALSE(l.Selected(2));
  // At least one emission per selection change is required, and more are allowed.
  EXPECT_GE(change.count(), 2);
}

TEST(Listbox, SortIsStableCaseInsensitiveAndFallsBackToLastColumn) {
  toolkit::System::setUserLanguage(QStringLiteral("en"));
  Listbox l(3);
  l.AddRow({"beta", "", "/2"});
  l.AddRow({"Alpha", "", "/9"});
  l.AddRow({"alpha", "", "/1"});
  l.AddRow({"Zed", "", "/0"});
  l.AddRow({"éclair", "", "/5"});
  l.setSelected(0, true);  // "beta" stays selected after the sort
  l.Sort(0);
  // alpha and Alpha are equal when case is ignored, so the last column breaks the tie and /1 sorts
  // before /9. éclair sorts with e, between beta and Zed.
  EXPECT_EQ(column(l, 0), (QStringList{"alpha", "Alpha", "beta", "éclair", "Zed"}));
  EXPECT_EQ(column(l, 2), (QStringList{"/1", "/9", "/2", "/5", "/0"}));
  // The selected beta row moves from index 0 to index 2 and stays selected.
  EXPECT_TRUE(l.Selected(2));
  toolkit::System::setUserLanguage(QString());
}

TEST(Listbox, CzechCollationPutsChAfterH) {
  toolkit::System::setUserLanguage(QStringLiteral("cs"));
  Listbox l(3);
  for (const char* n : {"Chrome", "Hra", "Cesta", "Iris", "Šachy", "Sport"}) l.AddRow({QString::fromUtf8(n)});
  l.Sort(0);
  // Czech collation treats ch as a letter of its own after h, so Chrome follows Hra; Š likewise
  // follows S.
  EXPECT_EQ(column(l, 0), (QStringList{"Cesta", "Hra", "Chrome", "Iris", "Sport", "Šachy"}));
  toolkit::System::setUserLanguage(QString());
}

TEST(Listbox, ColumnWidthsFollowTheirShares) {
  Listbox l(3);
  l.resize(600, 322);
  l.setColumnWidths(QStringLiteral("40%,30%,30%"));
  // Each share is a percentage of the 600-pixel width: 40% gives 240 and 30% gives 180.
  EXPECT_EQ(l.columnWidth(0), 240);
  EXPECT_EQ(l.columnWidth(1), 180);
  EXPECT_EQ(l.columnWidth(2), 180);
}
