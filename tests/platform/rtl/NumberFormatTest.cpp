/*
 * Checks the conversions between numbers and text in both directions, and the decimal digits they
 * start from. The formatting and parsing tests share the process-wide FormatSettings, which the
 * fixture sets to Czech and later restores; a call that is given settings of its own uses those
 * instead. The last two tests call FloatToDecimal directly and need no fixture, since digits and
 * exponent carry no separators. Most expectations are tables of exact strings, so a change in
 * rounding, grouping or sign handling shows up as a differing row.
 */
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/FloatDecimal.h"
#include "platform/rtl/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Every test starts from the Czech settings and leaves the process-wide ones as it found them.
class NumberFormatTest : public testing::Test {
 protected:
  // Calls without a settings argument depend on this shared value, so a test may change it freely
  // and rely on TearDown to undo that.
  void SetUp() override { FormatSettings = TFormatSettings::Czech(); }
  void TearDown() override { FormatSettings = saved_; }

 private:
  // Initialised while the fixture is constructed, before SetUp overwrites FormatSettings; filled
  // in any later, it would save the Czech settings instead.
  TFormatSettings saved_ = FormatSettings;
};

// The Czech thousands separator, the no-break space.
const std::string nb = "\xA0";

// precision counts significant digits. digits is the number of decimals for ffFixed and ffNumber,
// but the least number of exponent digits for ffGeneral and ffExponent: 1e5 with digits 3 gives
// 1E005. value is a long double so that 1.005 and 1.005L stay different inputs.
struct FloatCase {
  long double value;
  TFloatFormat format;
  int precision;
  int digits;
  std::string expected;
};

// Precision and decimals both limit the digits, and the stricter one decides without an extra
// rounding at the other: 1.005 with 15 digits and 2 decimals gives 1,00, whereas rounding to 15
// digits first would make it 1.00500000000000 and then 1,01. For 0.1 + 0.2 the 15 digits are the
// stricter limit, and zeros fill the rest of the 17 decimals. A fixed value with more integer
// digits than the precision turns scientific, so 123456789012345678 needs precision 18 to be
// written in full. A result that rounds to zero loses its minus sign.
const FloatCase kFloatCases[] = {
    // Ties round half away from zero on the decimal digits.
    {0.5, ffFixed, 15, 0, "1"},
    {1.5, ffFixed, 15, 0, "2"},
    {2.5, ffFixed, 15, 0, "3"},
    {-2.5, ffFixed, 15, 0, "-3"},
    {0.125, ffFixed, 15, 2, "0,13"},
    {-0.125, ffFixed, 15, 2, "-0,13"},
    {0.005, ffFixed, 15, 2, "0,01"},
    {0.0049, ffFixed, 15, 2, "0,00"},
    // Doubles just below a tie stay below it; binary tricks (x * 100 + 0.5) push 0.015 up.
    {1.005, ffFixed, 15, 2, "1,00"},
    {2.675, ffFixed, 15, 2, "2,67"},
    {0.015, ffFixed, 15, 2, "0,01"},
    // The same decimals held in extended precision reach the tie and go up.
    {1.005L, ffFixed, 15, 2, "1,01"},
    {2.675L, ffFixed, 15, 2, "2,68"},
    {9.995L, ffFixed, 15, 2, "10,00"},
    {-0.001, ffFixed, 15, 2, "0,00"},
    {0, ffFixed, 15, 2, "0,00"},
    {12.5, ffFixed, 15, 3, "12,500"},
    {1234567.891, ffFixed, 15, 2, "1234567,89"},
    {1e-20, ffFixed, 15, 2, "0,00"},
    {0.1 + 0.2, ffFixed, 15, 17, "0,30000000000000000"},
    {1e20, ffFixed, 15, 2, "1E20"},
    {123456789012345678.0L, ffFixed, 15, 0, "1,23456789012346E17"},
    {123456789012345678.0L, ffFixed, 18, 0, "123456789012345678"},
    // Grouping.
    {1234567.891, ffNumber, 15, 2, "1" + nb + "234" + nb + "567,89"},
    {-1234.5, ffNumber, 15, 2, "-1" + nb + "234,50"},
    {999, ffNumber, 15, 2, "999,00"},
    {100000, ffNumber, 18, 0, "100" + nb + "000"},
    {-999999.5, ffNumber, 15, 0, "-1" + nb + "000" + nb + "000"},
    // General: shortest form, scientific for large and tiny values.
    {0.1 + 0.2, ffGeneral, 15, 0, "0,3"},
    {0.1, ffGeneral, 18, 0, "0,100000000000000006"},
    {-1234.5, ffGeneral, 15, 0, "-1234,5"},
    {1e14, ffGeneral, 15, 0, "100000000000000"},
    {1e15, ffGeneral, 15, 0, "1E15"},
    {0.0001, ffGeneral, 15, 0, "0,0001"},
    {0.00001, ffGeneral, 15, 0, "1E-5"},
    {-1.5e-7, ffGeneral, 15, 0, "-1,5E-7"},
    {1234, ffGeneral, 2, 0, "1,2E3"},
    {1e5, ffGeneral, 3, 3, "1E005"},
    {9.9999999999999999e300, ffGeneral, 15, 0, "1E301"},
    {0, ffGeneral, 15, 0, "0"},
    // Exponent.
    {1234.5, ffExponent, 4, 2, "1,235E+03"},
    {0.000123, ffExponent, 3, 0, "1,23E-4"},
    {-1, ffExponent, 1, 0, "-1E+0"},
    {0, ffExponent, 5, 2, "0,0000E+00"},
};

