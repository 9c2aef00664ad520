/*
 * Checks that AnsiText, a parameter type for text, takes literals, code page 1250 literals,
 * strings and bare pointers without changing a byte, and that it keeps null apart from empty text.
 */
#include "platform/rtl/text/AnsiText.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// Runs both implicit conversions, into AnsiText on the way in and into AnsiString on the way out.
AnsiString Passed(AnsiText text) { return text; }

// A table of literals keeps its rows' pointers: the choice rows hand them on as they are.
struct Row {
  int id;
  AnsiText text;
};
constexpr Row kRows[] = {{1, "nic"}, {2, "dohlídky"_cp}, {3, nullptr}};

TEST(AnsiTextTest, KeepsTheBytesOfEachKindOfTextItTakes) {
  const AnsiString built = std::string("Stav ke dni ") + "dohlídky"_cp;
  const char* pointer = built.c_str();
  EXPECT_EQ(Passed("Aktualizace"), "Aktualizace");
  // The literal is split after \xED because the d that follows would be read as another hex digit.
  EXPECT_EQ(Passed("Stav ke dni dohlídky"_cp), "Stav ke dni dohl\xED" "dky");
  EXPECT_EQ(Passed(built), built);
  EXPECT_EQ(Passed(pointer), built);
  EXPECT_EQ(Passed(built + "!"), built + "!");
  EXPECT_EQ(Passed(AnsiText("a\0b", 3)), std::string("a\0b", 3));
  EXPECT_EQ(AnsiToQString("Stav ke dni dohlídky"_cp), QString::fromUtf8("Stav ke dni dohlídky"));
}

TEST(AnsiTextTest, ATableOfLiteralsKeepsItsPointersAndANullStaysNull) {
  EXPECT_STREQ(kRows[0].text.c_str(), "nic");
  // Eight bytes for eight letters; in UTF-8 the í would make it nine.
  EXPECT_EQ(kRows[1].text.size(), 8u);
  EXPECT_EQ(std::string_view(kRows[1].text), std::string_view("dohl\xED" "dky"));
  EXPECT_EQ(kRows[2].text.c_str(), nullptr);
  EXPECT_TRUE(kRows[2].text.empty());
  EXPECT_EQ(AnsiString(kRows[2].text), "");
  EXPECT_EQ(AnsiToQString(kRows[2].text), QString());
}

}  // namespace
