/*
 * Checks two small text replacements by tables and single calls, above all where a replacement
 * touches its own result.
 */
#include "services/cadastre/WsdpText.h"

#include <gtest/gtest.h>

namespace {

// Only "&lt" and "&gt" are replaced, so a following semicolon remains. In "&&ltlt" the middle
// becomes "<" and the trailing "lt" stays, having no ampersand.
TEST(UnescapeAngleBracketsTest, TurnsEscapedBracketsIntoMarkupAndLeavesTheSemicolon) {
  struct Case {
    const char* text;
    const char* expected;
  } const cases[] = {
      {"&lt;a&gt;", "<;a>;"},
      {"&ltwsse:Security&gt", "<wsse:Security>"},
      {"&amp;lt", "&amp;lt"},
      {"&&ltlt", "&<lt"},
      {"bez zmeny", "bez zmeny"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(UnescapeAngleBrackets(c.text), c.expected) << c.text;
}

TEST(ReplaceTextTest, SearchesAgainFromTheStartUntilThePatternIsGone) {
  // Each replacement can create a new match: "aaab" becomes "aab", then "ab", then "b".
  EXPECT_EQ(ReplaceText("aaab", "ab", "b"), "b");
  EXPECT_EQ(ReplaceText("x-x-x", "-", "+"), "x+x+x");
  // A replacement holding the pattern ends instead of growing for ever.
  EXPECT_EQ(ReplaceText("a.b", ".", ".."), "a..b");
  EXPECT_EQ(ReplaceText("abc", "", "z"), "abc");
}

}  // namespace
