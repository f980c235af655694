/*
 * Expands "~" codes in a text by scanning left to right and splicing in date, time or page values.
 * formatWithZeros pads numbers to a pattern's width, and repeatString builds those patterns for
 * "~Pn". The step callback runs once for each "~" found and once for each repeated copy.
 */
#include "report/placeholders.h"

namespace report {

namespace {

QString timeText(const toolkit::Date& moment) {
  // Only minutes and seconds are padded, so 9:05:03 keeps a one-digit hour.
  return QString::number(moment.Hour()) + QLatin1Char(':') + formatWithZeros(moment.Minute(), QStringLiteral("00")) +
         QLatin1Char(':') + formatWithZeros(moment.Second(), QStringLiteral("00"));
}

}  // namespace

QString formatWithZeros(std::int64_t number, const QString& pattern) {
  const bool negative = number < 0;
  // Negating as unsigned keeps the smallest Int64 representable. The minus sign does not count
  // toward the pattern, so -7 with "000" gives "-007".
  QString digits = QString::number(negative ? -static_cast<unsigned long long>(number)
                                            : static_cast<unsigned long long>(number));
  if (digits.size() < pattern.size()) digits.prepend(QString(pattern.size() - digits.size(), QLatin1Char('0')));
  return negative ? QLatin1Char('-') + digits : digits;
}

QString repeatString(const QString& text, std::int32_t count, const StepCallback& step) {
  if (count <= 0 || text.isEmpty()) return {};
  // The product is taken in 64 bits, so a count near the Int32 limit cannot overflow before the
  // limit is checked.
  if (static_cast<std::int64_t>(text.size()) * count > kLongestRepeat) return {};
  QString out;
  out.reserve(text.size() * count);
  for (std::int32_t i = 0; i < count; ++i) {
    out += text;
    if (step) step();
  }
  return out;
}

QString expandPlaceholders(const QString& text, const toolkit::Date& moment, std::int32_t pageNumber,
                           const StepCallback& step) {
  QString out = text;
  qsizetype pos = 0;
  for (;;) {
    const qsizetype at = out.indexOf(QLatin1Char('~'), pos);
    if (at < 0) break;
    // A "~" at the very end sees a null character, which falls to the unknown case.
    const QChar code = at + 1 < out.size() ? out.at(at + 1) : QChar();
    QString value;
    qsizetype length = 2;
    bool known = true;
    switch (code.unicode()) {
      case u'd':
        value = moment.ShortDate();
        break;
      case u'D':
        value = moment.SQLDate();
        break;
      case u'L':
        value = moment.LongDate();
        break;
      case u't':
        value = moment.ShortTime();
        break;
      case u'T':
        value = timeText(moment);
        break;
      case u'p':
        value = QString::number(pageNumber);
        break;
      case u'P': {
        int digits = 0;
        if (at + 2 < out.size()) {
          const QChar n = out.at(at + 2);
          if (n >= QLatin1Char('0') && n <= QLatin1Char('9')) digits = n.unicode() - u'0';
          // The character after "P" is consumed even when it is not a digit. On page 7, "~Px"
          // gives "7" and drops the x, while "~P3" gives "007".
          length = 3;
          // A character outside the basic plane goes whole.
          if (n.isHighSurrogate() && at + 3 < out.size() && out.at(at + 3).isLowSurrogate()) length = 4;
        }
        value = formatWithZeros(pageNumber, repeatString(QStringLiteral("0"), digits, step));
        break;
      }
      default:
        known = false;
    }
    if (known) {
      out.replace(at, length, value);
      // Scanning resumes after the inserted value, so a "~" inside a date text is never expanded
      // again.
      pos = at + value.size();
    } else {
      pos = at + 1;
    }
    if (step) step();
  }
  return out;
}

}  // namespace report
