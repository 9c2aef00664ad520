/*
 * Runs single facets and short chains over text and number holders and checks four results: the
 * answer, the value left in the holder, the logged message and the terminate flag. Most tables go
 * through Evaluated, which resets the static log first, so a row sees just its own message. The
 * fixture resets the log around each test too, because the log outlives any one test. Facets may
 * rewrite the holder in place, so a holder is built anew for each evaluation.
 */
#include "core/export/xsd/BasicType.h"
#include "core/export/xsd/Log.h"
#include "core/export/xsd/Prototypes.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace XSD;

namespace {

using TextHolder = BasicTypeEx<std::string>;
using NumberHolder = BasicTypeEx<double>;

// The precision decides how the value is written, and bounds are tested on that written form, so
// it has to be set before a facet runs: 0.3 at precision 0 is written "0".
NumberHolder NumberAt(double value, int precision) {
  NumberHolder holder(value);
  holder.SetPrecision(precision);
  return holder;
}

// One evaluation of a fresh chain on a fresh log: what it answered, left and logged.
struct Outcome {
  // Can be false although the facet repaired the value: maxLen(5) leaves "abcde" of "abcdefg" and
  // still answers false.
  bool passed;
  std::string value;
  std::string logged;
  bool terminate;
};

// Reads the holder after the evaluation, since the facet may have changed it. The message is
// copied into the Outcome, so a later ReInit does not alter a result already taken.
Outcome Evaluated(const Restriction& chain, BasicType& holder) {
  Log::ReInit();
  const bool passed = chain.Evaluate(holder);
  return {passed, holder.GetString(), Log::GetMessage(), Log::IsTerminate()};
}

}  // namespace

// Tests that call Evaluate directly, without Evaluated, rely on this reset for an empty log and a
// false terminate flag.
class XsdFacet : public testing::Test {
 protected:
  void SetUp() override { Log::ReInit(); }
  void TearDown() override { Log::ReInit(); }

  static std::string Logged() { return Log::GetMessage(); }
};

