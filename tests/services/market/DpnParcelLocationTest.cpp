/*
 * Runs a table of parcel texts through ParseDpnParcelNumber and compares stem, division and kind,
 * or expects no value.
 */
#include "services/market/DpnParcelLocation.h"

#include <gtest/gtest.h>

namespace {

TEST(DpnParcelLocationTest, ParcelNumbersAreReadAsTheCadastreWritesThem) {
  // A missing division reads as 0, and the prefix "st." changes the kind from 1 to 2, with or
  // without a space after it.
  const struct {
    const char* text;
    bool valid;
    std::uint32_t stem, division;
    std::uint8_t kind;
  } cases[] = {
      {"123", true, 123, 0, 1},          {"123/4", true, 123, 4, 1},     {" st. 56/2 ", true, 56, 2, 2},
      {"st.7", true, 7, 0, 2},           {"", false, 0, 0, 0},           {"12a", false, 0, 0, 0},
      {"12/", false, 0, 0, 0},           {"0", false, 0, 0, 0},          {"1234567890", false, 0, 0, 0},
      {"st. ", false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const auto number = ParseDpnParcelNumber(c.text);
    ASSERT_EQ(number.has_value(), c.valid) << c.text;
    if (!number) continue;
    EXPECT_EQ(number->stem, c.stem) << c.text;
    EXPECT_EQ(number->division, c.division) << c.text;
    EXPECT_EQ(number->kind, c.kind) << c.text;
  }
}

}  // namespace