TEST_F(NumberFormatTest, FloatToStrFRoundsTheDecimalDigitsHalfAwayFromZero) {
  for (const FloatCase& c : kFloatCases)
    EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits), c.expected)
        << "value " << double(c.value) << " format " << c.format << " precision "
        << c.precision << " digits " << c.digits;
}

TEST_F(NumberFormatTest, FloatToStrIsTheGeneralFormatWithFifteenDigits) {
  EXPECT_EQ(FloatToStr(1.0 / 3), "0,333333333333333");
  EXPECT_EQ(FloatToStr(2.0 / 3), "0,666666666666667");
  // Zero is written without a sign even when its sign bit is set.
  EXPECT_EQ(FloatToStr(-0.0), "0");
  EXPECT_EQ(FloatToStr(1.0 / 3, TFormatSettings::Invariant()), "0.333333333333333");
}

TEST_F(NumberFormatTest, ExplicitAndProcessWideSettingsDecideTheSeparators) {
  EXPECT_EQ(FloatToStrF(1234567.891, ffNumber, 15, 2, TFormatSettings::Invariant()),
            "1,234,567.89");
  // The decimal separator comes first, the thousands separator second.
  FormatSettings = {'.', ' '};
  EXPECT_EQ(FloatToStrF(1234567.891, ffNumber, 15, 2), "1 234 567.89");
  // A zero character switches grouping off, for ffNumber and for a picture with a comma alike.
  FormatSettings.ThousandSeparator = 0;
  EXPECT_EQ(FloatToStrF(1234567.891, ffNumber, 15, 2), "1234567.89");
  EXPECT_EQ(FormatFloat("#,##0", 1234567), "1234567");
}

TEST_F(NumberFormatTest, ValuesThatAreNotFiniteAreWrittenAsThePlatformDid) {
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  const long double inf = std::numeric_limits<long double>::infinity();
  for (TFloatFormat format : {ffGeneral, ffExponent, ffFixed, ffNumber}) {
    EXPECT_EQ(FloatToStrF(nan, format, 15, 2), "NAN");
    EXPECT_EQ(FloatToStrF(inf, format, 15, 2), "INF");
    EXPECT_EQ(FloatToStrF(-inf, format, 15, 2), "-INF");
  }
  EXPECT_EQ(FloatToStr(nan), "NAN");
  EXPECT_EQ(FormatFloat("0.00", -inf), "-INF");
}

