#include "core/export/KXJSON.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/FormatSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>

namespace {

using namespace std::string_literals;

// A failed parse is recorded but does not stop the test, since gtest's ASSERT macros cannot be
// used in a function that returns a value. The caller gets a non-null document either way,
// possibly with members missing.
std::unique_ptr<TKXJSON> Parsed(const std::string& text, std::uint8_t mode = 0) {
  auto json = std::make_unique<TKXJSON>(mode);
  EXPECT_TRUE(json->Parse(text)) << json->ErrorText;
  return json;
}

// The message is returned by value because the document that holds it is gone when the function
// ends.
std::string ErrorOf(const std::string& text, std::uint8_t mode = 0) {
  TKXJSON json(mode);
  EXPECT_FALSE(json.Parse(text)) << text;
  return json.ErrorText;
}

// The prefix ends with a space, so the line number follows directly: kMissingColon with 1 and 6
// ends in "na řádku 1 na pozici 6."
std::string Message(const char* prefix, int line, int column) {
  return prefix + std::to_string(line) + " na pozici " + std::to_string(column) + ".";
}

// The string value of member "s" of a document whose body is given as the JSON source.
std::string StringValue(const std::string& body, std::uint8_t mode) {
  // The temporary document lives until the string has been copied into the result.
  return Parsed("{\"s\":\"" + body + "\"}", mode)->GetString("s");
}

TEST(KXJSON, ReadsEveryKindOfValue) {
  auto json = Parsed(R"({"s":"text", "n":12.5, "t":true, "f":false, "z":null, "o":{"a":1}, "a":[1,"x",{}]})");
  // ASSERT, because the loop below indexes seven items.
  ASSERT_EQ(json->GetCount(), 7);
  const std::uint8_t kinds[] = {JSON_STRING, JSON_NUMBER, JSON_BOOL, JSON_BOOL, JSON_NULL, JSON_OBJECT, JSON_ARRAY};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(json->GetItem(i)->Type, kinds[i]) << i;
  EXPECT_EQ(json->GetItem(0)->Name, "s");

  EXPECT_EQ(json->GetString("s"), "text");
  EXPECT_EQ(json->GetDouble("n"), 12.5);
  // The fraction is cut off, so 12.5 reads as 12.
  EXPECT_EQ(json->GetInt("n"), 12);
  EXPECT_TRUE(json->GetBool("t"));
  EXPECT_FALSE(json->GetBool("f"));
  EXPECT_EQ(json->GetItem(2)->Boolean, 1);
  EXPECT_EQ(json->GetObject("o")->GetInt("a"), 1);

  // A scalar has size 1 and null has size 0; an object gives its number of members and an array
  // its number of elements.
  EXPECT_EQ(json->GetSize("s"), 1);
  EXPECT_EQ(json->GetSize("n"), 1);
  EXPECT_EQ(json->GetSize("t"), 1);
  EXPECT_EQ(json->GetSize("z"), 0);
  EXPECT_EQ(json->GetSize("o"), 1);
  EXPECT_EQ(json->GetSize("a"), 3);
  EXPECT_EQ(json->GetArrayInt("a", 0), 1);
  EXPECT_EQ(json->GetArrayString("a", 1), "x");
  ASSERT_NE(json->GetArrayObject("a", 2), nullptr);
  EXPECT_EQ(json->GetArrayObject("a", 2)->GetCount(), 0);
}

TEST(KXJSON, WalksNestedObjectsAndArrays) {
  auto json = Parsed(
      "{\r\n"
      "  \"data\": {\"rows\": [ {\"id\": 7, \"tags\": [\"a\", \"b\"]}, {\"id\": 8, \"tags\": []} ],\r\n"
      "            \"matrix\": [[1, 2], [3, [4]]]}\r\n"
      "}\r\n");
  TKXJSON* data = json->GetObject("data");
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->GetSize("rows"), 2);
  EXPECT_EQ(data->GetArrayObject("rows", 0)->GetInt("id"), 7);
  EXPECT_EQ(data->GetArrayObject("rows", 0)->GetArrayString("tags", 1), "b");
  EXPECT_EQ(data->GetArrayObject("rows", 1)->GetInt("id"), 8);
  EXPECT_EQ(data->GetArrayObject("rows", 1)->GetSize("tags"), 0);

