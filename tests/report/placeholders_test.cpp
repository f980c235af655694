// Placeholder codes of special texts and the string repetition behind the
// page-number patterns.
#include "report/placeholders.h"

#include <gtest/gtest.h>

namespace {

using namespace report;
using toolkit::Date;

// Date::setLocale is handed the address of english_, which lives as long as the fixture. TearDown
// clears it before the member goes away, so no later test formats dates through a dangling locale
// or inherits English formats.
class PlaceholdersTest : public ::testing::Test {
 protected:
  void SetUp() override { Date::setLocale(&english_); }
  void TearDown() override { Date::setLocale(nullptr); }
  const QLocale english_{QLocale::English, QLocale::UnitedStates};
  const Date moment_{QDateTime(QDate(2006, 1, 2), QTime(7, 5, 9))};
};

TEST_F(PlaceholdersTest, EveryCodeForOnePage) {
  struct Case {
    QString text;
    std::int32_t page;
    QString expected;
  };
  // The locale-dependent expectations come from the same Date, so the table holds whatever those
  // formats look like; only ~D and ~T are checked against fixed text.
  const QString shortDate = moment_.ShortDate();
  const QString longDate = moment_.LongDate();
  const QString shortTime = moment_.ShortTime();
  // "~P12" on page 3 takes only '1' as the digit count, so "3" is followed by the leftover "2".
  // "~P~" consumes the character after P even when it is a tilde, so "~Q~l~P~" on page 4 ends in
  // "4". "~~d" keeps the first tilde because "~~" is no code.
  const Case cases[] = {
      {"~d", 1, shortDate},
      {"~D", 1, "2006-01-02"},
      {"~L", 1, longDate},
      {"~t", 1, shortTime},
      {"~T", 1, "7:05:09"},
      {"~p", 1, "1"},
      {"~p", 123, "123"},
      {"- ~P2 -", 1, "- 01 -"},
      {"- ~P2 -", 12, "- 12 -"},
      {"- ~P2 -", 100, "- 100 -"},
      {"~P3", 7, "007"},
      {"~P2", 123, "123"},
      {"~P12", 3, "32"},  // n is one character; the 2 stays
      {"~P9", 5, "000000005"},
      // No digits asked for: the page number as it is.
      {"~P0", 7, "7"},
      {"~Px", 7, "7"},
      {"~P", 7, "7"},
      {"a~P", 7, "a7"},
      // Codes are case-sensitive; other tildes stay.
      {"~x ~ ~", 1, "~x ~ ~"},
      {"~", 1, "~"},
      {"end~", 1, "end~"},
      {"~~d", 1, "~" + shortDate},
      {"~Q~l~P~", 4, "~Q~l4"},
      {"printed on ~D at ~t.", 1, "printed on 2006-01-02 at " + shortTime + "."},
      {"Strana ~p", 3, "Strana 3"},
      // An inserted value is not searched again.
      {"~p~p", 11, "1111"},
      {"", 1, ""},
      {"no codes", 1, "no codes"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(expandPlaceholders(c.text, moment_, c.page), c.expected) << c.text.toStdString() << " p" << c.page;
}

// Midnight shows that the hour is written without padding ("0"), while minutes and seconds always
// have two digits.
TEST_F(PlaceholdersTest, TimeIsHourUnpaddedMinuteAndSecondPadded) {
  struct Case {
    QTime time;
    const char* text;
  };
  const Case cases[] = {{QTime(7, 5, 9), "7:05:09"},
                        {QTime(0, 0, 0), "0:00:00"},
                        {QTime(23, 59, 58), "23:59:58"},
                        {QTime(12, 30, 0), "12:30:00"}};
  for (const Case& c : cases)
    EXPECT_EQ(expandPlaceholders("~T", Date(QDateTime(QDate(2020, 5, 6), c.time)), 1), QString::fromLatin1(c.text));
}

// The emoji takes two UTF-16 units, and both are taken as the one character after P, so no half
// surrogate is left before "!".
TEST_F(PlaceholdersTest, ACharacterOutsideTheBasicPlaneAfterPGoesWhole) {
  const QString text = QStringLiteral("~P") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("!");
  EXPECT_EQ(expandPlaceholders(text, moment_, 5), QStringLiteral("5!"));
}

// The callback runs on every tilde the search meets, including "~x" and the lone trailing tilde,
// so there are three calls and not just one for the real code.
TEST_F(PlaceholdersTest, StepRunsAtEveryTildeOfTheSearch) {
  int steps = 0;
  expandPlaceholders("~p ~x ~", moment_, 1, [&] { ++steps; });
  EXPECT_EQ(steps, 3);
}

// A count of zero or below, or an empty text, gives an empty result.
TEST(RepeatString, RepeatsCountTimes) {
  struct Case {
    QString text;
    std::int32_t count;
    QString expected;
  };
  const Case cases[] = {
      {"ab", 3, "ababab"}, {"0", 4, "0000"}, {"ab", 1, "ab"}, {"ab", 0, ""}, {"ab", -3, ""}, {"", 5, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(repeatString(c.text, c.count), c.expected);
}

// "ab" 500000 times is exactly kLongestRepeat characters. One more repeat makes the result two
// characters too long, so it is refused as empty. 1000 characters times 1001 is refused the same
// way.
TEST(RepeatString, ResultsLongerThanTheLimitAreRefused) {
  EXPECT_EQ(repeatString("ab", 500000).size(), kLongestRepeat);
  EXPECT_TRUE(repeatString("ab", 500001).isEmpty());
  EXPECT_TRUE(repeatString("x", std::numeric_limits<std::int32_t>::max()).isEmpty());
  EXPECT_TRUE(repeatString("", std::numeric_limits<std::int32_t>::max()).isEmpty());
  EXPECT_TRUE(repeatString(QString(1000, 'x'), 1001).isEmpty());
}

// The minus sign comes before the zeros, so the pattern length counts digits only: -5 with "000"
// gives "-005". Numbers longer than the pattern keep every digit.
TEST(RepeatString, ZeroPatterns) {
  EXPECT_EQ(formatWithZeros(7, "000"), "007");
  EXPECT_EQ(formatWithZeros(1234, "00"), "1234");
  EXPECT_EQ(formatWithZeros(5, ""), "5");
  EXPECT_EQ(formatWithZeros(-5, "000"), "-005");
  EXPECT_EQ(formatWithZeros(0, "0"), "0");
}

}  // namespace
