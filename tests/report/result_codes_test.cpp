// The table of result codes and messages.
#include "report/result_codes.h"

#include <gtest/gtest.h>

namespace {

// The whole table must match in content and in ascending order, and each code must also resolve on
// its own.
TEST(ResultCodes, EveryCodeWithItsMessageInAscendingOrder) {
  const std::vector<std::pair<std::int32_t, QString>> expected{
      {100, "no error"},           {101, "make no sense"},        {200, "report not created yet"},
      {201, "report not finished yet"}, {202, "preview not created yet"}, {300, "unknown type"},
      {301, "resolution invalid"}, {302, "page size invalid"},    {303, "margin invalid"},
      {304, "height invalid"},     {305, "image invalid"},        {306, "align invalid"},
      {307, "puffer invalid"},     {308, "coordinate invalid"},   {309, "font invalid"},
      {310, "width too small"},    {311, "width invalid"},        {312, "page too big"},
      {400, "parameter missing"},
  };
  EXPECT_EQ(report::resultMessages(), expected);
  for (const auto& [code, message] : expected) EXPECT_EQ(report::resultMessage(code), message);
}

// Codes next to real ones, zero and negatives all read "unknown error"; no nearest code is used.
TEST(ResultCodes, CodesWithoutEntryReadUnknownError) {
  for (std::int32_t code : {0, 99, 102, 203, 313, 399, 401, 999, -100})
    EXPECT_EQ(report::resultMessage(code), QStringLiteral("unknown error")) << code;
}

}  // namespace