  // Member 0 is rows and member 1 is matrix. Arrays directly inside arrays are reached item by
  // item: second is [3, [4]], so its item 1 is again an array, whose item 0 is 4.
  const TKXJSONItem* matrix = data->GetItem(1);
  ASSERT_EQ(matrix->Type, JSON_ARRAY);
  const TKXJSONItem* second = matrix->Array->GetItem(1);
  ASSERT_EQ(second->Type, JSON_ARRAY);
  EXPECT_EQ(second->Array->GetItem(0)->Number, 3);
  EXPECT_EQ(second->Array->GetItem(1)->Array->GetItem(0)->Number, 4);
  // Elements of an array carry an empty name.
  EXPECT_EQ(second->Name, "");
}

struct EscapeCase {
  const char* label;
  const char* body;  // JSON source between the quotes
  std::uint8_t mode;
  std::string expected;
};

// gtest finds PrintTo through the namespace of its argument. The mode is cast because a
// std::uint8_t would be printed as a character.
void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.label << " mode " << int(c.mode); }

class KXJSONEscapes : public testing::TestWithParam<EscapeCase> {};

TEST_P(KXJSONEscapes, DecodeToCodePage1250) {
  EXPECT_EQ(StringValue(GetParam().body, GetParam().mode), GetParam().expected) << GetParam().body;
}

INSTANTIATE_TEST_SUITE_P(
    Table, KXJSONEscapes,
    testing::Values(EscapeCase{"QuoteBackslashSlash", R"(a\"b\\c\/d)", 0, "a\"b\\c/d"},
                    EscapeCase{"QuoteBackslashSlash", R"(a\"b\\c\/d)", 1, "a\"b\\c/d"},
                    EscapeCase{"ControlLetters", R"(\b\f\n\r\t)", 0, "\b\f\n\r\t"},
                    EscapeCase{"ControlLetters", R"(\b\f\n\r\t)", 1, "\b\f\n\r\t"},
                    EscapeCase{"UnicodeEscape", R"(x\u00e9y)", 0, "x\xE9y"},
                    EscapeCase{"UnicodeEscapeDropped", R"(x\u00E9y)", 1, "xy"},
                    EscapeCase{"CzechAndEuro", R"(\u0158\u010d\u20AC)", 0, "Řč€"_cp},
                    EscapeCase{"OutsideTheCodePage", R"(a\u4E2Db)", 0, "a?b"},
                    // A pair of surrogates stands for one character beyond the code page.
                    EscapeCase{"SurrogatePair", R"(a\uD83D\uDE00b)", 0, "a?b"},
                    EscapeCase{"LoneSurrogate", R"(a\uDE00b)", 0, "a?b"},
                    EscapeCase{"NotHexadecimal", R"(\u12G4)", 0, "?"},
                    EscapeCase{"UnknownLetter", R"(a\qb\0c)", 0, "abc"},
                    EscapeCase{"UnknownLetter", R"(a\qb\0c)", 1, "abc"},
                    EscapeCase{"Utf8", "P\xC5\x99\xC3\xADjmen\xC3\xAD", 1, "Příjmení"_cp},
                    EscapeCase{"RawBytesKept", "\xC3\xA9", 0, "\xC3\xA9"},
                    EscapeCase{"Utf8OutsideTheCodePage", "a\xF0\x9F\x98\x80z", 1, "a?z"},
                    EscapeCase{"Empty", "", 0, ""}));

TEST(KXJSON, NamesAreDecodedLikeValues) {
  EXPECT_EQ(Parsed(R"({"\u010das":1})", 0)->GetInt("čas"_cp), 1);
  // The literal is split because the a of "as" is a hexadecimal digit and would be taken into the
  // \x8D escape.
  EXPECT_EQ(Parsed("{\"\xC4\x8D" "as\":2}", 1)->GetInt("čas"_cp), 2);
}

// The token is pasted between the colon and the closing brace, so the parser sees it as source
// text: "1," makes {"n":1,}, a number with a trailing comma.
struct NumberCase {
  const char* token;
  double expected;
};

// A tab would not survive in a test name.
void PrintTo(const NumberCase& c, std::ostream* os) {
  for (const char* p = c.token; *p; ++p) *os << (*p == '\t' ? "<tab>" : std::string(1, *p));
}

