/*
 * Tests the conversion between numbers and their texts with tables of input and expected result.
 * The fixture swaps the global FormatSettings for the Czech ones around each test. Formatting
 * turns integers and reals into texts, evaluation turns typed expressions into a TNumberEntry with
 * a value, flags and an error message, and the last test covers the limit checks and their
 * messages. Formatting rounds a half away from zero while evaluation rounds it up, so -2.5 is
 * shown as -3 but entered as -2.
 */
#include "framework/controls/edits/KXNumberText.h"
#include "core/data/KXEmptyValues.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/FormatSettings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Number texts follow the Czech settings whatever the machine's locale.
class KXNumberTextTest : public testing::Test {
 protected:
  // The initializer copies the global settings before the body replaces them, so the destructor
  // can put them back for other tests.
  KXNumberTextTest() : saved_(FormatSettings) { FormatSettings = TFormatSettings::Czech(); }
  ~KXNumberTextTest() override { FormatSettings = saved_; }

 private:
  TFormatSettings saved_;
};

struct IntFormatCase {
  std::int64_t value;
  int fixedDigits;
  bool grouping;
  const char* shown;
};

TEST_F(KXNumberTextTest, IntegersAreGroupedByANoBreakSpaceAndFilledWithLeadingZeros) {
  // The literals are split after \xA0 because a hexadecimal escape would swallow the digits that
  // follow. fixedDigits counts digits and not separators, so 1234 filled to 6 becomes 001, a
  // separator and 234. The magnitude of INT64_MIN does not fit a signed 64-bit integer, which
  // makes it the hard case for the sign.
  const IntFormatCase cases[] = {
      {0, 0, true, "0"},
      {1234, 0, true, "1\xA0" "234"},
      {-1234567, 0, true, "-1\xA0" "234\xA0" "567"},
      {1234, 6, true, "001\xA0" "234"},
      {123, 5, true, "00 123"},
      {123, 3, true, "123"},
      {1234, 6, false, "001234"},
      {123, 5, false, "00123"},
      {255, 0, false, "255"},
      {INT64_MIN, 0, false, "-9223372036854775808"},
      {INT64_MAX, 0, true, "9\xA0" "223\xA0" "372\xA0" "036\xA0" "854\xA0" "775\xA0" "807"},
  };
  for (const IntFormatCase& c : cases) {
    EXPECT_EQ(FormatIntValue(c.value, c.fixedDigits, c.grouping), AnsiString(c.shown)) << c.value << " " << c.fixedDigits;
  }
}

struct DoubleFormatCase {
  double value;
  int decimals;
  bool grouping;
  const char* shown;
};

TEST_F(KXNumberTextTest, RealsHaveExactlyTheirDecimalsWithTheCzechSeparatorsUpTo9e15) {
  // 0.125 and 2.5 are exact in binary, so both are true ties. The cases beyond 9e15 expect a
  // decimal point and no grouping, even where grouping is asked for.
  const DoubleFormatCase cases[] = {
      {1234.5, 2, true, "1\xA0" "234,50"},
      {1234.5, 2, false, "1234,50"},
      {0.125, 2, false, "0,13"},
      {-2.5, 0, false, "-3"},
      {3.0, 0, true, "3"},
      {999999999999999.0, 1, true, "999\xA0" "999\xA0" "999\xA0" "999\xA0" "999,0"},
      // Sixteen integer digits exceed the 15 significant digits: the general form, as the
      // platform's number format gave it.
      {1e15, 1, true, "1E15"},
      {9.5e15, 2, true, "9500000000000000.00"},
      {-1e16, 1, false, "-10000000000000000.0"},
  };
  for (const DoubleFormatCase& c : cases) {
    EXPECT_EQ(FormatDoubleValue(c.value, c.decimals, c.grouping), AnsiString(c.shown)) << c.value;
  }
}

// errorPosition counts from one: the x of "1x" is at 2, and "12+" fails at 4, just past its last
// character. It is compared only for refused entries.
struct IntEntryCase {
  const char* text;
  bool valid;
  bool empty;
  long double value;
  int errorPosition;
};

