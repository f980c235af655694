#pragma once
// A special text (a header or footer text drawn on every page) as the report
// stores it: one record of ten fields joined by a separator (one tab):
// place, text, colour (six hexadecimal digits RRGGBB), size in points, font,
// halign, bold, underline, italic ("True" or "False") and block. A tab inside
// a field would split the record wrongly, so tabs in the fields become
// spaces when the record is built.
#include "toolkit/color.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace report {

struct SpecialText {
  QString place;
  QString text;
  toolkit::Color color;
  std::int32_t size = 0;
  QString font;
  QString halign;
  bool bold = false;
  bool underline = false;
  bool italic = false;
  QString block;
};

// The separator records use: the given one, or a tab while none is set yet.
inline QString recordSeparator(const QString& separator) {
  return separator.isEmpty() ? QStringLiteral("\t") : separator;
}

QString buildSpecialTextRecord(const SpecialText& text, const QString& separator);
// The fields of a record; nothing when it does not hold ten fields. A style
// field counts as True when its lower-case form is "true".
std::optional<SpecialText> parseSpecialTextRecord(const QString& record, const QString& separator);

}  // namespace report
