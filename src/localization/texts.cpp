/*
 * Turns one language's fixed tables into Qt strings: single texts by key, the list of default
 * categories, and the pieces of the help pages.
 */
#include "localization/texts.h"

#include <QStringList>

namespace localization {

QString text(const LanguageTexts& language, TextKey key) {
  // This is a linear search, and the first entry with the key wins. A kKeep entry gives a null
  // QString, and so does a key the table lacks.
  for (const TextEntry& entry : language.texts)
    if (entry.key == key) return entry.text ? QString::fromUtf16(entry.text) : QString();
  return QString();
}

QStringList defaultCategories(const LanguageTexts& language) {
  QStringList names;
  for (const char16_t* name : language.categories) names << QString::fromUtf16(name);
  return names;
}

QString helpPieceText(const HelpPiece& piece, const QString& tab, const QString& endOfLine) {
  QString result;
  if (piece.indent == Indent::tab) result += tab;
  result += QString::fromUtf16(piece.text);
  // For example, a tab piece "x" with two ends of line, using tab "\t" and end of line "\n", gives
  // "\tx\n\n".
  for (int i = 0; i < piece.endsOfLine; ++i) result += endOfLine;
  return result;
}

}  // namespace localization