class KXJSONNumbers : public testing::TestWithParam<NumberCase> {};

// The item is a number even where the token does not convert. Keywords count in lower case only,
// so True and NULL fall through to 0, and a colon or a tab stays part of the token and spoils it.
// The 23-digit token is expected to give the value of its first 20 digits.
TEST_P(KXJSONNumbers, ConvertBareTokens) {
  auto json = Parsed("{\"n\":"s + GetParam().token + "}");
  EXPECT_EQ(json->GetItem(0)->Type, JSON_NUMBER) << GetParam().token;
  EXPECT_EQ(json->GetDouble("n"), GetParam().expected) << GetParam().token;
}

// Tokens that do not convert read as 0 without an error.
INSTANTIATE_TEST_SUITE_P(Table, KXJSONNumbers,
                         testing::Values(NumberCase{"1.5e2", 150}, NumberCase{"-2.5E-1", -0.25}, NumberCase{"1e+3", 1000},
                                         NumberCase{"42", 42}, NumberCase{"-0.125", -0.125},
                                         NumberCase{"12345678901234567890123", 12345678901234567890.0},
                                         NumberCase{"True", 0}, NumberCase{"NULL", 0}, NumberCase{"1.2.3", 0},
                                         NumberCase{"1,", 1}, NumberCase{"1:2", 0}, NumberCase{"1\t", 0},
                                         NumberCase{"1e999", 0}, NumberCase{"nan", 0}, NumberCase{"0x10", 0}));

TEST(KXJSON, NumbersUseThePointWhateverTheLocale) {
  // Parse alone runs under the Czech settings. They are put back before the getters are called,
  // and so that later tests do not inherit them.
  const TFormatSettings saved = FormatSettings;
  FormatSettings = TFormatSettings::Czech();
  auto json = Parsed(R"({"n":2.75, "s":"3.25", "c":"3,25"})");
  FormatSettings = saved;
  EXPECT_EQ(json->GetDouble("n"), 2.75);
  EXPECT_EQ(json->GetDouble("s"), 3.25);
  // Text that does not convert gives NaN, and a decimal comma is not accepted in place of the
  // point.
  EXPECT_TRUE(std::isnan(json->GetDouble("c")));
}

TEST(KXJSON, IntegersAreTruncatedTowardZero) {
  auto json = Parsed(R"({"neg":-2.9, "pos":2.9, "big":1e10, "text":"3.25", "word":"abc"})");
  // Cutting toward zero differs from rounding down for negative values: -2.9 gives -2, not -3.
  EXPECT_EQ(json->GetInt("neg"), -2);
  EXPECT_EQ(json->GetInt("pos"), 2);
  // 1e10 is above 2147483647, the largest 32-bit int, and gives the same -1 as a missing member.
  EXPECT_EQ(json->GetInt("big"), -1);
  // GetInt does not convert text, whereas GetDouble on the next line does.
  EXPECT_EQ(json->GetInt("text"), -1);
  EXPECT_EQ(json->GetDouble("text"), 3.25);
  EXPECT_TRUE(std::isnan(json->GetDouble("word")));
}

TEST(KXJSON, MissingMembersAndOtherTypesGiveTheDefaults) {
  auto json = Parsed(R"({"n":5, "s":"x", "b":true, "z":null, "o":{}, "a":[1], "T":True})");
  // Each member is tried with every getter but the one of its own type.
  for (const std::string name : {"missing", "n", "s", "b", "z", "o", "a"}) {
    SCOPED_TRACE(name);
    if (name != "b") {
      EXPECT_FALSE(json->GetBool(name));
    }
    if (name != "n") {
      EXPECT_EQ(json->GetInt(name), -1);
    }
    if (name != "s") {
      EXPECT_EQ(json->GetString(name), "");
      EXPECT_EQ(json->GetDate(name), 0);
    }
    if (name != "o") {
      EXPECT_EQ(json->GetObject(name), nullptr);
    }
    // Where the name is no array the index plays no part, and the default comes back instead of an
    // exception.
    if (name != "a") {
      EXPECT_EQ(json->GetArrayObject(name, 0), nullptr);
      EXPECT_EQ(json->GetArrayString(name, 0), "");
      EXPECT_EQ(json->GetArrayInt(name, 0), -1);
    }
  }
  // Checked with isnan because NaN compares unequal even to itself, so EXPECT_EQ could not pass.
  EXPECT_TRUE(std::isnan(json->GetDouble("missing")));
  EXPECT_TRUE(std::isnan(json->GetDouble("b")));
  EXPECT_EQ(json->GetSize("missing"), 0);
  EXPECT_EQ(json->GetSize("o"), 0);
  // A keyword in other letter case is a number 0, not a boolean.
  EXPECT_FALSE(json->GetBool("T"));
  EXPECT_EQ(json->GetSize("T"), 1);
}

