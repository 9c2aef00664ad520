/*
 * Checks the conditions that report templates ask about a field, one table of cases for each
 * condition. A case holds a setup closure that writes a value into a fresh record; the single test
 * body puts that record on a data stack and calls the condition with the field name and argument.
 * The closures run only inside the body, after the fixture has declared the record's class, so the
 * tables themselves touch no record.
 */
#include "report/functions/GenericConditions.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "platform/wp/RtfStorage.h"
#include "report/engine/stack/DataStack.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using kxrows::EndOfTable;
using kxrows::Saved;

// Stays empty until the fixture declares it. It is defined before the field table because the list
// field L refers to it: the elements of L are records of this same class.
TKXDataClass conditionRecordClass;
// One field for each data type the cases use, named by a short key that the setups and cases
// repeat. The last entry ends the table, so new fields go before it.
DataItem conditionRecordItems[] = {
    Saved("B", dtBool),     Saved("U8", dtByte),        Saved("U16", dtWord),     Saved("U32", dtDword),
    Saved("I8", dtInt8),    Saved("I16", dtInt16),      Saved("I32", dtInt32),    Saved("Q", dtQword),
    Saved("D", dtDouble),   Saved("S", dtString),       Saved("R", dtRichText),   Saved("E", dtExpression),
    Saved("L", dtList, &conditionRecordClass),         EndOfTable(),
};

using Condition = bool (*)(const char*, TDataStack&, const char*);
using Setup = std::function<void(TKXDataObject&)>;

// The text in what is printed when the expectation fails. The argument is null where the case
// passes none, and the field Neni is not in the table, which makes it the missing field.
struct ConditionCase {
  const char* what;
  Condition condition;
  Setup setup;
  const char* field;
  const char* argument;
  bool expected;
};

// Leaves the record as constructed, which serves both the missing field and the fields that start
// out empty, such as R and L.
Setup Nothing() {
  return [](TKXDataObject&) {};
}
// T is deduced from the setter and from the value, and both must agree exactly. That is why the
// cases write std::uint8_t(0xFF): a plain int would not compile with the Byte setter.
template <class T>
Setup Value(void (TKXDataObject::*setter)(const char*, T, std::uint16_t), const char* item, T value) {
  // The closure copies the item pointer, not the characters, so the name must outlive it, as
  // string literals do.
  return [=](TKXDataObject& record) { (record.*setter)(item, value, TKXDataObject::kNoIndex); };
}
Setup Text(const char* value) {
  return [=](TKXDataObject& record) { record.SetString("S", value); };
}
Setup Formula(const char* text) {
  return [=](TKXDataObject& record) { record.SetExpression("E", TKXExpression(text)); };
}
// Writes the source straight into the rich text's storage, so a case can also hand over damaged
// text.
Setup Rich(const char* rtf) {
  return [=](TKXDataObject& record) { record.GetRichText("R")->GetRtfText()->SetRtf(rtf); };
}
// Elements are built from the record's own class, the one declared for L. With a count of 0 the
// list stays empty.
Setup Elements(int count) {
  return [=](TKXDataObject& record) {
    for (int i = 0; i < count; ++i) record.GetList("L")->Insert(new TKXDataClassObject(&conditionRecordClass));
  };
}

// These constants shorten the tables. Taking the address with auto works only while the setter has
// a single overload.
const auto kDword = &TKXDataObject::SetDword;
const auto kWord = &TKXDataObject::SetWord;
const auto kByte = &TKXDataObject::SetByte;
const auto kInt8 = &TKXDataObject::SetInt8;
const auto kInt16 = &TKXDataObject::SetInt16;
const auto kInt32 = &TKXDataObject::SetInt32;
const auto kQword = &TKXDataObject::SetQword;
const auto kDouble = &TKXDataObject::SetDouble;
const auto kBool = &TKXDataObject::SetBool;

// The two sources differ in what IsRTFTable looks for: the first has a paragraph marked as lying
// in a table, the second has ordinary paragraphs only.
const char* kTableRtf = R"({\rtf1\ansi\pard\plain nad tabulkou\par\trowd\cellx2000\pard\intbl\plain A1\cell\row})";
const char* kPlainRtf = R"({\rtf1\ansi\pard\plain jen text\par})";

class GenericConditions : public testing::TestWithParam<ConditionCase> {
 protected:
  GenericConditions() {
    // The fixture is constructed anew for each case, so the class is declared again before each
    // body runs and before any record is made from it.
    conditionRecordClass.Declare("DC_T_CONDITION_RECORD", 0, conditionRecordItems, 0, nullptr, nullptr, true);
  }
};

