/*
 * Tests the evaluator of arithmetic texts and TKXExpression, a text value that can carry a block
 * of bytes. Evaluate returns the result and reports through two output arguments: both are null on
 * success, while an error gives zero, a message and a pointer to the offending place. The class
 * turns such errors into a NaN. Further tests follow text and block together through copying,
 * joining and streaming, where a failed read must leave the old value untouched.
 */
#include "core/numbers/KXExpression.h"

#include "core/data/KXEmptyValues.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/FormatSettings.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <vector>
#include <string>

namespace {

struct ValueCase {
  const char* text;
  long double expected;
};
// Found by the test framework through argument-dependent lookup, so a failing case is named by its
// text and not by a dump of its bytes.
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.text; }

class EvaluateValue : public testing::TestWithParam<ValueCase> {};

// Both outputs start with a non-null value, so the test fails if Evaluate leaves them alone on
// success.
TEST_P(EvaluateValue, GivesTheValueWithoutMessage) {
  const ValueCase& c = GetParam();
  const char* position = c.text;
  const char* message = "stale";
  const long double value = Evaluate(c.text, position, message);
  // The streamed part is evaluated only when the check fails, and then message is not null.
  EXPECT_EQ(message, nullptr) << c.text << ": " << message;
  EXPECT_EQ(position, nullptr) << c.text;
  EXPECT_DOUBLE_EQ(double(value), double(c.expected)) << c.text;
}

// Powers group from the left: 2^3^2 is 8^2 = 64. A sign belongs to its number, so -2^2 is (-2)^2 =
// 4. Spaces inside a number are skipped, which makes 5 5 into 55. A missing operand counts as
// zero: *5 is 0*5. In 2v16 the degree stands on the left, and the root binds tighter than *,
// giving 4*3 = 12 for 2v16*3. Either kind of bracket closes the other.
INSTANTIATE_TEST_SUITE_P(
    Texts, EvaluateValue,
    testing::Values(
        // Order of operations.
        ValueCase{"2+3*4", 14}, ValueCase{"2*3+4", 10}, ValueCase{"2^3^2", 64},
        ValueCase{"(2+3)*4", 20}, ValueCase{"[2+3]*4", 20}, ValueCase{"(2+3]*4", 20},
        ValueCase{"2*(3+(4-1)*[2])", 18}, ValueCase{"((((7))))", 7},
        // Chains longer than the four-operand window.
        ValueCase{"1-2-3-4-5", -13}, ValueCase{"1+2*3*4^2", 97}, ValueCase{"1+2*3-4/2^2*3+1", 5},
        ValueCase{"1+2+3+4+5+6", 21}, ValueCase{"2*3*4*5/6", 20}, ValueCase{"2*3+4*5-6/2", 23},
        ValueCase{"1-2*3-4*5", -25}, ValueCase{"1+2^2^2*3-1", 48}, ValueCase{"10-2*3^2+8/4/2", -7},
        ValueCase{"8/2/2*3-1+2*2", 9}, ValueCase{"1-2+3*4*5-6", 53}, ValueCase{"1+2*3^2^2-4", 159},
        ValueCase{"2^3*2^2-1*5+6/3", 29},
        // Numbers.
        ValueCase{"12,5 * 2", 25}, ValueCase{"12.5*2", 25}, ValueCase{"12, 5", 12.5L},
        ValueCase{",5", 0.5L}, ValueCase{"0,125", 0.125L}, ValueCase{"1 000 + 1", 1001},
        ValueCase{"1\xA0" "000", 1000}, ValueCase{"5 5", 55}, ValueCase{"  7  ", 7},
        ValueCase{"999999999999999999", 999999999999999999.0L},
        // Signs, PI and missing operands.
        ValueCase{"--3", 3}, ValueCase{"- 3", -3}, ValueCase{"5+-3", 2}, ValueCase{"-2^2", 4},
        ValueCase{"2^-1", 0.5L}, ValueCase{"PI*2", 6.283184L}, ValueCase{"-PI", -3.141592L},
        ValueCase{"*5", 0}, ValueCase{"5+-", 5},
        // Roots.
        ValueCase{"2v16", 4}, ValueCase{"3v27", 3}, ValueCase{"2v16*3", 12}));

// The offset counts bytes from the start of the text to the position Evaluate reports.
struct ErrorCase {
  const char* text;
  const char* message;
  std::ptrdiff_t offset;
};
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.text; }

