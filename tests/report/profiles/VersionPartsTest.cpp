/*
 * Tests the three version parts as they are typed, raised for saving and taken from a stored
 * version. The parts stay text until Raised turns them into numbers, and that is where bad input
 * shows up as an empty result.
 */
#include "report/profiles/VersionParts.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using Parts = std::array<AnsiString, 3>;

TEST(VersionPartsTest, APartTypedStartsTheLaterPartsFromZero) {
  struct Case {
    std::size_t typed;
    const char* text;
    Parts expected;
  };
  const Case cases[] = {
      {0, "5", {"5", "0", "0"}},
      {1, "7", {"2", "7", "0"}},
      {2, "9", {"2", "3", "9"}},
  };
  for (const Case& c : cases) {
    // Earlier parts are kept and later ones reset: typing 7 into the middle of 2.3.4 gives 2.7.0.
    TVersionParts parts{{"2", "3", "4"}};
    parts.Typed(c.typed, c.text);
    EXPECT_EQ(parts.Parts, c.expected) << c.typed;
  }
}

TEST(VersionPartsTest, TheStoredVersionRaisesTheThirdPart) {
  struct Case {
    Parts parts;
    const char* expected;  // null: no version
  };
  // Blanks around a part are ignored. 4294967295 is the largest 32-bit number and is refused
  // because adding one would overflow; 4294967296 does not even fit.
  const Case cases[] = {
      {{"2", "3", "4"}, "2.3.5"},
      {{" 2", "3 ", "0"}, "2.3.1"},
      {{"2", "x", "4"}, nullptr},
      {{"", "3", "4"}, nullptr},
      {{"2", "-1", "4"}, nullptr},
      {{"2", "3", "4.5"}, nullptr},
      {{"2", "3", "4294967295"}, nullptr},
      {{"2", "3", "4294967296"}, nullptr},
  };
  for (const Case& c : cases) {
    const auto raised = TVersionParts{c.parts}.Raised();
    if (!c.expected) {
      EXPECT_FALSE(raised) << c.parts[0] << "." << c.parts[1] << "." << c.parts[2];
      continue;
    }
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->ToString(), c.expected);
    EXPECT_EQ(raised->Suffix, "");
  }
}

TEST(VersionPartsTest, TheEditsShowTheVersionsThreeParts) {
  // The suffix and its number are dropped.
  EXPECT_EQ(TVersionParts::Of(TTaxaroVersion(3, 2, 1, "beta", 45)).Parts, (Parts{"3", "2", "1"}));
}

}  // namespace
