/*
 * Checks Format, which fills Delphi-style patterns from typed arguments: numbers by the regional
 * settings, integers and texts by width, precision and index, and an EConvertError when pattern
 * and arguments do not fit.
 */
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Format.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

class FormatTest : public testing::Test {
 protected:
  void SetUp() override { FormatSettings = TFormatSettings::Czech(); }
  void TearDown() override { FormatSettings = saved_; }

 private:
  // Copied when the fixture is constructed, before SetUp changes the global settings, so TearDown
  // can put them back.
  TFormatSettings saved_ = FormatSettings;
};

TEST_F(FormatTest, NumbersUseTheSettingsAndRoundHalfAwayFromZero) {
  EXPECT_EQ(Format("%8.2f cm", 2.5), "    2,50 cm");
  // 0.125 lies exactly halfway and goes up to 0,13; -2.5 below goes to -3, not to the even -2.
  EXPECT_EQ(Format("%8.2f cm", 0.125), "    0,13 cm");
  EXPECT_EQ(Format("%f", 1.0 / 3), "0,33");
  EXPECT_EQ(Format("%.0f", -2.5), "-3");
  EXPECT_EQ(Format("%n", 1234567.5), "1\xA0" "234\xA0" "567,50");
  EXPECT_EQ(Format("%e", 1234.5), "1,23450000000000E+003");
  // For %e the precision counts significant digits, so 3 gives 1,23.
  EXPECT_EQ(Format("%.3e", -0.000123), "-1,23E-004");
  EXPECT_EQ(Format("%g", 0.5), "0,5");
  EXPECT_EQ(Format("%g", 1e20), "1E20");
  EXPECT_EQ(Format(TFormatSettings::Invariant(), "%.1f|%n", 0.25, 1234.5), "0.3|1,234.50");
}

TEST_F(FormatTest, IntegersTextsWidthsAndIndexes) {
  EXPECT_EQ(Format("%d|%5d|%-5d|%.3d|%.3d", 42, 42, 42, 7, -7), "42|   42|42   |007|-007");
  // The width of the argument decides: -1 wraps at 32 bits as an int and at 64 as an int64_t.
  EXPECT_EQ(Format("%u|%u", -1, std::int64_t(-1)), "4294967295|18446744073709551615");
  EXPECT_EQ(Format("%x|%.4x|%X", 255, 255, std::int64_t(-1)), "FF|00FF|FFFFFFFFFFFFFFFF");
  EXPECT_EQ(Format("%d", std::uint64_t(18446744073709551615ull)), "18446744073709551615");
  EXPECT_EQ(Format("%s=%s%s", "a", AnsiString("b"), 'c'), "a=bc");
  EXPECT_EQ(Format("[%.2s|%6s|%-6s]", "abcdef", "ab", "ab"), "[ab|    ab|ab    ]");
  // An index also moves the position: after %0:s the plain %s takes argument 1, "b".
  EXPECT_EQ(Format("%1:s %0:s %s", "a", "b"), "b a b");
  // Each star takes an argument: 4 is the width for 7, then 6 and 1 are the width and precision
  // for 2.25.
  EXPECT_EQ(Format("%*d|%-*.*f", 4, 7, 6, 1, 2.25), "   7|2,3   ");
  EXPECT_EQ(Format("100%%"), "100%");
  EXPECT_EQ(Format("Posudek - Nepojmenovaný %d"_cp, 3), "Posudek - Nepojmenovaný 3"_cp);
}

TEST_F(FormatTest, AMissingOrMismatchedArgumentRaisesAConvertError) {
  // Types are not converted to fit: a double is refused by %d, and an integer by %f and %s.
  EXPECT_THROW(Format("%d", 1.5), EConvertError);
  EXPECT_THROW(Format("%f", 1), EConvertError);
  EXPECT_THROW(Format("%s", 1), EConvertError);
  EXPECT_THROW(Format("%d %d", 1), EConvertError);
  EXPECT_THROW(Format("%q", 1), EConvertError);
  EXPECT_THROW(Format("50%"), EConvertError);
  EXPECT_THROW(Format("%3:d", 1), EConvertError);
  try {
    Format("%d", "x");
    FAIL() << "no exception";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Formát '%d' je neplatný nebo neodpovídá argumentům"_cp);
  }
}

}  // namespace