class EvaluateError : public testing::TestWithParam<ErrorCase> {};

TEST_P(EvaluateError, GivesZeroWithTheMessageAtTheOffset) {
  const ErrorCase& c = GetParam();
  const char* position = nullptr;
  const char* message = nullptr;
  EXPECT_EQ(Evaluate(c.text, position, message), 0) << c.text;
  ASSERT_NE(message, nullptr) << c.text;
  EXPECT_STREQ(message, c.message) << c.text;
  EXPECT_EQ(position - c.text, c.offset) << c.text;
}

// This text and the next differ only in the final full stop. The exact comparison therefore tells
// the check of the character set from the errors found while parsing.
const char* const kRefused = "Výraz je chybně zadán"_cp;
const char* const kMalformed = "Výraz je chybně zadán."_cp;
const char* const kUnclosed = "Příliš mnoho otevíracich závorek."_cp;
const char* const kUnopened = "Příliš mnoho uzavíracích závorek."_cp;
const char* const kTooLarge = "číslo je příliš velké"_cp;
const char* const kDivision = "Nelze dělit nulou."_cp;
const char* const kZeroRoot = "Nelze použít nultou odmocninu."_cp;

// The set of characters is checked first, so 5/0+x complains about x at offset 4 and not about the
// division. An arithmetic error is reported where the parser stood when it reduced, not at the
// operator: 1/0*2+3+4 fails at offset 7, the sign after the fourth operand, and 5/0 at the end of
// the text. A number directly before a bracket is malformed, as no multiplication is implied.
INSTANTIATE_TEST_SUITE_P(
    Texts, EvaluateError,
    testing::Values(
        // Characters outside the set, found before anything is computed.
        ErrorCase{"pi", kRefused, 0}, ErrorCase{"5/0+x", kRefused, 4}, ErrorCase{"5\t+1", kRefused, 1},
        ErrorCase{"2,5e3", kRefused, 3},
        // Malformed texts.
        ErrorCase{"5+", kMalformed, 2}, ErrorCase{"5+ ", kMalformed, 3}, ErrorCase{"   ", kMalformed, 3},
        ErrorCase{"()", kMalformed, 1}, ErrorCase{"5+)", kMalformed, 2}, ErrorCase{"2(3)", kMalformed, 1},
        ErrorCase{"1,5.5", kMalformed, 3}, ErrorCase{"P", kMalformed, 0}, ErrorCase{"1+2*3-4*5 6 I", kMalformed, 12},
        // Brackets.
        ErrorCase{"(1+2", kUnclosed, 4}, ErrorCase{"[(1+2)", kUnclosed, 6}, ErrorCase{"1+2)", kUnopened, 3},
        ErrorCase{"(1+2))", kUnopened, 5}, ErrorCase{"(1+2]]*3", kUnopened, 5},
        // Numbers too large: after the run of nineteen digits, or at the twentieth digit.
        ErrorCase{"1234567890123456789", kTooLarge, 19}, ErrorCase{"1 000 000 000 000 000 000+1", kTooLarge, 25},
        ErrorCase{"100000000000000000000", kTooLarge, 19}, ErrorCase{"9999999999999999990", kTooLarge, 18},
        ErrorCase{"1000000000000000000 +1", kTooLarge, 19},
        // Operations, reported where the reduction ran.
        ErrorCase{"5/0", kDivision, 3}, ErrorCase{"(5/0)+1", kDivision, 4}, ErrorCase{"5/(2-2)", kDivision, 7},
        ErrorCase{"1/0*2+3+4", kDivision, 7}, ErrorCase{"0v4", kZeroRoot, 3}, ErrorCase{"(1-1)v4 + 2", kZeroRoot, 11}));