TEST_F(NumberFormatTest, FormatFloatFollowsThePictureLanguage) {
  struct Case {
    const char* pattern;
    long double value;
    std::string expected;
  };
  // The section is chosen after rounding: 0.001 becomes 0.00 under the first picture, so it prints
  // nula. An empty negative section falls back to the first one and brings the minus back. In
  // scientific pictures the integer placeholders set the size of the mantissa, so 00.0 turns 12345
  // into 12,3 with exponent 3, and a mantissa that rounds up to ten is scaled again: -9.999 gives
  // -1,00E+01. E- shows a sign only for negative exponents. A second decimal point is ignored, but
  // the placeholders after it still count.
  const Case cases[] = {
      {"0.00", 2.675L, "2,68"},
      {"0.00", 0.125, "0,13"},
      {"0.00", -0.001, "0,00"},
      {"#,##0.00", 1234567.891, "1" + nb + "234" + nb + "567,89"},
      {"#,##0.00", -1234.5, "-1" + nb + "234,50"},
      {"#,##0", 0, "0"},
      {"#,##0", 999, "999"},
      {"0.###", 1.5, "1,5"},
      {"0.###", 2, "2"},
      {"0.###", 1.23456, "1,235"},
      {"0.0#", 3, "3,0"},
      {"#.##", 0.5, ",5"},
      {"#", 0, ""},
      {"000", 7, "007"},
      {"00", -3, "-03"},
      {"0", 12345.5, "12346"},
      {"0.0.0", 1.25, "1,25"},
      {"0 m2", 12, "12 m2"},
      {"\"Cena: \"#,##0\",-\"", 1500, "Cena: 1" + nb + "500,-"},
      {"'#'0", 5, "#5"},
      // Sections: positive; negative (no automatic minus); zero.
      {"0.00;(0.00)", -5, "(5,00)"},
      {"0.00;(0.00)", 5, "5,00"},
      {"0.00;(0.00);\"nula\"", 0, "nula"},
      {"0.00;(0.00);\"nula\"", 0.001, "nula"},
      {"0.00;(0.00);\"nula\"", -0.004, "nula"},
      {"0.00;;\"nula\"", -5, "-5,00"},
      {"0.00;\"a;b\"0", -5, "a;b5"},
      // Scientific.
      {"0.00E+00", 1234.5, "1,23E+03"},
      {"0.00E-00", 1234.5, "1,23E03"},
      {"0.0E+0", 0.000123, "1,2E-4"},
      {"0.0E-0", 0.000123, "1,2E-4"},
      {"00.0e+000", 12345, "12,3e+003"},
      {"0.00E+00", 0, "0,00E+00"},
      {"0.00E+00", -9.999, "-1,00E+01"},
      {"0.0E+00 m", 1500, "1,5E+03 m"},
      // Beyond 18 integer digits, and an empty picture: the general format.
      {"0.00", 1e25, "1E25"},
      {"", 1.5, "1,5"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatFloat(c.pattern, c.value), c.expected)
        << "pattern " << c.pattern << " value " << double(c.value);
}

TEST_F(NumberFormatTest, FormatFloatCopiesCzechLiteralTextAndTakesExplicitSettings) {
  // The quotes mark literal text and are not printed. The comma in the picture asks for grouping
  // and prints the separator of the settings: a no-break space here, a comma in the invariant call
  // below.
  EXPECT_EQ(FormatFloat("#,##0 \"Kč\""_cp, 1500), "1" + nb + "500 Kč"_cp);
  EXPECT_EQ(FormatFloat("#,##0.00", 1234.5, TFormatSettings::Invariant()), "1,234.50");
}

TEST_F(NumberFormatTest, IntegersToText) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(INT_MIN), "-2147483648");
  EXPECT_EQ(IntToStr(4294967295u), "4294967295");
  EXPECT_EQ(IntToStr(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(IntToStr(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
  EXPECT_EQ(IntToStr(static_cast<short>(-7)), "-7");

  // The second argument is a least width: 255 is padded to 00FF, but ABCDEF12 is not cut to two
  // digits. A negative number shows the two's complement of its own type, 8 digits for int and 16
  // for int64.
  EXPECT_EQ(IntToHex(255, 4), "00FF");
  EXPECT_EQ(IntToHex(0, 0), "0");
  EXPECT_EQ(IntToHex(0xABCDEF12u, 2), "ABCDEF12");
  EXPECT_EQ(IntToHex(-1, 2), "FFFFFFFF");
  EXPECT_EQ(IntToHex(std::int64_t(-1), 2), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(IntToHex(std::int64_t(0x1234), 8), "00001234");
}

TEST_F(NumberFormatTest, TextToFloatAcceptsOnlyTheSettingsDecimalSeparator) {
  struct Case {
    const char* text;
    bool czech;      // accepted under the Czech settings
    bool invariant;  // accepted under the invariant settings
    long double value;
  };
  // 1e-5000 is too small for long double and is accepted as 0, while 1e5000 is too large and is
  // refused. One side of the separator may be empty, so +,5 and 5, pass, but a lone comma fails.
  // Grouped digits are refused even with the no-break space that ffNumber writes, so grouped
  // output cannot be read back.
  const Case cases[] = {
      {"2,5", true, false, 2.5L},
      {"2.5", false, true, 2.5L},
      {"  -1,25e2 ", true, false, -125},
      {"+,5", true, false, 0.5L},
      {"5,", true, false, 5},
      {"1E-3", true, true, 0.001L},
      {"1e-5000", true, true, 0},
      {"42", true, true, 42},
      {"", false, false, 0},
      {" ", false, false, 0},
      {",", false, false, 0},
      {"1e", false, false, 0},
      {"1e+", false, false, 0},
      {"abc", false, false, 0},
      {"1 000", false, false, 0},
      {"1" "\xA0" "000", false, false, 0},
      {"--1", false, false, 0},
      {"1,5,", false, false, 0},
      {"INF", false, false, 0},
      {"NAN", false, false, 0},
      {"1e5000", false, false, 0},
  };
  for (const Case& c : cases) {
    for (bool czech : {true, false}) {
      FormatSettings = czech ? TFormatSettings::Czech() : TFormatSettings::Invariant();
      // No row parses to -99, so finding it afterwards proves that a refused text leaves the
      // output untouched.
      long double value = -99;
      const bool accepted = czech ? c.czech : c.invariant;
      EXPECT_EQ(TryStrToFloat(c.text, value), accepted) << c.text << (czech ? " czech" : " invariant");
      EXPECT_EQ(value, accepted ? c.value : -99) << c.text;
    }
  }
}

TEST_F(NumberFormatTest, TextToFloatInDoublePrecisionIsCorrectlyRoundedAndRangeChecked) {
  double value = 0;
  ASSERT_TRUE(TryStrToFloat("0,1", value));
  EXPECT_EQ(value, 0.1);
  ASSERT_TRUE(TryStrToFloat("1,7976931348623157e308", value));
  EXPECT_EQ(value, std::numeric_limits<double>::max());
  // Beyond the range of double, so the call fails and value keeps the maximum from the call
  // before.
  EXPECT_FALSE(TryStrToFloat("1e309", value));
  EXPECT_EQ(value, std::numeric_limits<double>::max());
  long double wide = 0;
  // The type of the output decides the range: a long double holds 1e309.
  EXPECT_TRUE(TryStrToFloat("1e309", wide));
  ASSERT_TRUE(TryStrToFloat("0.1", value, TFormatSettings::Invariant()));
  EXPECT_EQ(value, 0.1);
}

TEST_F(NumberFormatTest, StrToFloatRaisesAConvertErrorNamingTheText) {
  EXPECT_EQ(StrToFloat("12,75"), 12.75L);
  EXPECT_EQ(StrToFloat("12.75", TFormatSettings::Invariant()), 12.75L);
  try {
    StrToFloat("abc");
    // Reached only when StrToFloat returns; without it the test would pass although nothing was
    // thrown.
    FAIL() << "no exception";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'abc' není platné číslo"_cp);
  }
  EXPECT_THROW(StrToFloat("12.75"), EConvertError);
  EXPECT_EQ(StrToFloatDef("x", 7.5), 7.5L);
  EXPECT_EQ(StrToFloatDef("2,25", 7.5), 2.25L);
  // The comma is no decimal separator under the invariant settings, so the default comes back.
  EXPECT_EQ(StrToFloatDef("2,25", 7.5, TFormatSettings::Invariant()), 7.5L);
}

TEST_F(NumberFormatTest, TextToIntegerTakesDecimalDigitsWithinTheRange) {
  struct Case {
    const char* text;
    bool asInt;
    bool asInt64;
    std::int64_t value;
  };
  // Leading spaces and a single sign are allowed, trailing spaces and hexadecimal prefixes are
  // not. 2147483648 is one past INT_MAX, so it fails as int and passes as int64. The last column
  // is not compared where both calls refuse the text.
  const Case cases[] = {
      {"42", true, true, 42},
      {"  42", true, true, 42},
      {"+7", true, true, 7},
      {"-2147483648", true, true, INT_MIN},
      {"2147483647", true, true, INT_MAX},
      {"2147483648", false, true, 2147483648LL},
      {"9223372036854775807", false, true, std::numeric_limits<std::int64_t>::max()},
      {"-9223372036854775808", false, true, std::numeric_limits<std::int64_t>::min()},
      {"9223372036854775808", false, false, 0},
      {"99999999999999999999999", false, false, 0},
      {"", false, false, 0},
      {"-", false, false, 0},
      {"42 ", false, false, 0},
      {"1.0", false, false, 0},
      {"1,0", false, false, 0},
      {"--1", false, false, 0},
      {"+-1", false, false, 0},
      {"0x10", false, false, 0},
      {"$10", false, false, 0},
      {"abc", false, false, 0},
  };
  for (const Case& c : cases) {
    int value = -99;
    EXPECT_EQ(TryStrToInt(c.text, value), c.asInt) << c.text;
    EXPECT_EQ(value, c.asInt ? c.value : -99) << c.text;
    std::int64_t wide = -99;
    EXPECT_EQ(TryStrToInt64(c.text, wide), c.asInt64) << c.text;
    EXPECT_EQ(wide, c.asInt64 ? c.value : -99) << c.text;
  }
}

TEST_F(NumberFormatTest, StrToIntRaisesAConvertErrorNamingTheText) {
  EXPECT_EQ(StrToInt("1985"), 1985);
  EXPECT_EQ(StrToInt64("-5000000000"), -5000000000LL);
  try {
    StrToInt("19a5");
    FAIL() << "no exception";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'19a5' není platné celé číslo"_cp);
  }
  EXPECT_THROW(StrToInt64("x"), EConvertError);
  EXPECT_EQ(StrToIntDef("", -1), -1);
  EXPECT_EQ(StrToIntDef("12", -1), 12);
  EXPECT_EQ(StrToInt64Def("5000000000", 0), 5000000000LL);
  // An exponent is not part of an integer's text, so this gives the default and not 5000000000.
  EXPECT_EQ(StrToInt64Def("5e9", 0), 0);
}

// The digits every conversion starts from are the exact binary value's, rounded half to even
// at the eighteenth, alike for a double widened and for a value only the extended type holds.
TEST(FloatDecimal, EighteenDigitsRoundTheExactValueHalfToEven) {
  // A value reads as 0.digits times ten to the exponent: 1234.5 is 0.12345 times 10^4, hence 12345
  // and 4.
  struct DigitsCase {
    long double value;
    const char* digits;
    int exponent;
  };
  // 2^-26 is 1.490116119384765625E-8, whose 19 digits end in 5: cutting the last is a tie, and the
  // 2 before it is already even. Three times that ends in 6875, where the odd 7 goes up to 8.
  // Trailing zeros are dropped, so 1e22 leaves a single 1.
  const DigitsCase cases[] = {
      {std::ldexp(1.0L, -26), "149011611938476562", -7},      // a tie, kept even
      {3 * std::ldexp(1.0L, -26), "447034835815429688", -7},  // a tie, rounded up to even
      {0.1, "100000000000000006", 0},
      {0.1L, "1", 0},
      {2.0 / 3.0, "66666666666666663", 0},
      {2.0L / 3.0L, "666666666666666667", 0},
      {1234.5, "12345", 4},
      {-2.5, "25", 1},
      {1e22, "1", 23},
      {std::numeric_limits<double>::max(), "179769313486231571", 309},
      {std::numeric_limits<double>::denorm_min(), "494065645841246544", -323},
      {std::numeric_limits<long double>::max(), "118973149535723177", 4933},
  };
  for (const DigitsCase& c : cases) {
    // With kAnyDecimals only the significant digits are limited, so even the smallest double keeps
    // its 18.
    const TFloatRec rec = FloatToDecimal(c.value, kMaxFloatDigits, kAnyDecimals);
    EXPECT_EQ(rec.Digits, c.digits) << double(c.value);
    EXPECT_EQ(rec.Exponent, c.exponent) << double(c.value);
    EXPECT_EQ(rec.Negative, c.value < 0) << double(c.value);
  }
}

// A number with few decimals is rounded from its exact value only where that cannot differ
// from rounding its 18 digits: a remainder near a half, a large value, one the double type
// cannot hold and more decimals keep the 18 digits' answer.
TEST(FloatDecimal, FewDecimalsRoundAsTheEighteenDigitsDo) {
  struct FixedCase {
    long double value;
    int decimals;
    const char* digits;
    int exponent;
    bool negative;
  };
  // 9.996 rounds to 10, which is 0.1 times 10^2, so digits shrink to 1 and the exponent grows to
  // 2. A result of zero has no digits, exponent 0 and no sign. 0.4999999999999999999L first
  // becomes 0.5 at 18 digits and then goes up to 1, while the shorter 0.4999999999999999 stays
  // below the half and gives zero.
  const FixedCase cases[] = {
      {1.2, 2, "12", 1, false},
      {1.005, 2, "1", 1, false},  // just below a half, exactly
      {2.675, 2, "267", 1, false},
      {1.25, 1, "13", 1, false},  // an exact half goes away from zero
      {-1.25, 1, "13", 1, true},
      {0.125, 2, "13", 0, false},
      {0.0049, 2, "", 0, false},
      {-0.004, 2, "", 0, false},  // rounds to zero without sign
      {0.006, 2, "1", -1, false},
      {0.0004, 2, "", 0, false},
      {9.996, 2, "1", 2, false},  // carries into a new digit
      {1500.0, 0, "15", 4, false},
      {0.4999999999999999, 0, "", 0, false},
      {0.4999999999999999999L, 0, "1", 1, false},  // only the extended type holds it
      {999999999999.995, 2, "99999999999999", 12, false},
      {123456789012345.678, 3, "123456789012345672", 15, false},
      {1.0005, 3, "1", 1, false},
      {1.23456, 4, "12346", 1, false},
  };
  for (const FixedCase& c : cases) {
    const TFloatRec rec = FloatToDecimal(c.value, kMaxFloatDigits, c.decimals);
    EXPECT_EQ(rec.Digits, c.digits) << double(c.value) << " decimals " << c.decimals;
    EXPECT_EQ(rec.Exponent, c.exponent) << double(c.value) << " decimals " << c.decimals;
    EXPECT_EQ(rec.Negative, c.negative) << double(c.value) << " decimals " << c.decimals;
  }
}

}  // namespace