// The length facets differ in how they treat a mismatch. maxLen cuts the text, fails and logs, but
// leaves terminate false; maxTextLen cuts silently and passes; minLen and length cannot repair the
// text, so they leave it as it is and set terminate.
TEST_F(XsdFacet, LengthFacets) {
  struct Case {
    // A prototype call returns a link registered in Restriction::garbage, not a temporary, so a
    // row may keep a reference to it.
    const Restriction& facet;
    const char* text;
    Outcome expected;
  };
  // Limits are inclusive: five characters pass maxLen(5). A negative limit cuts to nothing, while
  // the message still quotes -1.
  const Case cases[] = {
      {maxLen(5), "abcdefg",
       {false, "abcde", "Řetězec musí být pro odeslání zarovnán na délku 5 znaků.Zarovnaný řetězec=\"abcde\""_cp, false}},
      {maxLen(5), "abcde", {true, "abcde", "", false}},
      {maxLen(0), "a", {false, "", "Řetězec musí být pro odeslání zarovnán na délku 0 znaků.Zarovnaný řetězec=\"\""_cp, false}},
      {maxTextLen(5), "abcdefg", {true, "abcde", "", false}},
      {maxTextLen(5), "abc", {true, "abc", "", false}},
      {minLen(3), "ab", {false, "ab", "Řetězec musí mít minimální délku 3 znaků. Hodnota=\"ab\""_cp, true}},
      {minLen(3), "abc", {true, "abc", "", false}},
      {length(1), "AN", {false, "AN", "Řetězec musí mít délku 1 znaků. Hodnota=AN"_cp, true}},
      {length(1), "", {false, "", "Řetězec musí mít délku 1 znaků. Hodnota="_cp, true}},
      {length(1), "A", {true, "A", "", false}},
      // Lengths count code page 1250 bytes: "čé" is two.
      {maxLen(1), "čé"_cp, {false, "č"_cp, "Řetězec musí být pro odeslání zarovnán na délku 1 znaků.Zarovnaný řetězec=\"č\""_cp, false}},
      {maxLen(-1), "ab", {false, "", "Řetězec musí být pro odeslání zarovnán na délku -1 znaků.Zarovnaný řetězec=\"\""_cp, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TextHolder holder(c.text);
    const Outcome got = Evaluated(c.facet, holder);
    EXPECT_EQ(got.passed, c.expected.passed);
    EXPECT_EQ(got.value, c.expected.value);
    EXPECT_EQ(got.logged, c.expected.logged);
    EXPECT_EQ(got.terminate, c.expected.terminate);
  }
}

// The value is rounded to its precision before it meets the bound. At precision 0, 5.3 counts as 5
// and fails minExcl(5), while 5.6 counts as 6 and passes.
TEST_F(XsdFacet, BoundsCompareTheValueAsItIsWritten) {
  struct Case {
    const Restriction& facet;
    double value;
    int precision;
    Outcome expected;
  };
  // An inclusive bound corrects to the bound itself, an exclusive one to the bound moved by a
  // step, which is 1 when none is set: minExcl(5) gives 6, and maxExcl(100) at two decimals gives
  // 99.00, not 99.99. Corrections to a lower bound leave terminate false, those to an upper bound
  // set it.
  const Case cases[] = {
      {minIncl(1), 0.3, 2,
       {false, "1.00", "Hodnota musí být pro odeslání upravena minimálně na 1.00. Hodnota=0.30"_cp, false}},
      // Written "1", which meets the bound; 0.3 is written "0", which does not.
      {minIncl(1), 0.5, 0, {true, "1", "", false}},
      {minIncl(1), 0.3, 0, {false, "1", "Hodnota musí být pro odeslání upravena minimálně na 1. Hodnota=0"_cp, false}},
      {minExcl(5), 5, 0, {false, "6", "Hodnota musí být pro odeslání upravena minimálně na 6. Hodnota=5"_cp, false}},
      {minExcl(5), 5.6, 0, {true, "6", "", false}},
      {minExcl(5), 5.3, 0, {false, "6", "Hodnota musí být pro odeslání upravena minimálně na 6. Hodnota=5"_cp, false}},
      // Written 99.99, below the bound, though less than a hundredth from it.
      {maxExcl(100), 99.994, 2, {true, "99.99", "", false}},
      // The double nearest 99.995 lies above it and is written 100.00.
      {maxExcl(100), 99.995, 2,
       {false, "99.00", "Hodnota musí být pro odeslání upravena maximálně na 99.00. Hodnota=100.00"_cp, true}},
      {maxIncl(100), 100.4, 0, {true, "100", "", false}},
      {maxIncl(100), 100.6, 0,
       {false, "100", "Hodnota musí být pro odeslání upravena maximálně na 100. Hodnota=101"_cp, true}},
      {maxIncl(2147483647), 3e9, 0,
       {false, "2147483647", "Hodnota musí být pro odeslání upravena maximálně na 2147483647. Hodnota=3000000000"_cp,
        true}},
      {minIncl(-2.5), -3, 1,
       {false, "-2.5", "Hodnota musí být pro odeslání upravena minimálně na -2.5. Hodnota=-3.0"_cp, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " at " << c.precision);
    NumberHolder holder = NumberAt(c.value, c.precision);
    const Outcome got = Evaluated(c.facet, holder);
    EXPECT_EQ(got.passed, c.expected.passed);
    EXPECT_EQ(got.value, c.expected.value);
    EXPECT_EQ(got.logged, c.expected.logged);
    EXPECT_EQ(got.terminate, c.expected.terminate);
  }
}

// A bound written with six significant digits would become 2.14748e+09 and no longer equal
// 2147483647. Number and text holders are both tried, because the correction is stored in either
// kind.
TEST_F(XsdFacet, BoundCorrectionsKeepEveryDigitOfTheBound) {
  NumberHolder number(5e18);
  EXPECT_FALSE(maxIncl(2147483647).Evaluate(number));
  EXPECT_EQ(number.GetDouble(), 2147483647.0);
  TextHolder text("99999999999");
  EXPECT_FALSE(maxIncl(2147483647).Evaluate(text));
  EXPECT_EQ(text.GetString(), "2147483647");
  // pPosLong is a lower bound of 1 followed by an upper bound of 2^63, so 1e30 passes the first
  // link and is cut by the second. The largest 64-bit integer has no exact double; the nearest one
  // is 9223372036854775808.
  NumberHolder huge(1e30);
  EXPECT_FALSE(pPosLong->Evaluate(huge));
  EXPECT_EQ(huge.GetDouble(), 9223372036854775808.0);
}

// The result is 1 when the bound lies above the rounded value, 0 when they are equal and -1 when
// it lies below. With bound 1 and precision 0, 0.5 rounds up to 1 and gives 0, 0.49 rounds to 0
// and gives 1, and 1.5 rounds to 2 and gives -1.
TEST_F(XsdFacet, CompareWithPrecisionRoundsTheValueOnly) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A NaN on either side compares as equal, and an infinite value stays above the bound.
  const struct {
    double bound, value;
    int precision, expected;
  } cases[] = {
      {1, 0.5, 0, 0},  {1, 0.49, 0, 1}, {1, 1.5, 0, -1}, {100, 99.994, 2, 1}, {100, 99.995, 2, 0},
      {0.005, 0.004, 3, 1}, {nan, 1, 2, 0}, {1, nan, 2, 0}, {1, std::numeric_limits<double>::infinity(), 0, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CompareWithPrecision(c.bound, c.value, c.precision), c.expected)
        << c.bound << " " << c.value << " " << c.precision;
}

// On a number the facet sets the precision, and the step if there is none, and passes. On a text
// it works on the digits, padding or cutting them.
TEST_F(XsdFacet, FractionDigitsFixDecimalsAndStep) {
  NumberHolder fresh(12.5);
  EXPECT_TRUE(fracDigits(5).Evaluate(fresh));
  EXPECT_EQ(fresh.GetStep(), "1e-05");
  EXPECT_EQ(fresh.GetString(), "12.50000");
  EXPECT_TRUE(Log::IsEmpty());

  // A step set before is kept.
  NumberHolder stepped(1);
  stepped.SetStep("0.5");
  fracDigits(2).Evaluate(stepped);
  EXPECT_EQ(stepped.GetStep(), "0.5");

  // Placed before an exclusive bound, it sets the bound's step.
  NumberHolder zero(0);
  // The order matters: fracDigits runs first and leaves a step of 0.01, so the bound corrects 0 to
  // 0 + 0.01. In the other order the bound would run before that step exists.
  EXPECT_FALSE((fracDigits(2) | minExcl(0)).Evaluate(zero));
  EXPECT_EQ(zero.GetString(), "0.01");
  EXPECT_EQ(zero.GetPrecision(), 2);

  // Missing decimals are filled with zeros and pass. Surplus ones are cut, not rounded, and fail:
  // 12.345 becomes 12.34, not 12.35.
  const struct {
    const char* text;
    bool passes;
    const char* value;
  } texts[] = {{"12", true, "12.00"}, {"12.5", true, "12.50"}, {"12.34", true, "12.34"}, {"12.345", false, "12.34"}};
  for (const auto& t : texts) {
    TextHolder holder(t.text);
    const Outcome got = Evaluated(fracDigits(2), holder);
    EXPECT_EQ(got.passed, t.passes) << t.text;
    EXPECT_EQ(got.value, t.value) << t.text;
    EXPECT_FALSE(got.terminate);
  }
  TextHolder cut("12.345");
  EXPECT_EQ(Evaluated(fracDigits(2), cut).logged,
            "Hodnota musí být pro odeslání upravena na hodnotu s platným počtem 2 desetinných míst:12.34.Hodnota = 12.345"_cp);

  // Counts the characters after the first point: "1.2.3" gives 3 for "2.3". A point with nothing
  // behind it gives 0, and -1 is kept for a text without a point.
  EXPECT_EQ(fracDigits.ExtractFractionDigits("12.345"), 3);
  EXPECT_EQ(fracDigits.ExtractFractionDigits("12."), 0);
  EXPECT_EQ(fracDigits.ExtractFractionDigits("1.2.3"), 3);
  EXPECT_EQ(fracDigits.ExtractFractionDigits("12"), -1);
}

// Leading zeros are removed from a text holder even when the facet passes: "00123" is left as
// "123" and "000" as an empty text. The point is not counted, so "12.5" has three digits. A
// leading minus stops the removal and takes a place of its own, so "-0.5" stays whole and "-12.5"
// exceeds three.
TEST_F(XsdFacet, TotalDigitsCountFromTheFirstDigitThatIsNotZero) {
  const struct {
    const char* text;
    bool passes;
    const char* value;
  } cases[] = {
      {"00123", true, "123"}, {"0.05", true, ".05"}, {"-0.5", true, "-0.5"}, {"000", true, ""},
      {"1234", false, "1234"}, {"-12.5", false, "-12.5"}, {"12.5", true, "12.5"},
  };
  for (const auto& c : cases) {
    TextHolder holder(c.text);
    const Outcome got = Evaluated(totalDgts(3), holder);
    EXPECT_EQ(got.passed, c.passes) << c.text;
    EXPECT_EQ(got.value, c.value) << c.text;
    // Too many digits cannot be corrected, so each failure here also sets terminate.
    EXPECT_EQ(got.terminate, !c.passes) << c.text;
  }
  // Without its leading zeros the text is 12.50, four digits against a limit of three. The message
  // still quotes the text as it was given.
  TextHolder padded("0012.50");
  const Outcome got = Evaluated(totalDgts(3), padded);
  EXPECT_FALSE(got.passed);
  EXPECT_EQ(got.logged, "Hodnota neobsahuje platný počet číslic:3. Hodnota=0012.50"_cp);
  EXPECT_TRUE(got.terminate);

  // Zeros ending the decimals count: 12.50 has four digits.
  NumberHolder number = NumberAt(12.5, 2);
  EXPECT_FALSE(totalDgts(3).Evaluate(number));
  // A zero loses its single digit to the removal of leading zeros, yet the number in the holder
  // has to stay 0.
  NumberHolder zero = NumberAt(0, 0);
  EXPECT_TRUE(totalDgts(1).Evaluate(zero));
  EXPECT_EQ(zero.GetDouble(), 0);
}

// Matching is case sensitive. In the message a comma follows each item, the last one included.
TEST_F(XsdFacet, EnumerationMatchesWholeItemsExactly) {
  const Restriction& states = tEnum("ZHODNOCENO|NEZHODNOCENO|NENI_RELEVANTNI");
  TextHolder lower("zhodnoceno");
  const Outcome failed = Evaluated(states, lower);
  EXPECT_FALSE(failed.passed);
  EXPECT_EQ(failed.logged, "Povolený obsah: ZHODNOCENO,NEZHODNOCENO,NENI_RELEVANTNI,\n.Hodnota=zhodnoceno"_cp);
  EXPECT_TRUE(failed.terminate);
  EXPECT_EQ(failed.value, "zhodnoceno");

  // An empty value matches an empty item just where a bar follows that item: "A||B" and "|A"
  // contain one, "A|" and "" do not. "A|B" fails as a value, since the bar separates items and
  // belongs to none.
  const struct {
    const char* items;
    const char* value;
    bool passes;
  } cases[] = {
      {"A|B|C", "B", true}, {"A|B|C", "C", true}, {"A|B|C", "A|B", false}, {"A|B|C", "", false},
      {"", "", false},      {"A||B", "", true},   {"A|", "", false},       {"|A", "", true},
      {"AB", "A", false},
  };
  for (const auto& c : cases) {
    TextHolder holder(c.value);
    EXPECT_EQ(Evaluated(tEnum(c.items), holder).passed, c.passes) << c.items << " / " << c.value;
  }
  TextHolder empty("");
  EXPECT_EQ(Evaluated(tEnum(""), empty).logged, "Povolený obsah: \n.Hodnota="_cp);
}

TEST_F(XsdFacet, PatternMustMatchTheWholeText) {
  // The expression has no anchors, so the facet itself has to demand a match up to the end; a
  // search would accept the first ten characters of the longer text.
  const Restriction& number = tPattern(R"(\d{1,3}/\d{2}/\d{1,4})");
  TextHolder good("12/34/5678");
  EXPECT_TRUE(Evaluated(number, good).passed);
  TextHolder longer("12/34/5678x");
  const Outcome failed = Evaluated(number, longer);
  EXPECT_FALSE(failed.passed);
  EXPECT_EQ(failed.logged, "Hodnota nevyhovuje požadovanému vzoru. Hodnota=12/34/5678x"_cp);
  EXPECT_TRUE(failed.terminate);
  EXPECT_EQ(failed.value, "12/34/5678x");

  // Comment groups repeated zero times match nothing.
  TextHolder area("600011");
  EXPECT_TRUE(Evaluated(tPattern("^(# rozsahy 6---1, 9---1){0}[69][0-9]{5}$"), area).passed);
  // A zero byte cannot hide a tail from the matcher.
  TextHolder hidden(std::string("123\0abc", 7));
  EXPECT_FALSE(Evaluated(tPattern("\\d+"), hidden).passed);
  // An expression that does not compile fails for the value instead of throwing.
  TextHolder anything("x");
  EXPECT_FALSE(Evaluated(tPattern("(unclosed"), anything).passed);
}

// The pattern sees the text maxLen has left, "12345", and accepts it, so it logs nothing. One
// failed link is enough for the chain to answer false.
TEST_F(XsdFacet, TruncatedTextThenPatternLogsOnlyTheCut) {
  TextHolder holder("1234567");
  const Outcome got = Evaluated(maxLen(5) | tPattern(R"(\d{1,5})"), holder);
  EXPECT_FALSE(got.passed);
  EXPECT_EQ(got.value, "12345");
  EXPECT_EQ(got.logged, "Řetězec musí být pro odeslání zarovnán na délku 5 znaků.Zarovnaný řetězec=\"12345\""_cp);
  EXPECT_FALSE(got.terminate);
}