TEST(KXJSON, ArrayElementsAreTakenWhateverTheirType) {
  auto json = Parsed(R"({"a":["x", 2.5, {"k":1}, null]})");
  // An element of the wrong type reads as 0 here; -1 is the answer when the array itself is
  // missing.
  EXPECT_EQ(json->GetArrayInt("a", 0), 0);
  EXPECT_EQ(json->GetArrayInt("a", 1), 2);
  EXPECT_EQ(json->GetArrayString("a", 1), "");
  EXPECT_EQ(json->GetArrayObject("a", 1), nullptr);
  EXPECT_EQ(json->GetArrayObject("a", 2)->GetInt("k"), 1);
}

TEST(KXJSON, IndexesOutsideTheArrayRaise) {
  auto json = Parsed(R"({"a":[1, 2, 3]})");
  // Three elements allow indexes 0 to 2, so 3 is the first that raises. A caller must check
  // GetSize before it walks an array.
  EXPECT_THROW(json->GetArrayInt("a", 5), std::out_of_range);
  EXPECT_THROW(json->GetArrayString("a", 3), std::out_of_range);
  EXPECT_THROW(json->GetArrayObject("a", -1), std::out_of_range);
  // There is no "b", so the default is returned although index 5 would be outside the array above.
  EXPECT_EQ(json->GetArrayInt("b", 5), -1);
  // The root has one member, which leaves 0 as its one valid index.
  EXPECT_THROW(json->GetItem(1), std::out_of_range);
  EXPECT_THROW(json->GetItem(-1), std::out_of_range);
}

TEST(KXJSON, TheFirstOfTwoEqualNamesWins) {
  auto json = Parsed(R"({"a":1, "a":"two", "a":[3]})");
  // Duplicates are all kept in their order; it is the lookup by name that stops at the first.
  // GetString therefore meets the number 1 and returns the empty default, without going on to
  // "two".
  EXPECT_EQ(json->GetCount(), 3);
  EXPECT_EQ(json->GetInt("a"), 1);
  EXPECT_EQ(json->GetString("a"), "");
  EXPECT_EQ(json->GetSize("a"), 1);
}

TEST(KXJSON, LenientPlacesStayLenient) {
  EXPECT_EQ(Parsed(" \t\r\n {}")->GetCount(), 0);
  // Parsing ends with the closing brace of the root, and what follows it is not examined.
  EXPECT_EQ(Parsed(R"({"a":1} trailing [ garbage)")->GetInt("a"), 1);
  EXPECT_EQ(Parsed(R"({"a":1,})")->GetCount(), 1);
  EXPECT_EQ(Parsed(R"({"a":[]})")->GetSize("a"), 0);
  EXPECT_EQ(Parsed(R"({"a":[1,]})")->GetSize("a"), 1);

  // A blank between the comma and the bracket makes an extra element with nothing in it, which
  // reads as 0. Without the blank, as in [1,], no element is added.
  auto spaced = Parsed(R"({"a":[1, ]})");
  ASSERT_EQ(spaced->GetSize("a"), 2);
  EXPECT_EQ(spaced->GetArrayInt("a", 0), 1);
  EXPECT_EQ(spaced->GetArrayInt("a", 1), 0);
  EXPECT_EQ(Parsed(R"({"a":[ ]})")->GetSize("a"), 1);

  // A tab after a number belongs to the token, so "1\t" does not convert and gives 0. The comma
  // still ends it, and "b" is read normally.
  auto tabbed = Parsed("{\"a\":1\t,\"b\":2}");
  EXPECT_EQ(tabbed->GetInt("a"), 0);
  EXPECT_EQ(tabbed->GetInt("b"), 2);
}

