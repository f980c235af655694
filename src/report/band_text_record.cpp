/*
 * Converts a SpecialText into one record of fields joined by a separator, and back again.
 * buildSpecialTextRecord passes each free-text field through field, writes the colour as six
 * upper-case hexadecimal digits and writes the styles as True or False. parseSpecialTextRecord
 * splits on the same separator, needs exactly kFieldCount pieces and reads them back by position,
 * so both functions must keep one field order.
 */
#include "report/band_text_record.h"

#include <QStringList>

namespace report {

namespace {

constexpr int kFieldCount = 10;

// Tabs become spaces first and then every occurrence of the separator does too, so no field can
// split the record; with a tab separator the second replace finds nothing left to replace.
QString field(QString value, const QString& separator) {
  value.replace(QLatin1Char('\t'), QLatin1Char(' '));
  if (!separator.isEmpty()) value.replace(separator, QStringLiteral(" "));
  return value;
}

QString boolText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

bool readBool(const QString& value) { return value.toLower() == QLatin1String("true"); }

// Reads the two hexadecimal digits at the given position; a pair that is not hexadecimal, or is
// missing from a short colour text, gives 0, so "FF80" reads as red 255, green 128, blue 0.
int hexPair(const QString& colour, int at) {
  bool ok = false;
  const int v = colour.mid(at, 2).toInt(&ok, 16);
  return ok ? v : 0;
}

}  // namespace

QString buildSpecialTextRecord(const SpecialText& t, const QString& separator) {
  const QStringList fields{
      field(t.place, separator),
      field(t.text, separator),
      QStringLiteral("%1").arg(t.color.rgbValue(), 6, 16, QLatin1Char('0')).toUpper(),
      QString::number(t.size),
      field(t.font, separator),
      field(t.halign, separator),
      boolText(t.bold),
      boolText(t.underline),
      boolText(t.italic),
      field(t.block, separator),
  };
  return fields.join(separator);
}

std::optional<SpecialText> parseSpecialTextRecord(const QString& record, const QString& separator) {
  // With an empty separator no record can be split into fields, so nothing is returned.
  if (separator.isEmpty()) return std::nullopt;
  const QStringList f = record.split(separator);
  if (f.size() != kFieldCount) return std::nullopt;
  SpecialText t;
  t.place = f[0];
  t.text = f[1];
  t.color = toolkit::Color(hexPair(f[2], 0), hexPair(f[2], 2), hexPair(f[2], 4));
  t.size = f[3].toInt();
  t.font = f[4];
  t.halign = f[5];
  t.bold = readBool(f[6]);
  t.underline = readBool(f[7]);
  t.italic = readBool(f[8]);
  t.block = f[9];
  return t;
}

}  // namespace report