TEST_F(KXNumberTextTest, IntegerEntriesAreEvaluatedAndRoundedHalfUp) {
  // 2*3,4 is 6.8 and gives 7, while 2*3+0,4 is 6.4 and gives 6: the result is rounded, not the
  // parts.
  const IntEntryCase cases[] = {
      {"2*3,4", true, false, 7, 0},
      {"2*3+0,4", true, false, 6, 0},
      {"2,5", true, false, 3, 0},
      {"-2,5", true, false, -2, 0},
      {"1\xA0" "234", true, false, 1234, 0},
      {"", true, true, 0, 0},
      {"12+", false, false, 0, 4},
      {"1x", false, false, 0, 2},
  };
  for (const IntEntryCase& c : cases) {
    const TNumberEntry entry = EvaluateIntEntry(c.text);
    EXPECT_EQ(entry.valid, c.valid) << c.text;
    EXPECT_EQ(entry.empty, c.empty) << c.text;
    if (c.valid && !c.empty) {
      EXPECT_EQ(entry.value, c.value) << c.text;
    }
    if (!c.valid) {
      EXPECT_EQ(entry.errorPosition, c.errorPosition) << c.text;
      // Searching backwards from position 0 can match only at the start, so this checks how the
      // message begins.
      EXPECT_EQ(entry.message.rfind("Zapsaný údaj není platné číslo\n - "_cp, 0), 0u) << c.text;
      EXPECT_NE(entry.message.find(" na pozici " + std::to_string(c.errorPosition) + "."), AnsiString::npos) << entry.message;
    }
  }
}

struct DoubleEntryCase {
  const char* text;
  int decimals;
  bool valid;
  double value;
};

TEST_F(KXNumberTextTest, RealEntriesAreRefusedBeyondFifteenCharactersAndRoundedHalfUp) {
  // The limit counts the sign, the separator and the decimals too: 123456789012 with 2 decimals
  // takes 12 + 1 + 2 = 15 characters, so a thirteenth digit or a minus makes it 16.
  const DoubleEntryCase cases[] = {
      {"10/3", 2, true, 3.33},
      {"2,125", 2, true, 2.13},
      {"100,004", 2, true, 100.0},
      {"123456789012", 2, true, 123456789012.0},
      {"1234567890123", 2, false, 0},
      {"-123456789012", 2, false, 0},
      {"999999999999999", 0, true, 999999999999999.0},
      {"9999999999999999", 0, false, 0},
  };
  for (const DoubleEntryCase& c : cases) {
    const TNumberEntry entry = EvaluateDoubleEntry(c.text, c.decimals);
    EXPECT_EQ(entry.valid, c.valid) << c.text;
    if (c.valid) {
      EXPECT_DOUBLE_EQ(double(entry.value), c.value) << c.text;
    } else {
      EXPECT_EQ(entry.message, "Zapsaný údaj je příliš velký. Číslo může mít nejvýše 15 platných číslic."_cp);
    }
  }
  EXPECT_TRUE(std::isnan(double(EvaluateDoubleEntry("", 2).value)));
  EXPECT_TRUE(EvaluateDoubleEntry("", 2).empty);
}

TEST_F(KXNumberTextTest, LimitAndTypeMessagesNameTheirBounds) {
  EXPECT_EQ(IntLimitsMessage(1, 12),
            "Zadaná hodnota je mimo povolené meze!\nSprávná hodnota musí být v rozsahu od 1 do 12.\n"_cp);
  EXPECT_EQ(IntLimitsMessage(-5, 0x100000005LL),
            "Zadaná hodnota je mimo povolené meze!\nSprávná hodnota musí být v rozsahu od -5 do 5.\n"_cp)
      << "the limits are named by their low 32 bits";
  EXPECT_EQ(IntTypeMessage(itByte),
            "Zadaná hodnota je mimo povolené meze typu!\nSprávná hodnota musí být v rozsahu od 0 do 255.\n"_cp);
  EXPECT_EQ(IntTypeMessage(itDWord),
            "Zadaná hodnota je mimo povolené meze typu!\nSprávná hodnota musí být v rozsahu od 0 do 4294967295.\n"_cp);
  EXPECT_EQ(IntTypeMessage(itInt8),
            "Zadaná hodnota je mimo povolené meze typu!\nSprávná hodnota musí být v rozsahu od -128 do 127.\n"_cp);
  EXPECT_EQ(DoubleLimitsMessage(0, 1000, 2),
            "Hodnota je mimo povolené meze !\nSprávná hodnota musí být v rozsahu\n0,00 - 1\u00A0000,00"_cp);

  // Two zeros mean no limits, but equal bounds other than zero do limit, here to the single value
  // 5. Both bounds belong to the range.
  EXPECT_FALSE(IntLimitsApply(0, 0));
  EXPECT_TRUE(IntLimitsApply(5, 5));
  EXPECT_TRUE(IntLimitsApply(1, 12));
  EXPECT_TRUE(IntWithinLimits(12, 1, 12));
  EXPECT_FALSE(IntWithinLimits(13, 1, 12));
  EXPECT_FALSE(DoubleLimitsApply(0, 0));
  EXPECT_TRUE(DoubleLimitsApply(0, 100));
  EXPECT_TRUE(IntWithinType(255, itByte));
  EXPECT_FALSE(IntWithinType(256, itByte));
  EXPECT_FALSE(IntWithinType(-129, itInt8));
  EXPECT_EQ(RoundHalfUpToDecimals(-2.5, 0), -2.0);
  EXPECT_EQ(RoundHalfUpToDecimals(1234.56, 0), 1235.0);
}

}  // namespace
