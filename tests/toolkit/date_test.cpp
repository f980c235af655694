// Date: fields, texts and the clock that tests replace.
#include "toolkit/date.h"

#include <gtest/gtest.h>

namespace {

using toolkit::Date;

// Restores the default clock and locale after each test, because both are static settings of Date
// shared by every test.
class DateTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Date::setClock({});
    Date::setLocale(nullptr);
  }
};

TEST_F(DateTest, NewDateTakesTheClocksMoment) {
  const QDateTime fixed(QDate(2006, 1, 2), QTime(3, 4, 5));
  // With the replaced clock returning a fixed moment, a default-constructed Date reads exactly
  // those fields.
  Date::setClock([fixed] { return fixed; });
  const Date d;
  EXPECT_EQ(d.Year(), 2006);
  EXPECT_EQ(d.Month(), 1);
  EXPECT_EQ(d.Day(), 2);
  EXPECT_EQ(d.Hour(), 3);
  EXPECT_EQ(d.Minute(), 4);
  EXPECT_EQ(d.Second(), 5);

  // An empty function restores the real clock, and a new Date must then lie within two seconds of
  // the current time.
  Date::setClock({});
  const qint64 drift = Date().moment().secsTo(QDateTime::currentDateTime());
  EXPECT_LE(std::abs(drift), 2);
}

TEST_F(DateTest, SqlTextsAreZeroPadded) {
  struct Case {
    QDateTime moment;
    const char* date;
    const char* dateTime;
  };
  // The third case has a three-digit year, which must be zero-padded to 0987.
  const Case cases[] = {
      {QDateTime(QDate(2006, 1, 2), QTime(3, 4, 5)), "2006-01-02", "2006-01-02 03:04:05"},
      {QDateTime(QDate(1999, 12, 31), QTime(23, 59, 58)), "1999-12-31", "1999-12-31 23:59:58"},
      {QDateTime(QDate(987, 6, 7), QTime(0, 0, 0)), "0987-06-07", "0987-06-07 00:00:00"},
  };
  for (const Case& c : cases) {
    const Date d(c.moment);
    EXPECT_EQ(d.SQLDate(), QString::fromLatin1(c.date));
    EXPECT_EQ(d.SQLDateTime(), QString::fromLatin1(c.dateTime));
  }
}

TEST_F(DateTest, ShortAndLongTextsFollowTheUsersFormats) {
  const Date d(QDateTime(QDate(2006, 1, 2), QTime(7, 5, 9)));
  const QLocale czech(QLocale::Czech, QLocale::Czechia);
  Date::setLocale(&czech);
  // Czech short dates are accepted in either the 02.01 form or the 2. 1. form, and the long date
  // must contain the month word ledna.
  EXPECT_EQ(d.ShortTime(), QStringLiteral("7:05"));
  EXPECT_TRUE(d.ShortDate().contains(QStringLiteral("02.01")) || d.ShortDate().contains(QStringLiteral("2. 1.")))
      << d.ShortDate().toStdString();
  EXPECT_TRUE(d.LongDate().contains(QStringLiteral("ledna"))) << d.LongDate().toStdString();

  const QLocale english(QLocale::English, QLocale::UnitedStates);
  Date::setLocale(&english);
  // The US short date is month/day/two-digit year, here 1/2/06. The times are checked only as
  // prefixes, so any suffix after them is allowed.
  EXPECT_EQ(d.ShortDate(), QStringLiteral("1/2/06"));
  EXPECT_TRUE(d.LongDate().contains(QStringLiteral("January 2, 2006"))) << d.LongDate().toStdString();
  EXPECT_TRUE(d.ShortTime().startsWith(QStringLiteral("7:05"))) << d.ShortTime().toStdString();
  EXPECT_TRUE(d.LongTime().startsWith(QStringLiteral("7:05:09"))) << d.LongTime().toStdString();
}

}  // namespace