// A plain number, with or without a separator and decimals, is the very value the same number
// in brackets has, which only the parser reads; signs, spaces and long numbers too.
TEST(Evaluate, APlainNumberIsTheValueOfTheSameNumberInBrackets) {
  for (const char* text : {"62.4", "62,4", "0.1", "45.5", "5.", ".", ",75", "007", "0", "3.14159265358979323846",
                           "12345678901234567", "12345678901234567.89", "123456789012345678", "999999999999999999",
                           "9999999999999999999", "1 000,5", "-62.4", "+3", "1.2.3", "1..2", "2,5,"}) {
    const char* position = nullptr;
    const char* message = nullptr;
    const long double plain = Evaluate(text, position, message);
    const char* plainMessage = message;
    const std::string bracketed = std::string("(") + text + ")";
    const long double parsed = Evaluate(bracketed.c_str(), position, message);
    // Only the presence of an error is compared, because the added bracket shifts the positions by
    // one.
    EXPECT_EQ(plainMessage == nullptr, message == nullptr) << text;
    if (!message) EXPECT_EQ(plain, parsed) << text;
  }
  const char* position = nullptr;
  const char* message = nullptr;
  // The expected value is built as a digit times 0.1L, since the literal 62.4L could differ in the
  // last bits and the comparison is exact.
  EXPECT_EQ(Evaluate("62.4", position, message), 62 + 4 * 0.1L);
  EXPECT_EQ(Evaluate("5.", position, message), 5.0L);
  EXPECT_EQ(Evaluate(".", position, message), 0.0L);
  EXPECT_EQ(message, nullptr);
}

// A missing text is not an error, so a caller can recognise it only by the NaN and not by the
// message.
TEST(Evaluate, EmptyOrNullTextIsNaNWithoutMessage) {
  for (const char* text : {"", static_cast<const char*>(nullptr)}) {
    const char* position = "stale";
    const char* message = "stale";
    EXPECT_TRUE(is_NaN(Evaluate(text, position, message)));
    EXPECT_EQ(position, nullptr);
    EXPECT_EQ(message, nullptr);
  }
}

// In a double the 1 would be rounded away and the result would be 0. The sum needs 63 significant
// bits, a double has 53 and the extended format has 64.
TEST(Evaluate, ComputesInExtendedPrecision) {
  const char* position;
  const char* message;
  // 2^62 + 1 needs more digits than a double holds.
  EXPECT_EQ(Evaluate("2^62+1-2^62", position, message), 1.0L);
}

// A parser that called itself for each bracket would need a hundred thousand nested calls here.
TEST(Evaluate, DeepBracketsDoNotExhaustTheStack) {
  const std::string text = std::string(100000, '(') + "1" + std::string(100000, ']');
  const char* position;
  const char* message;
  EXPECT_EQ(Evaluate(text.c_str(), position, message), 1.0L);
  EXPECT_EQ(message, nullptr);
}

// A null message does not promise a finite result: 10^5000 exceeds the extended range and gives
// infinity, and the square root of -4 gives NaN.
TEST(Evaluate, OverflowAndUndefinedPowersPassThrough) {
  const char* position;
  const char* message;
  EXPECT_TRUE(std::isinf(Evaluate("10^5000", position, message)));
  EXPECT_EQ(message, nullptr);
  EXPECT_TRUE(is_NaN(Evaluate("2v(0-4)", position, message)));
  EXPECT_EQ(message, nullptr);
}

// A NaN is unequal even to itself, so two of them can be compared only by their bits.
std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// The free function returns 0 for a text such as 5/0; the class must give KX_NaN instead, so that
// an error cannot pass for a real zero.
TEST(KXExpression, ValueIsTheLibraryNaNWhenTheTextIsNoExpression) {
  for (const char* text : {"abc", "5/0", "", "(1"}) {
    const TKXExpression expression(text);
    EXPECT_EQ(Bits(double(expression)), Bits(KX_NaN)) << text;
    EXPECT_TRUE(is_NaN(expression.Evaluate())) << text;
  }
  const TKXExpression sum("12,5*3 + 2v16");
  EXPECT_EQ(double(sum), 41.5);
  EXPECT_EQ(sum.Evaluate(), 41.5L);
}

// FormatSettings is global. Its value is saved when the fixture is constructed, before the test
// body changes it, and put back afterwards even if a check failed.
class KXExpressionFromDouble : public testing::Test {
 protected:
  void TearDown() override { FormatSettings = saved_; }

 private:
  TFormatSettings saved_ = FormatSettings;
};

