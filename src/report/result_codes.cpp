/*
 * Holds the single table that pairs each result code with its message, and looks messages up in
 * it. The table is a function-local static, built once on first use and shared by every later
 * call.
 */
#include "report/result_codes.h"

namespace report {

const std::vector<std::pair<std::int32_t, QString>>& resultMessages() {
  static const std::vector<std::pair<std::int32_t, QString>> table{
      {kNoError, QStringLiteral("no error")},
      {kMakeNoSense, QStringLiteral("make no sense")},
      {kReportNotCreated, QStringLiteral("report not created yet")},
      {kReportNotFinished, QStringLiteral("report not finished yet")},
      {kPreviewNotCreated, QStringLiteral("preview not created yet")},
      {kUnknownType, QStringLiteral("unknown type")},
      {kResolutionInvalid, QStringLiteral("resolution invalid")},
      {kPageSizeInvalid, QStringLiteral("page size invalid")},
      {kMarginInvalid, QStringLiteral("margin invalid")},
      {kHeightInvalid, QStringLiteral("height invalid")},
      {kImageInvalid, QStringLiteral("image invalid")},
      {kAlignInvalid, QStringLiteral("align invalid")},
      {kPufferInvalid, QStringLiteral("puffer invalid")},
      {kCoordinateInvalid, QStringLiteral("coordinate invalid")},
      {kFontInvalid, QStringLiteral("font invalid")},
      {kWidthTooSmall, QStringLiteral("width too small")},
      {kWidthInvalid, QStringLiteral("width invalid")},
      {kPageTooBig, QStringLiteral("page too big")},
      {kParameterMissing, QStringLiteral("parameter missing")},
  };
  // Returning a reference hands out the static table itself, which stays valid for the rest of the
  // run.
  return table;
}

QString unknownResultMessage() { return QStringLiteral("unknown error"); }

QString resultMessage(std::int32_t code) {
  // The search is linear and the first entry with the code wins. A code such as 999, which has no
  // entry, reads "unknown error".
  for (const auto& [c, message] : resultMessages())
    if (c == code) return message;
  return unknownResultMessage();
}

}  // namespace report
