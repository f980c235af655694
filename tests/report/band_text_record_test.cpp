// The stored record of a special text.
#include "report/band_text_record.h"

#include <gtest/gtest.h>

namespace {

using namespace report;

// The separator used between fields in every record here.
const QString kTab = QStringLiteral("\t");

SpecialText footer() {
  // The colour is stored as six uppercase hex digits (12AB0F); the three flags are bold, underline
  // and italic.
  return SpecialText{"Footer", "- ~P2 -", toolkit::Color(0x12, 0xAB, 0x0F), 8, "Arial", "center",
                     false,    false,     true,                             "middle"};
}

TEST(SpecialTextRecord, TenFieldsJoinedByTheSeparator) {
  EXPECT_EQ(buildSpecialTextRecord(footer(), kTab),
            QStringLiteral("Footer\t- ~P2 -\t12AB0F\t8\tArial\tcenter\tFalse\tFalse\tTrue\tmiddle"));
  SpecialText multi = footer();
  // Line ends inside the text are kept in the record; only the separator itself is replaced.
  multi.text = " \n \n@vornex.example  ";
  multi.bold = true;
  multi.color = toolkit::kBlack;
  EXPECT_EQ(buildSpecialTextRecord(multi, kTab),
            QStringLiteral("Footer\t \n \n@vornex.example  \t000000\t8\tArial\tcenter\tTrue\tFalse\tTrue\tmiddle"));
}

TEST(SpecialTextRecord, ParsingGivesTheFieldsBack) {
  const auto t = parseSpecialTextRecord(buildSpecialTextRecord(footer(), kTab), kTab);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->place, "Footer");
  EXPECT_EQ(t->text, "- ~P2 -");
  EXPECT_EQ(t->color, toolkit::Color(0x12, 0xAB, 0x0F));
  EXPECT_EQ(t->size, 8);
  EXPECT_EQ(t->font, "Arial");
  EXPECT_EQ(t->halign, "center");
  EXPECT_FALSE(t->bold);
  EXPECT_FALSE(t->underline);
  EXPECT_TRUE(t->italic);
  EXPECT_EQ(t->block, "middle");
}

TEST(SpecialTextRecord, TabsInFieldsBecomeSpaces) {
  SpecialText t = footer();
  t.text = "a\tb\t\tc";
  t.font = "Odd\tFont";
  const QString record = buildSpecialTextRecord(t, kTab);
  // Nine separators mean exactly ten fields; each tab in a field became one space, so "a\tb\t\tc"
  // reads back as "a b  c".
  EXPECT_EQ(record.count(kTab), 9);
  const auto back = parseSpecialTextRecord(record, kTab);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->text, "a b  c");
  EXPECT_EQ(back->font, "Odd Font");
  EXPECT_EQ(back->block, "middle");
}

TEST(SpecialTextRecord, StylesReadTrueInAnyLetterCase) {
  // "TRUE" and "true" read as true, but "yes" reads as false.
  const auto t = parseSpecialTextRecord("header\tx\tFF0000\t12\tArial\tleft\tTRUE\ttrue\tyes\tlside", kTab);
  ASSERT_TRUE(t);
  EXPECT_TRUE(t->bold);
  EXPECT_TRUE(t->underline);
  EXPECT_FALSE(t->italic);
  EXPECT_EQ(t->color, toolkit::Color(255, 0, 0));
}

TEST(SpecialTextRecord, RecordsWithoutTenFieldsAreNotTexts) {
  // Zero, one, nine and eleven fields all give no text.
  for (const char* record : {"", "header", "header\tx\t000000\t12\tArial\tleft\tTrue\tTrue\tTrue",
                             "header\tx\t000000\t12\tArial\tleft\tTrue\tTrue\tTrue\tlside\textra"})
    EXPECT_FALSE(parseSpecialTextRecord(QString::fromLatin1(record), kTab)) << record;
  // An empty separator gives no text either.
  EXPECT_FALSE(parseSpecialTextRecord("a\tb", QString()));
}

}  // namespace
