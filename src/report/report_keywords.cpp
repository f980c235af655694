/*
 * Matches API keywords against caller strings, lowering only ASCII A to Z in the value. A match is
 * mapped to a place or to its position in a fixed word list.
 */
#include "report/report_keywords.h"

#include <array>

namespace report {

bool keywordEquals(const QString& value, QLatin1String keyword) {
  // A QLatin1String holds one character per byte, so a value of any other length can never match.
  if (value.size() != keyword.size()) return false;
  for (qsizetype i = 0; i < value.size(); ++i) {
    char16_t c = value.at(i).unicode();
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    // The keyword byte is widened without sign and compared as its Latin-1 code. A keyword with
    // upper-case letters can never match a lowered letter.
    if (c != static_cast<char16_t>(static_cast<unsigned char>(keyword.at(i).toLatin1()))) return false;
  }
  return true;
}

Place placeOf(const QString& place) {
  if (keywordEquals(place, QLatin1String("header"))) return Place::Header;
  if (keywordEquals(place, QLatin1String("footer"))) return Place::Footer;
  return Place::None;
}

namespace {
template <size_t N>
int indexOf(const QString& value, const std::array<QLatin1String, N>& words) {
  for (size_t i = 0; i < N; ++i)
    if (keywordEquals(value, words[i])) return static_cast<int>(i);
  return -1;
}
}  // namespace

int blockIndex(const QString& block) {
  static const std::array<QLatin1String, 3> words{QLatin1String("lside"), QLatin1String("middle"),
                                                  QLatin1String("rside")};
  return indexOf(block, words);
}

int hAlignIndex(const QString& halign) {
  static const std::array<QLatin1String, 3> words{QLatin1String("left"), QLatin1String("center"),
                                                  QLatin1String("right")};
  return indexOf(halign, words);
}

}  // namespace report
