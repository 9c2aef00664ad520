/*
 * Checks how FieldValueText turns a raw value in memory into report text. A FieldCase goes through
 * Written, which builds a Value holding the bytes, has Decode turn the flag letters into bits and
 * a digit count, and returns the text or a marker when the field writes nothing. Four tables feed
 * the same parameterized test under the fixture's symbols, while two plain tests change the
 * symbols or pass no address. The last test checks which characters of a unit are raised.
 */
#include "report/engine/format/FieldValue.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/engine/format/FieldFlags.h"
#include "report/engine/format/ReportSymbols.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// The flags of a field as a template writes them after "|": letters and signs, digits as the count.
struct Flags {
  std::uint32_t bits = 0;
  // -1 means that no count was given, which differs from a written 0: 2.5 gives "2,500000" without
  // a count and "3" with "0".
  std::int32_t digits = -1;
};

Flags Decode(const char* text) {
  // A letter's position is its bit number, so "l" sets bit 0, "-" bit 2 and "n" bit 9. The order
  // must follow the flag constants; moving a letter would make the tables test another flag.
  static const std::string kLetters = "lL-cCwWasn";
  Flags flags;
  for (const char* c = text; *c; ++c) {
    if (*c >= '0' && *c <= '9') {
      flags.bits |= flDigits;
      // A single digit is the whole count, and a later one replaces it: "12" would end as 2.
      flags.digits = *c - '0';
    } else if (const auto at = kLetters.find(*c); at != std::string::npos) {
      flags.bits |= 1u << at;
    } else {
      // Signs and letters outside the table are mapped by name, and whatever is left counts as
      // flUnit, as "j" does in the expression rows.
      flags.bits |= *c == 'z'   ? flNoZero
                    : *c == 't' ? flNoGrouping
                    : *c == 'R' ? flRoman
                    : *c == '+' ? flPlus
                    : *c == 'd' ? flTrimZeros
                                : flUnit;
    }
  }
  return flags;
}

// A value of any type that a field reads, made from a number or a text.
class Value {
 public:
  // The reader gets only an address and a type code, so the number is cast to the exact C++ type
  // behind that code; another width would make it read the wrong bytes.
  Value(std::uint8_t type, long double number, const char* text) : string_(text), expression_(text) {
    for (int i = 0; i < int(number) && type == dtList; ++i) list_.Insert(new TKXDataClassObject());
    switch (type) {
      case dtBool: Store<bool>(number != 0); break;
      case dtByte: Store<std::uint8_t>(number); break;
      case dtWord: Store<std::uint16_t>(number); break;
      case dtDword: Store<std::uint32_t>(number); break;
      case dtQword: Store<std::uint64_t>(number); break;
      case dtInt8: Store<std::int8_t>(number); break;
      case dtInt16: Store<std::int16_t>(number); break;
      case dtInt32: Store<std::int32_t>(number); break;
      case dtInt64: Store<std::int64_t>(number); break;
      case dtDouble: Store<double>(number); break;
      // For strings, expressions and lists the slot holds a pointer to this object's own member. A
      // copied Value would still point into the one it came from, so Written uses its Value where
      // it was built.
      case dtString: Store<TKXString*>(&string_); break;
      case dtExpression: Store<TKXExpression*>(&expression_); break;
      case dtList: Store<TKXList*>(&list_); break;
      // Types without a case of their own, such as dtRichText and dtFile in the tables, get a null
      // pointer.
      default: Store<void*>(nullptr); break;
    }
  }

  const void* Address() const { return &slot_; }

 private:
  template <class T>
  void Store(T value) {
    // Eight bytes hold a 64-bit number, a double or a pointer; a wider type stops the build
    // instead of writing past the slot.
    static_assert(sizeof(T) <= sizeof slot_);
    *reinterpret_cast<T*>(&slot_) = value;
  }

  alignas(8) unsigned char slot_[8] = {};
  TKXString string_;
  TKXExpression expression_;
  TKXList list_;
};

constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

struct FieldCase {
  std::uint8_t type;
  // 18446744073709551615 needs 64 significant bits. A double would round it to 2^64, which no
  // longer fits the unsigned 64-bit type.
  long double number;
  const char* text;
  const char* flags;
  const char* expected;  // null: the field writes nothing
};

std::string Written(const FieldCase& c, const TReportSymbols& symbols) {
  const Value value(c.type, c.number, c.text);
  const Flags flags = Decode(c.flags);
  TKXString text("unchanged");
  // A field without a value must leave the target as it was, hence the known starting text. The
  // returned marker keeps that case apart from a written empty string, such as 4000 under "R".
  if (!FieldValueText(value.Address(), c.type, flags.bits, flags.digits, symbols, text)) {
    EXPECT_EQ(text, "unchanged");
    return "<nothing>";
  }
  return text.c_str();
}

class FieldValues : public testing::TestWithParam<FieldCase> {
 protected:
  // Whole doubles end in this sign, as in "1 234,-", while the whole-number rows expect ",- Kč"
  // although the sign set here is ",-".
  FieldValues() { symbols.currency = ",-"; }
  TReportSymbols symbols;
};