// Assigning a number replaces the text and drops the block, which belonged to the old text. The
// separator is the one set at the time of the assignment.
TEST_F(KXExpressionFromDouble, TextIsFixedWithThreeDecimalsAndTheUserSeparator) {
  TKXExpression expression("1+1");
  const char block[] = {1, 2};
  expression.SetBlock(block, 2);
  FormatSettings = TFormatSettings::Czech();
  expression = 12.5;
  EXPECT_EQ(expression, "12,500");
  EXPECT_EQ(expression.BlockSize(), 0u);
  EXPECT_EQ(expression.BlockData(), nullptr);
  EXPECT_EQ(double(expression), 12.5);
  // Rounding to three decimals leaves zero, which must be written without the minus sign.
  expression = -0.0004;
  EXPECT_EQ(expression, "0,000");
  FormatSettings = TFormatSettings::Invariant();
  expression = 2.0 / 3.0;
  EXPECT_EQ(expression, "0.667");
}

// Leading blanks and signs are skipped, then any of + - * / makes the answer true. Powers, roots
// and brackets alone do not count, and the text is not checked for validity, so abc+ passes.
TEST(KXExpression, IsTrueExpressionWhenAnOperatorFollowsTheLeadingSigns) {
  struct Case {
    const char* text;
    bool expected;
  };
  for (const Case& c : {Case{"-5", false}, Case{" +-\t5", false}, Case{"2^3", false}, Case{"2v16", false},
                        Case{"(5)", false}, Case{"", false}, Case{"5-3", true}, Case{"2*3", true},
                        Case{"  -6/2", true}, Case{"abc+", true}}) {
    EXPECT_EQ(TKXExpression(c.text).IsTrueExpression(), c.expected) << c.text;
  }
}

TKXExpression WithBlock(const char* text, const std::string& bytes) {
  TKXExpression expression(text);
  expression.SetBlock(bytes.data(), std::uint32_t(bytes.size()));
  return expression;
}

// Turns a missing block into an empty string; the tests that must see that there is no block at
// all check BlockData() for null.
std::string Block(const TKXExpression& expression) {
  return expression.BlockData() ? std::string(expression.BlockData(), expression.BlockSize()) : std::string();
}

TEST(KXExpression, CopiesCarryTheirOwnBlock) {
  const TKXExpression original = WithBlock("1+2", "abc");
  TKXExpression copy(original);
  EXPECT_EQ(copy, "1+2");
  EXPECT_EQ(Block(copy), "abc");
  // Different addresses show that the bytes were duplicated. With a shared block, changing or
  // destroying one object would affect the other.
  EXPECT_NE(copy.BlockData(), original.BlockData());

  TKXExpression assigned = WithBlock("9", "zz");
  assigned = original;
  EXPECT_EQ(assigned, "1+2");
  EXPECT_EQ(Block(assigned), "abc");
  assigned = TKXExpression("4");
  EXPECT_EQ(assigned, "4");
  EXPECT_EQ(assigned.BlockData(), nullptr);
}

// The texts are joined as they stand, without brackets: 1+2 and *3 give 1+2*3, which evaluates to
// 7 and not 9.
TEST(KXExpression, ConcatenationJoinsTextsAndBlocks) {
  TKXExpression left = WithBlock("1+2", "ab");
  const TKXExpression right = WithBlock("*3", "cd");
  const TKXExpression sum = left + right;
  EXPECT_EQ(sum, "1+2*3");
  EXPECT_EQ(Block(sum), "abcd");
  EXPECT_EQ(left, "1+2");
  EXPECT_EQ(Block(left), "ab");

  left += TKXExpression("+1");
  EXPECT_EQ(Block(left), "ab");
  // Source and target are the same object here, so the old text and block must stay readable until
  // both halves are in place.
  left += left;
  EXPECT_EQ(left, "1+2+11+2+1");
  EXPECT_EQ(Block(left), "abab");

  TKXExpression none("1");
  none += TKXExpression("2");
  EXPECT_EQ(none.BlockData(), nullptr);
}

TEST(KXExpression, StreamFormWithoutBlockEndsInAZeroCount) {
  TMemoryStream stream;
  TKXExpression("2+3").Write(&stream);
  // The layout is a four-byte length with the low byte first, the text without a terminator, then
  // a four-byte block count: 4+3+4 = 11 bytes. The size is given because the literal contains
  // zeros, and the literal is split so that the digit 2 does not become part of the octal escape
  // before it.
  EXPECT_EQ(stream.Bytes(), std::string("\x03\0\0\0" "2+3" "\0\0\0\0", 11));

  stream.SetPosition(0);
  TKXExpression read = WithBlock("old", "stale");
  read.Read(&stream);
  EXPECT_EQ(read, "2+3");
  EXPECT_EQ(read.BlockData(), nullptr);  // reading replaces the block too
  EXPECT_EQ(stream.Remaining(), 0);
}