TEST(KXJSON, ReadsDatesFromTheirFirstTenCharacters) {
  auto json = Parsed(R"({"d":"2024-02-29", "dt":"2024-02-29T13:45:00", "slash":"2024/02/29 x", "next":"1900-01-01",
                         "bad":"2023-02-29", "month":"2024-13-01", "short":"2024-1-1", "word":"abcd-01-01", "n":20240229})");
  // Dates are day counts in which 1899-12-30 is day 0, hence 2 for 1900-01-01 below.
  EXPECT_EQ(json->GetDate("d"), 45351);
  EXPECT_EQ(json->GetDate("dt"), 45351);
  EXPECT_EQ(json->GetDate("slash"), 45351);
  EXPECT_EQ(json->GetDate("next"), 2);
  // Each of these yields 0: 2023 is no leap year, there is no month 13, "2024-1-1" has only eight
  // characters, "abcd" is no year, and a number is not taken as a date.
  for (const char* name : {"bad", "month", "short", "word", "n"}) EXPECT_EQ(json->GetDate(name), 0) << name;
}

// Line and column both count from 1, and the column starts again at 1 on every line.
struct JsonErrorCase {
  const char* label;
  std::string text;
  const char* prefix;
  int line;
  int column;
};

// These prefixes hold each message up to the line number, in code page 1250 like ErrorText;
// Message appends the rest.
const char* const kBadStart = "Chybný začátek JSON na řádku "_cp;
const char* const kUnterminated = "Chybně ukončený textový řetězec na řádku "_cp;
const char* const kMissingName = "Chybí uveden název hodnoty na řádku "_cp;
const char* const kMissingColon = "Chybí uveden oddělovač názvu a hodnoty na řádku "_cp;
const char* const kUnclosedObject = "Chybí znak ukončení objektu na řádku "_cp;
const char* const kUnclosedArray = "Chybí znak ukončení pole na řádku "_cp;
const char* const kTooDeep = "Příliš mnoho vnořených objektů a polí na řádku "_cp;

// Prints the label alone, since the text may contain line breaks.
void PrintTo(const JsonErrorCase& c, std::ostream* os) { *os << c.label; }

class KXJSONErrors : public testing::TestWithParam<JsonErrorCase> {};

TEST_P(KXJSONErrors, NameTheLineAndColumn) {
  const JsonErrorCase& c = GetParam();
  EXPECT_EQ(ErrorOf(c.text), Message(c.prefix, c.line, c.column)) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, KXJSONErrors,
    testing::Values(JsonErrorCase{"EmptyText", "", kBadStart, 1, 1},
                    JsonErrorCase{"ArrayAtStart", "[1]", kBadStart, 1, 1},
                    JsonErrorCase{"ArrayAfterBlankLine", "  \r\n [1]", kBadStart, 2, 2},
                    JsonErrorCase{"LetterAtStart", "x{}", kBadStart, 1, 1},
                    JsonErrorCase{"LeadingComma", "{,}", kMissingName, 1, 2},
                    JsonErrorCase{"UnquotedName", "{ a:1}", kMissingName, 1, 3},
                    JsonErrorCase{"UnquotedNameOnLine2", "{\"a\":1,\r\n x:2}", kMissingName, 2, 2},
                    JsonErrorCase{"LfCrIsOneBreak", "{\n\r\n\"a\":1,,}", kMissingName, 3, 7},
                    JsonErrorCase{"DigitForColon", "{\"a\" 1}", kMissingColon, 1, 6},
                    JsonErrorCase{"ColumnsCountBytes", "{\"\xC3\xA9\" 1}", kMissingColon, 1, 7},
                    JsonErrorCase{"NameWithoutValue", "{\"a\"}", kMissingColon, 1, 5},
                    JsonErrorCase{"OpenValue", "{\"a\":\"abc", kUnterminated, 1, 10},
                    JsonErrorCase{"OpenName", "{\"abc", kUnterminated, 1, 6},
                    JsonErrorCase{"OpenNestedValue", "{\"a\":{\"b\":[\"x", kUnterminated, 1, 14},
                    JsonErrorCase{"ShortUnicodeEscape", "{\"a\":\"x\\u12", kUnterminated, 1, 12},
                    JsonErrorCase{"BackslashAtEnd", "{\"a\":\"x\\", kUnterminated, 1, 9},
                    JsonErrorCase{"MissingComma", "{\"a\":1 \"b\":2}", kUnclosedObject, 1, 8},
                    JsonErrorCase{"EndAfterValue", "{\"a\":1", kUnclosedObject, 1, 7},
                    JsonErrorCase{"EndAfterColon", "{\"a\":", kUnclosedObject, 1, 6},
                    JsonErrorCase{"BracketClosesObject", "{\"a\":{\"b\":1]}", kUnclosedObject, 1, 12},
                    JsonErrorCase{"MissingElementComma", "{\"a\":[1 2]}", kUnclosedArray, 1, 9},
                    JsonErrorCase{"EndInArray", "{\"a\":[1,\n2\n", kUnclosedArray, 3, 1}));

