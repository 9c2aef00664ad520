/*
 * Converts five numbers to decimal text. The smallest matters most: its magnitude does not fit a
 * positive 32-bit number, so plain negation would overflow.
 */
#include "core/text/IntToAnsi.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

TEST(IntToAnsi, WritesPlainDecimalDigits) {
  const std::vector<std::pair<std::int32_t, const char*>> cases = {
      {0, "0"},
      {-5, "-5"},
      {1234567, "1234567"},
      {std::numeric_limits<std::int32_t>::max(), "2147483647"},
      {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(IntToAnsi(value), text);
}
