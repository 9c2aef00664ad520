/*
 * Checks how TKXStringParser splits a text at one separator character. Next moves to the following
 * token and reports whether there is one; GetToken then gives it without outer spaces.
 */
#include "core/text/KXString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Tokens(const char* text, char separator) {
  TKXStringParser parser(TKXString(text), separator);
  std::vector<std::string> tokens;
  while (parser.Next()) tokens.push_back(AnsiString(parser.GetToken()));
  // Once Next has returned false, the last token must be gone too.
  EXPECT_EQ(parser.GetToken(), "");
  return tokens;
}

using List = std::vector<std::string>;

}  // namespace

TEST(KXStringParser, YieldsTrimmedTokensUpToTheFirstEmptyOne) {
  struct Case {
    const char* text;
    char separator;
    List tokens;
  } cases[] = {
      {"a, b,,c", ',', {"a", "b"}},
      {" x ; y ", ';', {"x", "y"}},
      {"one", ',', {"one"}},
      {"a,", ',', {"a"}},
      {"a,  ,b", ',', {"a"}},
      {",a", ',', {}},
      {"", ',', {}},
      {"12:30:45", ':', {"12", "30", "45"}},
  };
  // Trimming comes before the test for an empty token, so "a,  ,b" ends after "a" and b is not
  // reached.
  for (const Case& c : cases) EXPECT_EQ(Tokens(c.text, c.separator), c.tokens) << '"' << c.text << '"';
}

TEST(KXStringParser, KeepsItsOwnCopyOfTheText) {
  TKXString text("a|b");
  TKXStringParser parser(text, '|');
  text = "changed";
  ASSERT_TRUE(parser.Next());
  EXPECT_EQ(parser.GetToken(), "a");
  ASSERT_TRUE(parser.Next());
  EXPECT_EQ(parser.GetToken(), "b");
  EXPECT_FALSE(parser.Next());
  EXPECT_FALSE(parser.Next());  // stays at the end
}
