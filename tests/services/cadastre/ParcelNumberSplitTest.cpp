/*
 * Checks how SplitParcelNumber sorts the digits of a parcel text into stem, subdivision and the
 * part after the lower-case marker, leaving out prefixes, letters and whatever follows a dot.
 */
#include "services/cadastre/ParcelNumberSplit.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

namespace {

TEST(ParcelNumberSplitTest, SplitsStemSubdivisionAndPartAsWritten) {
  struct Case {
    AnsiString text;
    const char* stem;
    const char* subdivision;
    const char* part;
  } const cases[] = {
      {"St. 123/4", "123", "4", ""},
      {"123/4 díl 5"_cp, "123", "4", "5"},
      {"123 díl 2"_cp, "123", "", "2"},
      {"PZE 77/3 díl 2"_cp, "77", "3", "2"},
      {"45/2.1", "45", "2", ""},
      {"12a", "12", "", ""},
      {"1/2/3", "1", "23", ""},
      // Only the lower-case marker counts; the capital one's digits stay with the number.
      {"123/4 Díl 5"_cp, "123", "45", ""},
      {"12 Díl 3"_cp, "123", "", ""},
      {"", "", "", ""},
      {"díl"_cp, "", "", ""},
      {"St. parcela", "", "", ""},
  };
  for (const Case& c : cases) {
    // Preset to "x", so an output that the function leaves untouched fails the test: missing
    // pieces must be written as empty.
    AnsiString stem = "x";
    AnsiString subdivision = "x";
    AnsiString part = "x";
    SplitParcelNumber(c.text, stem, subdivision, part);
    EXPECT_EQ(stem, c.stem) << c.text;
    EXPECT_EQ(subdivision, c.subdivision) << c.text;
    EXPECT_EQ(part, c.part) << c.text;
  }
}

}  // namespace
