#include "core/text/RegexMatch.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct MatchCase {
  const char* pattern;
  const char* text;
  bool matches;
};

void ExpectMatches(const std::vector<MatchCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << " text " << c.text);
    EXPECT_EQ(RegexMatch(c.pattern, c.text), c.matches);
  }
}

}  // namespace

TEST(RegexMatch, TheWholeTextMustMatch) {
  ExpectMatches({
      {R"(\d{1,3}/\d{2}/\d{1,4})", "12/34/5678", true},
      {R"(\d{1,3}/\d{2}/\d{1,4})", "12/34/5678x", false},
      {R"(\d{1,3}/\d{2}/\d{1,4})", "x12/34/5678", false},
      {"abc", "ABC", false},
      {"a|bc", "bc", true},
      {"^(ab)+$", "abab", true},
      {"(a+)b\\1", "aabaa", true},
      {"(a+)b\\1", "aaba", false},
      {"[A-Za-z]{2,6}", "c", false},
      {"[A-Za-z]{2,6}", "cz", true},
      {"[A-Za-z]{2,6}", "abcdefg", false},
  });
}

TEST(RegexMatch, ClassesAndEscapes) {
  ExpectMatches({
      {"[[:alpha:]]+", "Abc", true},
      {"[[:alpha:]]+", "Ab1", false},
      {"\\w+\\s\\d", "ab_1 7", true},
      {R"([\*\+\-]+)", "*+-", true},
      {R"([\*\+\-]+)", "*/", false},
      {R"(a\.b)", "a.b", true},
      {R"(a\.b)", "axb", false},
      {"a.b", "a b", true},
      // Ranges whose ends are escaped or are punctuation, as in the e-mail pattern.
      {R"([\{-~]+)", "{|}~", true},
      {R"([\{-~]+)", "z", false},
      {"[#-']+", "#$%&'", true},
      {"[#-']", "(", false},
  });
}

TEST(RegexMatch, RangesGoByTheCodePageCode) {
  // á is 0xE1 and ý 0xFD; č (0xE8) lies between them, ž (0x9E) below.
  EXPECT_TRUE(RegexMatch("[á-ý]+"_cp, "čáý"_cp));
  EXPECT_FALSE(RegexMatch("[á-ý]"_cp, "ž"_cp));
  EXPECT_TRUE(RegexMatch("[š-ž]"_cp, "ť"_cp));
  // By code ž comes before á, so this range is reversed and the pattern does not compile.
  EXPECT_FALSE(RegexMatch("[á-ž]"_cp, "č"_cp));
  EXPECT_TRUE(RegexMatch("Žluťoučký kůň"_cp, "Žluťoučký kůň"_cp));
  EXPECT_FALSE(RegexMatch("žluťoučký"_cp, "Žluťoučký"_cp));
  // Classes follow the "C" locale: Czech letters are no word characters.
  EXPECT_FALSE(RegexMatch("\\w", "č"_cp));
  EXPECT_FALSE(RegexMatch("[[:alpha:]]", "č"_cp));
}

TEST(RegexMatch, GroupsRepeatedZeroTimesMatchNothing) {
  ExpectMatches({
      {"a(# komentář){0}b", "ab", true},
      {"a(# komentář){0}b", "a# komentářb", false},
      {"(x){0}", "", true},
      {"(x){0}", "x", false},
  });
}

TEST(RegexMatch, NullCountsAsEmptyAndBadPatternsMatchNothing) {
  EXPECT_TRUE(RegexMatch(nullptr, nullptr));
  EXPECT_TRUE(RegexMatch(nullptr, ""));
  EXPECT_FALSE(RegexMatch(nullptr, "a"));
  EXPECT_TRUE(RegexMatch("a*", nullptr));
  EXPECT_FALSE(RegexMatch("a+", nullptr));
  for (const char* bad : {"[a", "(a", "a{2,1}", "*a", "\\"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(RegexMatch(bad, "a"));
  }
}

TEST(RegexMatch, CommentGroupsAndRecursionAreRefusedWithoutHanging) {
  // The library would loop for ever compiling the first three.
  ExpectMatches({
      {"a*+(?#)b", "ab", false},
      {"a{1,2}+(?# note)(?#)b", "ab", false},
      {"(?x)a++ (?#)b", "ab", false},
      {"(?#)b", "b", false},
      {"a(?#", "a", false},
  });
  // Recursion, whose matching work grows past any time limit.
  ExpectMatches({
      {"(a|(?R)b)", "ab", false},
      {"(a)(?1)", "aa", false},
      {"(a)(?-1)", "aa", false},
      {"(a)(?+1)(b)", "abb", false},
      {"(?<x>a)(?&x)", "aa", false},
  });
  // Other groups stay as they were, and so does a named back reference.
  ExpectMatches({
      {"(?i)ab", "AB", true},
      {"(?-i)ab", "ab", true},
      {"(?:a|b)+", "abba", true},
      {R"((?<x>a)\k<x>)", "aa", true},
      {"(?=a)a", "a", true},
  });
  // An escaped parenthesis opens no group.
  ExpectMatches({
      {R"(\(?#)", "(#", true},
      {R"(\(?#)", "#", true},
      {R"(\(?#)", "\\", false},
  });
}