TEST_P(GenericConditions, AnswerByTheFieldsTypeAndValue) {
  const ConditionCase& c = GetParam();
  // Declared before the stack, so it is destroyed after it: the stack item holds the address of
  // this local record.
  TKXDataClassObject record(&conditionRecordClass);
  c.setup(record);
  TDataStack stack;
  stack.Insert(new TDataStackItem(dsiDataObject, &record));
  EXPECT_EQ(c.condition(c.field, stack, c.argument), c.expected) << c.what;
}

// The value is widened to 32 bits and the bit number is taken modulo 32: 33 becomes 1, and 2 has
// bit 1 set. Unsigned types are filled with zeros, so 0xFF has no bit 8, while Int16 -1 carries
// its sign up to bit 31. An unreadable or absent argument gives false although bit 0 of 0x80000001
// is set, so it is not taken as 0.
INSTANTIATE_TEST_SUITE_P(
    CheckBit, GenericConditions,
    testing::Values(
        ConditionCase{"top bit of a Dword", CheckBit, Value(kDword, "U32", 0x80000001u), "U32", "31", true},
        ConditionCase{"bit 1 of 0x80000001 is clear", CheckBit, Value(kDword, "U32", 0x80000001u), "U32", "1", false},
        ConditionCase{"bit 0", CheckBit, Value(kDword, "U32", 0x80000001u), "U32", "0", true},
        ConditionCase{"an argument that is no number", CheckBit, Value(kDword, "U32", 0x80000001u), "U32", "x", false},
        ConditionCase{"no argument", CheckBit, Value(kDword, "U32", 0x80000001u), "U32", nullptr, false},
        ConditionCase{"33 tests bit 1", CheckBit, Value(kDword, "U32", 2u), "U32", "33", true},
        ConditionCase{"a Byte has no bit 8", CheckBit, Value(kByte, "U8", std::uint8_t(0xFF)), "U8", "8", false},
        ConditionCase{"bit 7 of a Byte", CheckBit, Value(kByte, "U8", std::uint8_t(0x80)), "U8", "7", true},
        ConditionCase{"a Word has no bit 16", CheckBit, Value(kWord, "U16", std::uint16_t(0xFFFF)), "U16", "16", false},
        ConditionCase{"a negative Int16 keeps its sign", CheckBit, Value(kInt16, "I16", std::int16_t(-1)), "I16", "31", true},
        ConditionCase{"a Double has no bits", CheckBit, Value(kDouble, "D", 1.0), "D", "0", false},
        ConditionCase{"a missing field", CheckBit, Nothing(), "Neni", "0", false}));

// Each numeric type has its own empty value: the highest for the unsigned ones, such as 65535 for
// a Word, the lowest for the signed ones, such as -32768 for an Int16, and NaN for a Double. Zero
// is a real value, and neither an empty text nor a missing field counts as NaN.
INSTANTIATE_TEST_SUITE_P(
    IsNAN, GenericConditions,
    testing::Values(
        ConditionCase{"empty Word", IsNAN, Value(kWord, "U16", std::uint16_t(65535)), "U16", nullptr, true},
        ConditionCase{"empty Int16", IsNAN, Value(kInt16, "I16", std::int16_t(-32768)), "I16", nullptr, true},
        ConditionCase{"empty Byte", IsNAN, Value(kByte, "U8", std::uint8_t(255)), "U8", nullptr, true},
        ConditionCase{"empty Dword", IsNAN, Value(kDword, "U32", 4294967295u), "U32", nullptr, true},
        ConditionCase{"empty Int8", IsNAN, Value(kInt8, "I8", std::int8_t(-128)), "I8", nullptr, true},
        ConditionCase{"empty Int32", IsNAN, Value(kInt32, "I32", std::int32_t(kEmptyInt32)), "I32", nullptr, true},
        ConditionCase{"empty Double", IsNAN, Value(kDouble, "D", KX_NaN), "D", nullptr, true},
        ConditionCase{"a Word of 7", IsNAN, Value(kWord, "U16", std::uint16_t(7)), "U16", nullptr, false},
        ConditionCase{"a Double of 0", IsNAN, Value(kDouble, "D", 0.0), "D", nullptr, false},
        ConditionCase{"a text", IsNAN, Text(""), "S", nullptr, false},
        ConditionCase{"a missing field", IsNAN, Nothing(), "Neni", nullptr, false}));

