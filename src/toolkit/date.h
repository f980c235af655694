#pragma once
// The class library's Date: one moment in local time with its fields and its
// texts (short and long date and time in the user's formats, SQL date and
// date-time). A new Date holds the current moment, read from a clock that
// tests replace with a fixed one.
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <functional>

namespace toolkit {

class Date {
 public:
  using Clock = std::function<QDateTime()>;

  // The current moment, as the clock gives it.
  Date();
  explicit Date(const QDateTime& moment);

  int Year() const { return moment_.date().year(); }
  int Month() const { return moment_.date().month(); }
  int Day() const { return moment_.date().day(); }
  int Hour() const { return moment_.time().hour(); }
  int Minute() const { return moment_.time().minute(); }
  int Second() const { return moment_.time().second(); }

  // Texts in the user's formats.
  QString ShortDate() const;
  QString LongDate() const;
  QString ShortTime() const;
  QString LongTime() const;
  // "YYYY-MM-DD" and "YYYY-MM-DD HH:MM:SS".
  QString SQLDate() const;
  QString SQLDateTime() const;

  const QDateTime& moment() const { return moment_; }

  // The moment a new Date takes; an empty clock restores the system's.
  static void setClock(Clock clock);
  static QDateTime now();
  // The locale of the user's formats; nullptr restores the system's.
  static void setLocale(const QLocale* locale);
  static QLocale locale();

 private:
  QDateTime moment_;
};

}  // namespace toolkit
