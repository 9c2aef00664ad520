/*
 * Checks how a calculator result is written into an item of a data record, where the item's type
 * decides what is stored. Whole-number items take the value cut to their range, a floating-point
 * item takes it as it is, a text item takes the typed line, and other types refuse it. Expressions
 * go in by a separate call that takes the formula text. The record belongs to a small class
 * declared for these tests, which must exist before a record is made.
 */
#include "program/calculator/CalcTransfer.h"

#include "core/data/KXDataClassObject.h"
#include "core/numbers/KXExpression.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// One item for each type under test, its name serving as the path. The entry without a name ends
// the list, so new items go before it.
DataItem targetItems[] = {
    {"Byte", dtByte, nullptr, 0, 0, 1, nullptr},
    {"Word", dtWord, nullptr, 0, 0, 1, nullptr},
    {"Dword", dtDword, nullptr, 0, 0, 1, nullptr},
    {"Double", dtDouble, nullptr, 0, 0, 1, nullptr},
    {"String", dtString, nullptr, 0, 0, 1, nullptr},
    {"Expression", dtExpression, nullptr, 0, 0, 1, nullptr},
    {"Bool", dtBool, nullptr, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};

TKXDataClass targetClass;

class CalcTransferTest : public testing::Test {
 protected:
  // Runs once before the first fixture is built, so the class is declared when the record member
  // is constructed from it.
  static void SetUpTestSuite() { DeclareStandIn(targetClass, "DC_CALC_TARGET", targetItems); }

  TKXDataClassObject record{&targetClass};
};

TEST_F(CalcTransferTest, WholeNumberItemsTakeTheValueTruncatedWithinTheirRange) {
  const struct {
    const char* path;
    long double value;
    std::uint32_t stored;
  } cases[] = {
      {"Byte", 7.9L, 7},        {"Byte", 255.99L, 255}, {"Byte", 300, 255},      {"Byte", -3.5L, 0},
      {"Word", 65535.5L, 65535}, {"Word", 70000, 65535}, {"Word", 12.2L, 12},    {"Dword", 4e9L, 4000000000u},
      {"Dword", 5e9L, 4294967295u}, {"Dword", -0.5L, 0},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(StoreCalcValue(record, c.path, c.value, "line")) << c.path;
    // The first letter of the path picks the getter that matches the item's type.
    const std::uint32_t stored = c.path[0] == 'B'   ? record.GetByte(c.path)
                                 : c.path[0] == 'W' ? record.GetWord(c.path)
                                                    : record.GetDword(c.path);
    EXPECT_EQ(stored, c.stored) << c.path << " " << double(c.value);
  }
}

TEST_F(CalcTransferTest, OtherItemsTakeTheValueOrTheLineOrNothing) {
  EXPECT_TRUE(StoreCalcValue(record, "Double", 7.9L, "7,9"));
  EXPECT_DOUBLE_EQ(record.GetDouble("Double"), 7.9);

  EXPECT_TRUE(StoreCalcValue(record, "String", 5, "2+3"));
  EXPECT_EQ(AnsiString(record.GetString("String").c_str()), "2+3");

  // Set to true beforehand, so that a store of 0 that was wrongly carried out would show.
  record.SetBool("Bool", true);
  EXPECT_FALSE(StoreCalcValue(record, "Bool", 0, "0"));
  EXPECT_TRUE(record.GetBool("Bool"));
  EXPECT_FALSE(StoreCalcValue(record, "Expression", 1, "1"));
  EXPECT_FALSE(StoreCalcValue(record, "Missing", 1, "1"));
}

TEST_F(CalcTransferTest, AnExpressionItemTakesTheTextWithoutAttachedData) {
  TKXExpression previous("1+1");
  const char block[] = {1, 2, 3};
  // Gives the old expression attached bytes, which must be gone once the new text is stored.
  previous.SetBlock(block, 3);
  record.SetExpression("Expression", previous);

  StoreCalcExpression(record, "Expression", "1.00*2.00*3.00 + 0.50*2.00*2.00");
  const TKXExpression& stored = record.GetExpression("Expression");
  EXPECT_EQ(AnsiString(stored.c_str()), "1.00*2.00*3.00 + 0.50*2.00*2.00");
  EXPECT_EQ(stored.BlockSize(), 0u);
  // 1 * 2 * 3 + 0.5 * 2 * 2 = 6 + 2 = 8, so the stored text can also be computed.
  EXPECT_DOUBLE_EQ(double(stored.Evaluate()), 8);
}

}  // namespace
