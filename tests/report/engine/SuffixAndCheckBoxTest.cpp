/*
 * Checks two small steps of formatting a field: picking the word form that goes with a number, and
 * deciding whether a box is checked. Both start from an untyped pointer and a type code, which
 * SuffixNumber turns into a signed count and CheckValue into an unsigned number. SuffixText and
 * IsChecked then decide from that number alone. A null pointer or an unsupported type gives 0
 * instead of an error.
 */
#include "report/engine/format/CheckBox.h"
#include "report/engine/format/FieldFlags.h"
#include "report/engine/format/Suffix.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// Leaving out the third form passes null, and the second form then serves the other numbers too: 5
// gives "roky" instead of "let".
std::string Declined(std::int64_t number, bool withMany = true) {
  return SuffixText(number, "rok", "roky", withMany ? "let" : nullptr);
}

TEST(Suffix, ChoosesTheCzechFormByTheNumber) {
  const struct {
    std::int64_t number;
    const char* expected;
    const char* withoutMany;
  } cases[] = {{1, "rok", "rok"},   {2, "roky", "roky"}, {4, "roky", "roky"}, {0, "let", "roky"},
               {5, "let", "roky"},  {7, "let", "roky"},  {-1, "let", "roky"}, {-3, "let", "roky"},
               {1000000, "let", "roky"}};
  // Only 1 and 2 to 4 take the first two forms. Negative numbers take the third, so -1 gives
  // "let", not "rok".
  for (const auto& c : cases) {
    EXPECT_EQ(Declined(c.number), c.expected) << c.number;
    EXPECT_EQ(Declined(c.number, false), c.withoutMany) << c.number;
  }
}

TEST(Suffix, NumbersOfEveryTypeDeclineAsWholeCounts) {
  const std::uint8_t u8 = 3;
  const std::uint16_t u16 = 1;
  const std::uint32_t u32 = 2;
  // This does not fit the signed result and is capped at its maximum instead of wrapping to -1.
  const std::uint64_t u64 = std::numeric_limits<std::uint64_t>::max();
  const std::int8_t i8 = -4;
  const std::int16_t i16 = -1;
  const std::int32_t i32 = std::numeric_limits<std::int32_t>::min();
  // Negative integers lose their sign, so -4 counts as 4. The smallest 64-bit value has no
  // positive counterpart and gives the maximum.
  const std::int64_t i64 = std::numeric_limits<std::int64_t>::min();
  // Doubles keep their sign and are rounded down: 4.9 gives 4 and -1.5 gives -2. Not-a-number
  // gives 0, and 1e300 is capped.
  const double d[] = {4.9, -1.5, std::nan(""), 1e300};
  // The result 1.9 is cut to 1, while the expression that cannot be evaluated gives 0.
  TKXExpression expression("1.7+0.2");
  TKXExpression broken("x");
  // For expressions and lists the value is the address of a pointer to the object, hence these
  // slots. A slot holding null counts as an empty list.
  TKXExpression* expressionSlot = &expression;
  TKXExpression* brokenSlot = &broken;
  TKXList list;
  list.Insert(new TKXDataClassObject());
  list.Insert(new TKXDataClassObject());
  TKXList* listSlot = &list;
  TKXList* noList = nullptr;
  const struct {
    const void* value;
    std::uint8_t type;
    std::int64_t expected;
  } cases[] = {{&u8, dtByte, 3},
               {&u16, dtWord, 1},
               {&u32, dtDword, 2},
               {&u64, dtQword, std::numeric_limits<std::int64_t>::max()},
               {&i8, dtInt8, 4},
               {&i16, dtInt16, 1},
               {&i32, dtInt32, 2147483648LL},
               {&i64, dtInt64, std::numeric_limits<std::int64_t>::max()},
               {&d[0], dtDouble, 4},
               {&d[1], dtDouble, -2},
               {&d[2], dtDouble, 0},
               {&d[3], dtDouble, std::numeric_limits<std::int64_t>::max()},
               {&expressionSlot, dtExpression, 1},
               {&brokenSlot, dtExpression, 0},
               {&listSlot, dtList, 2},
               {&listSlot, dtBundle, 2},
               {&noList, dtList, 0},
               {&u8, dtBool, 0},
               {&u8, dtString, 0},
               {nullptr, dtDword, 0}};
  for (const auto& c : cases) EXPECT_EQ(SuffixNumber(c.value, c.type), c.expected) << "type " << int(c.type);
}

TEST(CheckBox, ReadsOnlyFlagsAndUnsignedNumbers) {
  const std::uint8_t byte = 200;
  const bool flag = true;
  const std::uint16_t word = 0x8001;
  const std::uint32_t dword = 0x80000000u;
  // A double is not read, so even 5 gives 0 here.
  const double number = 5;
  EXPECT_EQ(CheckValue(&flag, dtBool), 1u);
  EXPECT_EQ(CheckValue(&byte, dtByte), 200u);
  EXPECT_EQ(CheckValue(&word, dtWord), 0x8001u);
  EXPECT_EQ(CheckValue(&dword, dtDword), 0x80000000u);
  EXPECT_EQ(CheckValue(&number, dtDouble), 0u);
  EXPECT_EQ(CheckValue(nullptr, dtDword), 0u);
}

TEST(CheckBox, CheckedByTheCommandsTest) {
  const struct {
    std::uint32_t flags;
    // For the bit tests this is a bit index from 0 to 31: index 2 tests the value 4. An index
    // outside that range counts as a clear bit, so cfBitSet fails for 32 even with all bits set,
    // and cfBitClear holds for 40. Shifting a 32-bit value that far would be undefined, so the
    // range must be checked first.
    std::int32_t number;
    std::uint32_t value;
    bool checked;
  } cases[] = {{cfNotZero, -1, 1, true},       {cfNotZero, -1, 0, false},     {cfEquals, 3, 3, true},
               {cfEquals, 3, 4, false},        {cfEquals, 0, 0, true},        {cfBitSet, 2, 4, true},
               {cfBitClear, 2, 4, false},      {cfBitSet, 0, 4, false},       {cfBitClear, 0, 4, true},
               {cfBitSet, 31, 0x80000000u, true}, {cfBitSet, 32, 0xFFFFFFFFu, false}, {cfBitClear, 40, 0xFFFFFFFFu, true},
               {cfBitSet, -1, 0xFFFFFFFFu, false}, {0, 0, 1, false},           {5, 1, 1, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(IsChecked(c.flags, c.number, c.value), c.checked)
        << "flags " << c.flags << " number " << c.number << " value " << c.value;
  }
  EXPECT_EQ(kCheckedBox, '\xFD');
  EXPECT_EQ(kEmptyBox, '\xA8');
}

}  // namespace