TEST_P(FieldValues, WriteTheValueInTheFormOfTheFlags) {
  const FieldCase& c = GetParam();
  EXPECT_EQ(Written(c, symbols), c.expected ? c.expected : "<nothing>")
      << "type " << int(c.type) << " value " << double(c.number) << " flags \"" << c.flags << "\"";
}

// The largest value of an unsigned type, the smallest of a signed one and NaN stand for no value.
// Under "z" a double near zero counts as zero: 0.000009 is dropped, but -0.00002 is still written
// and rounds to "0,00" without a minus.
INSTANTIATE_TEST_SUITE_P(
    NoValue, FieldValues,
    testing::Values(FieldCase{dtByte, 255, "", "", nullptr}, FieldCase{dtWord, 65535, "", "", nullptr},
                    FieldCase{dtDword, 4294967295.0L, "", "", nullptr},
                    FieldCase{dtQword, 18446744073709551615.0L, "", "", nullptr},
                    FieldCase{dtInt8, -128, "", "", nullptr}, FieldCase{dtInt16, -32768, "", "", nullptr},
                    FieldCase{dtInt32, -2147483648.0L, "", "", nullptr},
                    FieldCase{dtInt64, -9223372036854775808.0L, "", "", nullptr},
                    FieldCase{dtDouble, kNaN, "", "", nullptr},
                    // Zero is nothing only under "z".
                    FieldCase{dtByte, 0, "", "", "0"}, FieldCase{dtByte, 0, "", "z", nullptr},
                    FieldCase{dtInt16, 0, "", "z", nullptr}, FieldCase{dtDouble, 0.000009, "", "z", nullptr},
                    FieldCase{dtDouble, -0.00002, "", "z2", "0,00"},
                    // An expression that is no expression has no value under any flag.
                    FieldCase{dtExpression, 0, "abc", "2", nullptr},
                    // Types that are not written as text.
                    FieldCase{dtBool, 1, "", "", nullptr}, FieldCase{dtRichText, 0, "", "", nullptr},
                    FieldCase{dtFile, 0, "", "", nullptr}));

// The count is a minimum width that includes the minus but not the grouping space: -7 under "3"
// gives "-07", and -1234 under "5" gives "-1 234". Letters run past z like spreadsheet columns, so
// 28 is "ab". Roman numerals give an empty text for 4000 and for -3. The order of forms depends on
// the type: under "3-" a dtDword 12 is padded to "012", while a dtInt32 12 takes the currency
// form.
INSTANTIATE_TEST_SUITE_P(
    WholeNumbers, FieldValues,
    testing::Values(FieldCase{dtInt32, 1500, "", "-", "1 500,- Kč"_cp}, FieldCase{dtDword, 1500, "", "-", "1 500,- Kč"_cp},
                    FieldCase{dtInt32, 7, "", "3", "007"}, FieldCase{dtInt32, -7, "", "3", "-07"},
                    FieldCase{dtDword, 7, "", "3", "007"}, FieldCase{dtInt32, -1234, "", "5", "-1 234"},
                    FieldCase{dtInt32, 5, "", "+", "+5"}, FieldCase{dtInt32, -5, "", "+", "-5"},
                    FieldCase{dtInt32, -3, "", "a+", "+3"}, FieldCase{dtDword, 5, "", "+", "5"},
                    FieldCase{dtInt32, 3, "", "R", "III"}, FieldCase{dtInt32, 3, "", "l", "c"},
                    FieldCase{dtInt32, 3, "", "L", "C"}, FieldCase{dtWord, 1999, "", "R", "MCMXCIX"},
                    FieldCase{dtDword, 28, "", "l", "ab"}, FieldCase{dtDword, 4000, "", "R", ""},
                    FieldCase{dtInt32, -3, "", "R", ""}, FieldCase{dtDword, 3, "", "w", "tři"_cp},
                    FieldCase{dtInt8, 3, "", "W", "Tři"_cp}, FieldCase{dtInt32, 5, "", "s", "+"},
                    FieldCase{dtInt32, 0, "", "s", "-"}, FieldCase{dtInt32, 5, "", "n", "-"},
                    FieldCase{dtInt16, -5, "", "n", "+"}, FieldCase{dtInt64, -123456, "", "", "-123 456"},
                    FieldCase{dtQword, 1234567, "", "", "1 234 567"}, FieldCase{dtQword, 1234567, "", "t", "1234567"},
                    // The first form in each form's order wins.
                    FieldCase{dtDword, 3, "", "R-l", "III"}, FieldCase{dtDword, 12, "", "3-", "012"},
                    FieldCase{dtInt32, 12, "", "3-", "12,- Kč"_cp}, FieldCase{dtInt32, 12, "", "ws", "dvanáct"_cp},
                    // Lists write their element count.
                    FieldCase{dtList, 3, "", "", "3"}, FieldCase{dtList, 2, "", "L", "B"}));