// True means that the field holds nothing or zero, judged by its type: numbers by value, texts and
// lists by being empty, expressions by their result, so 2*3 counts as 6. For a Double the limit is
// 0.00005, which itself no longer counts as zero; -1.0 lies below it but is still not zero. NaN
// and a missing field do count.
INSTANTIATE_TEST_SUITE_P(
    Not, GenericConditions,
    testing::Values(
        ConditionCase{"a missing field", NotCondition, Nothing(), "Neni", nullptr, true},
        ConditionCase{"a Double below the limit", NotCondition, Value(kDouble, "D", 0.00004), "D", nullptr, true},
        ConditionCase{"a Double at the limit", NotCondition, Value(kDouble, "D", 0.00005), "D", nullptr, false},
        ConditionCase{"a negative Double", NotCondition, Value(kDouble, "D", -1.0), "D", nullptr, false},
        ConditionCase{"NaN counts as zero", NotCondition, Value(kDouble, "D", KX_NaN), "D", nullptr, true},
        ConditionCase{"a false Bool", NotCondition, Value(kBool, "B", false), "B", nullptr, true},
        ConditionCase{"a true Bool", NotCondition, Value(kBool, "B", true), "B", nullptr, false},
        ConditionCase{"a Dword of 5", NotCondition, Value(kDword, "U32", 5u), "U32", nullptr, false},
        ConditionCase{"a Qword of 5", NotCondition, Value(kQword, "Q", std::uint64_t(5)), "Q", nullptr, false},
        ConditionCase{"an Int8 of 0", NotCondition, Value(kInt8, "I8", std::int8_t(0)), "I8", nullptr, true},
        ConditionCase{"an empty text", NotCondition, Text(""), "S", nullptr, true},
        ConditionCase{"a text", NotCondition, Text("a"), "S", nullptr, false},
        ConditionCase{"an empty rich text", NotCondition, Nothing(), "R", nullptr, true},
        ConditionCase{"a rich text", NotCondition, Rich(kPlainRtf), "R", nullptr, false},
        ConditionCase{"an empty list", NotCondition, Nothing(), "L", nullptr, true},
        ConditionCase{"a list with an element", NotCondition, Elements(1), "L", nullptr, false},
        ConditionCase{"an expression of 0", NotCondition, Formula("0"), "E", nullptr, true},
        ConditionCase{"an expression of 2*3", NotCondition, Formula("2*3"), "E", nullptr, false}));

// The answer is true for an even integer: -6 and 0 give true, 7 and -3 give false, so the sign
// does not matter. A missing field behaves like 0. A Double or a Bool gives false whatever its
// value, even 2.0.
INSTANTIATE_TEST_SUITE_P(
    Odd, GenericConditions,
    testing::Values(
        ConditionCase{"Int16 -6 is even", Odd, Value(kInt16, "I16", std::int16_t(-6)), "I16", nullptr, true},
        ConditionCase{"Word 7 is odd", Odd, Value(kWord, "U16", std::uint16_t(7)), "U16", nullptr, false},
        ConditionCase{"0", Odd, Value(kDword, "U32", 0u), "U32", nullptr, true},
        ConditionCase{"Int32 -3", Odd, Value(kInt32, "I32", -3), "I32", nullptr, false},
        ConditionCase{"Int8 -4", Odd, Value(kInt8, "I8", std::int8_t(-4)), "I8", nullptr, true},
        ConditionCase{"a Double", Odd, Value(kDouble, "D", 2.0), "D", nullptr, false},
        ConditionCase{"a Bool", Odd, Value(kBool, "B", false), "B", nullptr, false},
        ConditionCase{"a missing field", Odd, Nothing(), "Neni", nullptr, true}));

// What counts is how the expression is written, not its result: 12,5 with a decimal comma is a
// plain number, while 2*3 is a calculation. A Double of 6.0 is not an expression field at all.
INSTANTIATE_TEST_SUITE_P(
    IsExpression, GenericConditions,
    testing::Values(
        ConditionCase{"a plain number", IsExpression, Formula("12,5"), "E", nullptr, false},
        ConditionCase{"a product", IsExpression, Formula("2*3"), "E", nullptr, true},
        ConditionCase{"a Double", IsExpression, Value(kDouble, "D", 6.0), "D", nullptr, false},
        ConditionCase{"a missing field", IsExpression, Nothing(), "Neni", nullptr, false}));

// Only a rich text field can answer true. The damaged source contains the table mark but never
// closes its group, and it gives false; so does the same mark stored in a plain string field.
INSTANTIATE_TEST_SUITE_P(
    IsRTFTable, GenericConditions,
    testing::Values(
        ConditionCase{"a paragraph in a table", IsRTFTable, Rich(kTableRtf), "R", nullptr, true},
        ConditionCase{"paragraphs only", IsRTFTable, Rich(kPlainRtf), "R", nullptr, false},
        ConditionCase{"damaged rich text", IsRTFTable, Rich(R"({\rtf1 \intbl)"), "R", nullptr, false},
        ConditionCase{"an empty rich text", IsRTFTable, Nothing(), "R", nullptr, false},
        ConditionCase{"a text", IsRTFTable, Text("\\intbl"), "S", nullptr, false},
        ConditionCase{"a missing field", IsRTFTable, Nothing(), "Neni", nullptr, false}));

}  // namespace
