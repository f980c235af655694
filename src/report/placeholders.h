#pragma once
// Placeholder codes of header and footer texts, expanded for one page (codes
// are case-sensitive):
//   ~d short date   ~D SQL date   ~L long date   ~t short time
//   ~T time as H:MM:SS   ~p page number   ~Pn page number in at least n
//   digits (n is one character; one that is not a digit counts as 0, and 0
//   or a missing n gives the page number as it is).
// Any other "~" stays in the text. Every date and time comes from one moment.
#include "toolkit/date.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace report {

// A step callback runs after each step of the search (the report lets other
// cooperative threads run there).
using StepCallback = std::function<void()>;

QString expandPlaceholders(const QString& text, const toolkit::Date& moment, std::int32_t pageNumber,
                           const StepCallback& step = {});

// The text repeated count times; empty for a count of zero or less, and empty
// when the result would be longer than kLongestRepeat characters.
QString repeatString(const QString& text, std::int32_t count, const StepCallback& step = {});
inline constexpr qsizetype kLongestRepeat = 1000000;

// A number formatted with a pattern of "0" characters: at least as many
// digits as the pattern has, leading zeros added.
QString formatWithZeros(std::int64_t number, const QString& pattern);

}  // namespace report
