/*
 * Each Date holds one QDateTime. The default constructor takes it from now(), which asks the
 * replaceable clock and falls back to the system time when no clock is set. Every formatted text
 * goes through locale(), which is the override locale when one is set and the system locale
 * otherwise.
 */
#include "toolkit/date.h"

#include <optional>

namespace toolkit {

namespace {

Date::Clock& clockSlot() {
  static Date::Clock clock;
  return clock;
}

std::optional<QLocale>& localeSlot() {
  static std::optional<QLocale> locale;
  return locale;
}

// Zero-pads to two digits, so 7 gives "07" and 12 stays "12".
QString twoDigits(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

}  // namespace

Date::Date() : moment_(now()) {}

Date::Date(const QDateTime& moment) : moment_(moment) {}

QString Date::ShortDate() const { return locale().toString(moment_.date(), QLocale::ShortFormat); }

QString Date::LongDate() const { return locale().toString(moment_.date(), QLocale::LongFormat); }

QString Date::ShortTime() const { return locale().toString(moment_.time(), QLocale::ShortFormat); }

QString Date::LongTime() const { return locale().toString(moment_.time(), QLocale::LongFormat); }

QString Date::SQLDate() const {
  // The year is zero-padded to four digits, so year 987, month 3, day 5 gives "0987-03-05".
  return QStringLiteral("%1-%2-%3").arg(Year(), 4, 10, QLatin1Char('0')).arg(twoDigits(Month()), twoDigits(Day()));
}

QString Date::SQLDateTime() const {
  return SQLDate() + QLatin1Char(' ') + twoDigits(Hour()) + QLatin1Char(':') + twoDigits(Minute()) +
         QLatin1Char(':') + twoDigits(Second());
}

void Date::setClock(Clock clock) { clockSlot() = std::move(clock); }

QDateTime Date::now() {
  const Clock& clock = clockSlot();
  // An empty std::function, which is the state before any setClock and after setClock({}), tests
  // false here.
  return clock ? clock() : QDateTime::currentDateTime();
}

void Date::setLocale(const QLocale* locale) {
  if (locale)
    localeSlot() = *locale;
  else
    localeSlot().reset();
}

// QLocale::system() is read again on every call while no override is set.
QLocale Date::locale() { return localeSlot().value_or(QLocale::system()); }

}  // namespace toolkit
