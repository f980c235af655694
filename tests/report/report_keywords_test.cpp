// Keywords of the report API: places, position keywords and alignments.
#include "report/report_keywords.h"

#include <gtest/gtest.h>

namespace {

using namespace report;

// Each word matches at most one lookup; Place::None and -1 mean no match. Only ASCII letters fold.
// Long s and dotted capital I, which case-fold to ASCII letters under Unicode rules, stay
// unmatched, as do surrounding spaces and spellings like "centre".
TEST(ReportKeywords, MatchIgnoringAsciiLetterCaseOnly) {
  struct Case {
    const char16_t* value;
    Place place;
    int block;
    int halign;
  };
  const Case cases[] = {
      {u"header", Place::Header, -1, -1}, {u"HEADER", Place::Header, -1, -1}, {u"Footer", Place::Footer, -1, -1},
      {u"lside", Place::None, 0, -1},     {u"Middle", Place::None, 1, -1},    {u"RSIDE", Place::None, 2, -1},
      {u"left", Place::None, -1, 0},      {u"Center", Place::None, -1, 1},    {u"RIGHT", Place::None, -1, 2},
      {u"", Place::None, -1, -1},         {u"side", Place::None, -1, -1},     {u"justify", Place::None, -1, -1},
      {u"centre", Place::None, -1, -1},   {u"center ", Place::None, -1, -1},  {u" left", Place::None, -1, -1},
      // Letters of other scripts that fold to ASCII letters are no match.
      {u"l\u017Fide", Place::None, -1, -1}, {u"\u0130eader", Place::None, -1, -1},
  };
  for (const Case& c : cases) {
    const QString v = QString::fromUtf16(c.value);
    EXPECT_EQ(placeOf(v), c.place) << v.toStdString();
    EXPECT_EQ(blockIndex(v), c.block) << v.toStdString();
    EXPECT_EQ(hAlignIndex(v), c.halign) << v.toStdString();
  }
}

}  // namespace
