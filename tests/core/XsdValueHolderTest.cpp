/*
 * Pins down how BasicTypeEx holds a value set from text, for numbers and for strings. Both forms
 * share the same calls for text, step, precision, comparison and number, but answer differently.
 * The number holder keeps its old value when a text gives no number, while the text holder always
 * takes the new text, even if that leaves it empty. The step is kept apart from the value in both.
 */
#include "core/export/xsd/BasicType.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using XSD::BasicTypeEx;

namespace {

struct NumberReadCase {
  const char* text;
  double expected;
};

}  // namespace

// Halves move away from zero: 12.5 gives 13 and -12.5 gives -13. A result that rounds to zero
// loses its sign, so -0.3 gives 0. A negative precision writes no decimals, yet GetPrecision still
// returns the number that was set.
TEST(XsdNumberHolder, WritesExactlyItsDecimalsRoundingHalvesAwayFromZero) {
  const struct {
    double value;
    int precision;
    const char* written;
  } cases[] = {
      {12.7, 0, "13"},     {12.7, 2, "12.70"}, {12.5, 0, "13"},  {-12.5, 0, "-13"}, {0.125, 2, "0.13"},
      {-0.3, 0, "0"},      {2.5, 0, "3"},      {0.0, 3, "0.000"}, {1e20, 0, "100000000000000000000"},
      {-1234.5678, 1, "-1234.6"}, {0.5, -2, "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " at " << c.precision);
    BasicTypeEx<double> holder(c.value);
    holder.SetPrecision(c.precision);
    EXPECT_EQ(holder.GetString(), c.written);
    EXPECT_EQ(holder.GetPrecision(), c.precision);
  }
}

// The longest valid number at the start counts and the rest is ignored: "1e+" has no exponent
// digits, so it reads as 1, and the comma ends "1,5" after the 1. The verbatim flag makes no
// difference. The start value 99 occurs in no case, so a read that did nothing would show.
TEST(XsdNumberHolder, ReadsTheNumberAtTheStartOfATextAsAStreamDoes) {
  const NumberReadCase cases[] = {
      {"12abc", 12},  {"1,5", 1},       {"-2.25e1x", -22.5}, {"+7", 7},        {".5", 0.5},
      {"3.", 3},      {"1e", 1},        {"1e+", 1},          {"2E-2", 0.02},   {"0012", 12},
      {"2147483647", 2147483647.0},     {"9223372036854775808", 9223372036854775808.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    for (bool verbatim : {false, true}) {
      BasicTypeEx<double> holder(99);
      holder.SetString(c.text, verbatim);
      EXPECT_EQ(holder.GetDouble(), c.expected);
    }
  }
}

// Leading blanks are not skipped here, so " 12" counts as no number. The words nan and inf, the
// overflowing 1e999 and a null pointer also leave 4.5 in place.
TEST(XsdNumberHolder, KeepsItsValueWhenTheTextHoldsNoNumber) {
  for (const char* text : {"", " 12", "\t5", "abc", "-", "+", ".", "e5", "nan", "inf", "1e999", "-.e1"}) {
    SCOPED_TRACE(text);
    BasicTypeEx<double> holder(4.5);
    holder.SetString(text, false);
    EXPECT_EQ(holder.GetDouble(), 4.5);
  }
  BasicTypeEx<double> holder(4.5);
  holder.SetString(nullptr, false);
  EXPECT_EQ(holder.GetDouble(), 4.5);
}

// One holder serves all rows, so their order matters: the text "x" holds no number and leaves the
// step of the row before it, shown as 0.123457. Unlike SetString, SetStep skips leading blanks.
TEST(XsdNumberHolder, StepIsWrittenInGeneralFormatWithSixDigits) {
  BasicTypeEx<double> holder(0);
  EXPECT_EQ(holder.GetStep(), "1");
  const struct {
    const char* set;
    const char* shown;
  } cases[] = {
      {"0.01", "0.01"}, {"  0.5", "0.5"}, {"1e-05", "1e-05"}, {"0.0001", "0.0001"}, {"123456", "123456"},
      {"1234567", "1.23457e+06"}, {"15000000", "1.5e+07"}, {"2.5", "2.5"}, {"-0.125", "-0.125"},
      {"0.1234567", "0.123457"}, {"x", "0.123457"},
  };
  for (const auto& c : cases) {
    holder.SetStep(c.set);
    EXPECT_EQ(holder.GetStep(), c.shown) << c.set;
  }
}

TEST(XsdNumberHolder, ComparesItsValueExactly) {
  BasicTypeEx<double> holder(1.5);
  EXPECT_TRUE(holder < 1.6);
  EXPECT_FALSE(holder < 1.5);
  EXPECT_TRUE(holder > 1.4);
  EXPECT_FALSE(holder > 1.5);
  EXPECT_TRUE(holder == 1.5);
  EXPECT_FALSE(holder == 1.5000001);
}

// A leading blank ends the text at once, so " 12" gives an empty value and not 12. Null also
// empties the holder, where the number holder would keep its value.
TEST(XsdTextHolder, NonVerbatimTakesTheTextUpToItsFirstBlank) {
  const struct {
    const char* text;
    const char* value;
  } cases[] = {
      {"12 34", "12"}, {"", ""}, {" 12", ""}, {"a\tb", "a"}, {"slovo\nsloupec", "slovo"},
      // Bytes above 127 (Czech letters, the no-break space) are no blanks.
      {"\xE8\xED\xA0sla x", "\xE8\xED\xA0sla"},
  };
  for (const auto& c : cases) {
    BasicTypeEx<std::string> holder("old");
    holder.SetString(c.text, false);
    EXPECT_EQ(holder.GetString(), c.value) << c.text;
  }
  BasicTypeEx<std::string> holder("old");
  holder.SetString(nullptr, false);
  EXPECT_EQ(holder.GetString(), "");
}

TEST(XsdTextHolder, VerbatimKeepsTheWholeText) {
  BasicTypeEx<std::string> holder("old");
  holder.SetString(" a b ", true);
  EXPECT_EQ(holder.GetString(), " a b ");
  const std::string long_text(100000, 'x');
  holder.SetString(long_text.c_str(), true);
  EXPECT_EQ(holder.GetString(), long_text);
}

// Leading blanks are skipped and the text ends at the next one. A text of blanks alone has no
// word, so the earlier step stays.
TEST(XsdTextHolder, StepIsTheFirstWordOfTheText) {
  BasicTypeEx<std::string> holder("x");
  EXPECT_EQ(holder.GetStep(), "1");
  holder.SetStep("  0.01 rest");
  EXPECT_EQ(holder.GetStep(), "0.01");
  holder.SetStep("   ");
  EXPECT_EQ(holder.GetStep(), "0.01");
  holder.SetPrecision(3);
  EXPECT_EQ(holder.GetPrecision(), 3);
}

// The comparisons hold for any argument tried, even though "abc" denotes no number. GetDouble is
// stricter than the number holder: apart from blanks around it the whole text must be a number, so
// "12abc" gives NaN instead of 12.
TEST(XsdTextHolder, ComparisonsAnswerTrueAndTheNumberIsTheOneItsTextDenotes) {
  BasicTypeEx<std::string> holder("abc");
  for (double argument : {-1.0, 0.0, 1e300}) {
    EXPECT_TRUE(holder < argument);
    EXPECT_TRUE(holder > argument);
    EXPECT_TRUE(holder == argument);
  }
  EXPECT_TRUE(std::isnan(holder.GetDouble()));
  const struct {
    const char* text;
    double number;
  } numbers[] = {{"12.5", 12.5}, {" -3 ", -3}, {"1e3", 1000}};
  for (const auto& n : numbers) EXPECT_EQ(BasicTypeEx<std::string>(n.text).GetDouble(), n.number) << n.text;
  for (const char* text : {"", "12,5", "12abc", "1e999", "nan"})
    EXPECT_TRUE(std::isnan(BasicTypeEx<std::string>(text).GetDouble())) << text;
}