TEST(KXJSON, ErrorsInNestedValuesReachTheRoot) {
  TKXJSON json(0);
  EXPECT_FALSE(json.Parse("{\"ok\":1, \"a\":[{\"b\":[1, {\"c\" 2}]}]}"));
  // The position is counted from the start of the whole document, not of the inner object: the
  // digit that stands where the colon belongs is byte 29.
  EXPECT_EQ(json.ErrorText, Message(kMissingColon, 1, 29));
  // The members read before the error stay, though callers do not rely on them.
  EXPECT_EQ(json.GetCount(), 1);
}

// Puts depth arrays inside the root object, so the document is depth + 1 levels deep: Nested(2)
// gives {"a":[[]]}.
std::string Nested(int depth) {
  return "{\"a\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

TEST(KXJSON, NestingIsBoundedWithAMessage) {
  // The root object counts as the first level.
  auto deepest = Parsed(Nested(kKXJSONMaxDepth - 1));
  EXPECT_EQ(deepest->GetSize("a"), 1);

  // The text {"a": takes five bytes, so bracket number n stands in column 5 + n. The root uses up
  // one level, which makes bracket number kKXJSONMaxDepth the first one too many.
  EXPECT_EQ(ErrorOf(Nested(kKXJSONMaxDepth)), Message(kTooDeep, 1, 5 + kKXJSONMaxDepth));
  // A million open brackets must stop at the same byte, which keeps the depth of the input from
  // exhausting the stack.
  EXPECT_EQ(ErrorOf("{\"a\":" + std::string(1000000, '[')), Message(kTooDeep, 1, 5 + kKXJSONMaxDepth));

  std::string objects = "{";
  for (int i = 0; i < 100000; ++i) objects += "\"x\":{";
  // rfind with position 0 matches at the start of the string only, so this compares the prefix and
  // leaves the position out.
  EXPECT_EQ(ErrorOf(objects).rfind(kTooDeep, 0), 0u);
}

// Outside input: whatever the bytes, Parse answers and never reads past the text.
TEST(KXJSON, MangledDocumentsNeverEscapeParse) {
  const std::string source = R"({"a":[1, -2.5e3, "x\u00e9\"y", {"b":null, "c":[true,false, ]}], "d":{}})";
  const std::string noise = "{}[]\",:\\u \t\r\n0e.-x\x80\xC3";
  // The fixed seed gives the same documents in every run, so a failure can be repeated.
  std::mt19937 generator(7);
  for (int round = 0; round < 3000; ++round) {
    std::string text = source;
    for (int edits = 1 + int(generator() % 4); edits > 0; --edits) {
      // One more than the size makes the end a valid place to insert, and keeps the divisor above
      // zero once the text has been cut to nothing.
      const std::size_t at = generator() % (text.size() + 1);
      switch (generator() % 3) {
        case 0:
          text.insert(at, 1, noise[generator() % noise.size()]);
          break;
        case 1:
          if (at < text.size()) text.erase(at, 1);
          break;
        default:
          // As at is not beyond the size, this cuts the tail off and never lengthens the text.
          text.resize(at);
      }
    }
    for (std::uint8_t mode : {0, 1}) {
      TKXJSON json(mode);
      // Either answer is accepted, because an edit may leave a readable document; a refusal must
      // come with a message.
      if (!json.Parse(text)) {
        EXPECT_FALSE(json.ErrorText.empty()) << text;
      }
    }
  }
}

}  // namespace