// Without a count a double gets six decimals, but two under "-" unless it is whole. Rounding goes
// towards the larger number: 0.125 is 12.5 hundredths and becomes 13, while -12.5 becomes -12. "R"
// has no effect on a double, and "d" trims nothing unless a count is given.
INSTANTIATE_TEST_SUITE_P(
    Doubles, FieldValues,
    testing::Values(FieldCase{dtDouble, 1234.5, "", "2", "1 234,50"}, FieldCase{dtDouble, 1234.5, "", "2t", "1234,50"},
                    FieldCase{dtDouble, 1234.5, "", "-", "1 234,50"}, FieldCase{dtDouble, 1234, "", "-", "1 234,-"},
                    FieldCase{dtDouble, 2.5, "", "", "2,500000"}, FieldCase{dtDouble, 1234567.891, "", "3", "1 234 567,891"},
                    // Half up, also below zero.
                    FieldCase{dtDouble, 0.125, "", "2", "0,13"}, FieldCase{dtDouble, -0.125, "", "2", "-0,12"},
                    FieldCase{dtDouble, 2.5, "", "0", "3"}, FieldCase{dtDouble, -0.5, "", "a2", "0,50"},
                    FieldCase{dtDouble, 3, "", "+2", "+3,00"}, FieldCase{dtDouble, -3, "", "+2", "-3,00"},
                    FieldCase{dtDouble, 5, "", "s", "+"}, FieldCase{dtDouble, -5, "", "n", "+"},
                    FieldCase{dtDouble, 3, "", "W", "Tři"_cp}, FieldCase{dtDouble, 3, "", "R", "3,000000"},
                    // "d": the decimals the value has, up to the count; whole numbers without any.
                    FieldCase{dtDouble, 0.90 * 1.05, "", "6d", "0,945"}, FieldCase{dtDouble, 1.05, "", "6d", "1,05"},
                    FieldCase{dtDouble, 1, "", "6d", "1"}, FieldCase{dtDouble, 1234.5, "", "6d", "1 234,5"},
                    FieldCase{dtDouble, 1200, "", "2d", "1 200"}, FieldCase{dtDouble, 0.12345651, "", "6d", "0,123457"},
                    FieldCase{dtDouble, -0.5, "", "2d", "-0,5"}, FieldCase{dtDouble, 2.5, "", "d", "2,500000"}));

// A text that looks like a number stays a text, so "1234.5" ignores the count. An expression
// without flags is written as its formula with the signs replaced; with "2" or "j" it is
// calculated, and 2*3.5 gives 7.
INSTANTIATE_TEST_SUITE_P(
    TextsAndExpressions, FieldValues,
    testing::Values(FieldCase{dtString, 0, "čáslav"_cp, "", "čáslav"_cp}, FieldCase{dtString, 0, "čáslav"_cp, "c", "Čáslav"_cp},
                    FieldCase{dtString, 0, "čáslav nad"_cp, "C", "ČÁSLAV NAD"_cp}, FieldCase{dtString, 0, "", "c", ""},
                    FieldCase{dtString, 0, "1234.5", "2", "1234.5"},
                    FieldCase{dtExpression, 0, "2*3.5/1,5", "", "2*3,5/1,5"},
                    FieldCase{dtExpression, 0, "2*3.5", "2", "7,00"}, FieldCase{dtExpression, 0, "2*3.5", "j", "7,000000"}));

TEST(FieldValueSymbols, ExpressionsAndNumbersTakeTheConfiguredSigns) {
  TReportSymbols symbols;
  symbols.multiplySign = "×"_cp[0];
  symbols.divideSign = ':';
  symbols.decimalSeparator = '.';
  symbols.thousandsSeparator = '\'';
  // Both "." and "," in the formula become the configured decimal separator. Written does not read
  // the last member of the case, so it is left empty here.
  EXPECT_EQ(Written({dtExpression, 0, "2*3.5/1,5", "", ""}, symbols), "2×3.5:1.5"_cp);
  EXPECT_EQ(Written({dtDouble, 1234567.5, "", "1", ""}, symbols), "1'234'567.5");
  // A zero character turns grouping off instead of being written between the groups.
  symbols.thousandsSeparator = 0;
  EXPECT_EQ(Written({dtDouble, 1234567.5, "", "1", ""}, symbols), "1234567.5");
}

TEST(FieldValueSymbols, NoValueAddressWritesNothing) {
  TReportSymbols symbols;
  TKXString text;
  EXPECT_FALSE(FieldValueText(nullptr, dtDword, 0, 0, symbols, text));
}

TEST(FieldUnit, OnlyDigitsAndSignsAreRaised) {
  for (const char c : std::string("0123456789+-")) EXPECT_TRUE(IsRaisedInUnit(c)) << c;
  // The loop goes byte by byte, so "²" is tested by whatever bytes encode it, and none of them may
  // count as raised.
  for (const char c : std::string("mMkK²/. ")) EXPECT_FALSE(IsRaisedInUnit(c)) << c;
}

}  // namespace
