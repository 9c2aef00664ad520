/*
 * Checks how number texts and expressions are rewritten with the report's separators and operator
 * signs. Each call changes the given text in place. The table cases run through a reporter with
 * its initial symbols. The later tests use a symbols object directly, or change the one GetSymbols
 * returns by reference, so the reporter's next call sees the new signs.
 */
#include "report/engine/format/ReportSymbols.h"

#include "report/engine/format/FieldFlags.h"
#include "report/engine/reporter/KXReporter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct NormalizeCase {
  const char* text;
  bool noGrouping;
  const char* expected;
};

class NumberNormalisation : public testing::TestWithParam<NormalizeCase> {};

TEST_P(NumberNormalisation, SetsTheDecimalSeparatorAndGroupsTheIntegerDigits) {
  const NormalizeCase& c = GetParam();
  TKXReporter reporter;
  TKXString text(c.text);
  reporter._NormalizeNumber(text, c.noGrouping);
  EXPECT_EQ(std::string(text.c_str()), c.expected) << c.text;
}

// Digits are grouped from the right, with a leading sign kept apart: "-123456" gives "-123 456".
// Only the first point becomes the decimal separator, so "12.345.678" gives "12,345.678".
INSTANTIATE_TEST_SUITE_P(
    Texts, NumberNormalisation,
    testing::Values(NormalizeCase{"1234567.891", false, "1 234 567,891"}, NormalizeCase{"-123456", false, "-123 456"},
                    NormalizeCase{"+1234", false, "+1 234"}, NormalizeCase{"123", false, "123"},
                    NormalizeCase{"1234,-", false, "1 234,-"}, NormalizeCase{"1234.5678", false, "1 234,5678"},
                    NormalizeCase{"12.345.678", false, "12,345.678"}, NormalizeCase{"1234567.891", true, "1234567,891"},
                    NormalizeCase{"0001234", false, "0 001 234"}, NormalizeCase{"", false, ""},
                    NormalizeCase{"abc", false, "abc"}));

TEST(ReportSymbols, DefaultsAndZeroSeparatorGroupNothing) {
  TReportSymbols symbols;
  EXPECT_EQ(symbols.multiplySign, '*');
  EXPECT_EQ(symbols.divideSign, '/');
  EXPECT_EQ(symbols.decimalSeparator, ',');
  EXPECT_EQ(symbols.thousandsSeparator, ' ');
  EXPECT_TRUE(symbols.currency.IsEmpty());
  // A zero separator stops the grouping even though noGrouping is false; the point still becomes a
  // comma.
  symbols.thousandsSeparator = 0;
  TKXString text("1234567.5");
  symbols.NormalizeNumber(text, false);
  EXPECT_EQ(text, "1234567,5");
}

TEST(ReportSymbols, ExpressionsAndSymbolCommandsUseTheConfiguredSigns) {
  TKXReporter reporter;
  TReportSymbols& symbols = reporter.GetSymbols();
  symbols.multiplySign = 'x';
  symbols.divideSign = ':';
  symbols.decimalSeparator = '.';
  // Comma and point both count as decimal separators on input, so 2,5 and 3.1 both get the
  // configured point.
  TKXString text("(2,5*3.1)/4 + 1");
  reporter._NormalizeExpression(text);
  EXPECT_EQ(text, "(2.5x3.1):4 + 1");
  EXPECT_EQ(symbols.SymbolChar(sfMultiply), 'x');
  EXPECT_EQ(symbols.SymbolChar(sfDivide), ':');
  EXPECT_EQ(symbols.SymbolChar(sfDecimal), '.');
  // Codes 0 and 4 name no symbol and give a zero character.
  EXPECT_EQ(symbols.SymbolChar(0), 0);
  EXPECT_EQ(symbols.SymbolChar(4), 0);
}

}  // namespace
