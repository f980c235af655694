#pragma once
// The report's result codes and their messages. Every report call that
// records a result records one of these; a code without an entry reads
// "unknown error".
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace report {

enum ResultCode : std::int32_t {
  kNoError = 100,
  kMakeNoSense = 101,
  kReportNotCreated = 200,
  kReportNotFinished = 201,
  kPreviewNotCreated = 202,
  kUnknownType = 300,
  kResolutionInvalid = 301,
  kPageSizeInvalid = 302,
  kMarginInvalid = 303,
  kHeightInvalid = 304,
  kImageInvalid = 305,
  kAlignInvalid = 306,
  kPufferInvalid = 307,
  kCoordinateInvalid = 308,
  kFontInvalid = 309,
  kWidthTooSmall = 310,
  kWidthInvalid = 311,
  kPageTooBig = 312,
  kParameterMissing = 400,
};

// Every code with its message, in ascending order of code.
const std::vector<std::pair<std::int32_t, QString>>& resultMessages();
// The message of a code; "unknown error" for a code without an entry.
QString resultMessage(std::int32_t code);
QString unknownResultMessage();

}  // namespace report