TEST(KXExpression, StreamFormWithBlockHoldsCountAndBytes) {
  TMemoryStream stream;
  // A zero byte and a byte above 127 show that the block is handled by its count and not as text.
  WithBlock("7", std::string("\x01\0\xFF", 3)).Write(&stream);
  EXPECT_EQ(stream.Bytes(), std::string("\x01\0\0\0" "7" "\x03\0\0\0" "\x01\0\xFF", 12));

  stream.SetPosition(0);
  TKXExpression read;
  read.Read(&stream);
  EXPECT_EQ(read, "7");
  EXPECT_EQ(Block(read), std::string("\x01\0\xFF", 3));
}

// Read must have the whole new value before it gives up the old one, so a failure in the block
// also leaves the text unchanged.
TEST(KXExpression, DamagedBlockCountRaisesAndKeepsTheValue) {
  TMemoryStream stream;
  WithBlock("7", "abc").Write(&stream);
  // Four bytes of length and one of text come first, so index 5 is the low byte of the count,
  // raised from 3 to 4.
  stream.Memory()[5] = 4;  // the count now claims one byte more than the stream holds
  stream.SetPosition(0);
  TKXExpression read = WithBlock("old", "xy");
  EXPECT_THROW(read.Read(&stream), EReadError);
  EXPECT_EQ(read, "old");
  EXPECT_EQ(Block(read), "xy");

  TMemoryStream cut;
  // The largest possible count must be refused as well, whether it is taken as unsigned or as -1.
  cut.Write("\x01\0\0\0" "7" "\xFF\xFF\xFF\xFF", 9);
  cut.SetPosition(0);
  EXPECT_THROW(read.Read(&cut), EReadError);
  EXPECT_EQ(read, "old");
}

// A memory stream of a derived class is read through the stream's calls, a plain one from its
// bytes: both give the same expression, or raise at the same place and keep the old one.
class ExpressionThroughStreamCalls : public TMemoryStream {};

// Puts the error message, text, block and final position into one string, so a single comparison
// covers them all. The old text is longer than the new ones, so leftovers of it would show.
std::string ExpressionReadOutcome(TMemoryStream& stream, const std::string& bytes) {
  stream.WriteBuffer(bytes.data(), bytes.size());
  stream.SetPosition(0);
  TKXExpression read = WithBlock("a longer old text of the expression", "old");
  std::string outcome;
  try {
    read.Read(&stream);
  } catch (const EReadError& e) {
    outcome = "raised " + e.Message() + " ";
  }
  return outcome + read.c_str() + "|" + Block(read) + " at " + std::to_string(stream.GetPosition());
}

TEST(KXExpression, MemoryAndOtherStreamsReadAndFailAlike) {
  std::vector<std::string> cases;
  for (const TKXExpression& written : {WithBlock("12.5*8+3.25", std::string("\x01\0\xFF", 3)),
                                       TKXExpression("2"), WithBlock("", "b")}) {
    TMemoryStream stream;
    written.Write(&stream);
    const std::string whole = stream.Bytes() + "next";
    // Cuts the stream after every possible byte, inside each count and each run of data; the
    // longest pieces are complete and have unrelated bytes behind them.
    for (std::size_t size = 0; size <= whole.size(); ++size) cases.push_back(whole.substr(0, size));
  }
  // These two claim lengths far beyond the data, first for the text and then for the block.
  cases.push_back(std::string("\xFF\xFF\xFF\xFF" "7", 5));
  cases.push_back(std::string("\x01\0\0\0" "7" "\xF0\xFF\xFF\xFF" "ab", 11));
  for (const std::string& bytes : cases) {
    TMemoryStream memory;
    ExpressionThroughStreamCalls other;
    EXPECT_EQ(ExpressionReadOutcome(memory, bytes), ExpressionReadOutcome(other, bytes)) << bytes.size() << " bytes";
  }
  TMemoryStream memory;
  // Fixes one outcome in absolute terms, since the comparison above would also hold if both ways
  // were wrong alike. Reading stops after 4+1+4+1 = 10 bytes and leaves the rest for the next
  // reader.
  EXPECT_EQ(ExpressionReadOutcome(memory, std::string("\x01\0\0\0" "7" "\x01\0\0\0" "b" "rest", 14)), "7|b at 10");
}

}  // namespace
