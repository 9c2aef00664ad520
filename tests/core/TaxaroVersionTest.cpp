/*
 * Checks how a version text becomes numbers plus a suffix, and how it is printed and compared.
 * Reading starts from an object that already holds other values, so the parts a text lacks must be
 * reset, not kept. Printing and comparing work on versions built directly by the constructor, so
 * they don't depend on reading.
 */
#include "core/TaxaroVersion.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

namespace {

struct ReadCase {
  const char* text;
  std::uint32_t major, minor, release, build;
  const char* suffix;
};

}  // namespace

TEST(TaxaroVersion, ReadsEveryShapeAndRefusesMalformedParts) {
  // Reading keeps the parts before the first bad one: "3.x.1" yields major 3, and "3.2.1 beta.4x"
  // keeps "beta" with build 0. Without a second part nothing is kept, so "3" and "32." give zeros.
  const std::vector<ReadCase> cases = {
      {"3.2.1", 3, 2, 1, 0, ""},
      {"3.2.1 beta.45", 3, 2, 1, 45, "beta"},
      {"3.2.1.45", 3, 2, 1, 45, ""},
      {"3.2.1 beta", 3, 2, 1, 0, "beta"},
      {"3.2", 3, 2, 0, 0, ""},
      {"1.97", 1, 97, 0, 0, ""},
      {"2.2.44 beta.3", 2, 2, 44, 3, "beta"},
      {"3.2 rc.5", 3, 2, 0, 5, "rc"},
      {"3", 0, 0, 0, 0, ""},
      {"", 0, 0, 0, 0, ""},
      {"x.2.1", 0, 0, 0, 0, ""},
      {"32.", 0, 0, 0, 0, ""},
      {"321", 0, 0, 0, 0, ""},
      {"3.x.1", 3, 0, 0, 0, ""},
      {"3.2.", 3, 2, 0, 0, ""},
      {"3.2.y", 3, 2, 0, 0, ""},
      {"3.2.1 beta.", 3, 2, 1, 0, ""},
      {"3.2.1 beta.4x", 3, 2, 1, 0, "beta"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TTaxaroVersion v(9, 9, 9, "old", 9);
    v.FromString(c.text);
    EXPECT_EQ(v.Major, c.major);
    EXPECT_EQ(v.Minor, c.minor);
    EXPECT_EQ(v.Release, c.release);
    EXPECT_EQ(v.Build, c.build);
    EXPECT_EQ(v.Suffix, c.suffix);
  }
}

TEST(TaxaroVersion, ReadsOnlyTheGivenRange) {
  TTaxaroVersion v;
  // Positions count from 1 and include both ends: 8 to 12 is "3.2.1".
  v.FromString("Taxaro 3.2.1 (x)", 8, 12);
  EXPECT_EQ(v, TTaxaroVersion(3, 2, 1, "", 0));
  // The text has 16 characters, so 17 is one too far. With the INT_MIN pairs, a plain last - first
  // would overflow int.
  for (const auto& [first, last] : {std::pair{0, 5}, {8, 17}, {8, 9}, {5, 3}, {1, INT_MIN}, {INT_MIN, INT_MAX}}) {
    SCOPED_TRACE(testing::Message() << first << ".." << last);
    TTaxaroVersion bad(3, 2, 1, "", 0);
    bad.FromString("Taxaro 3.2.1 (x)", first, last);
    EXPECT_TRUE(bad.IsInvalid());
  }
}

TEST(TaxaroVersion, PrintsTheFourShapes) {
  EXPECT_EQ(TTaxaroVersion(3, 2, 0, "", 0).ToString(), "3.2.0");
  EXPECT_EQ(TTaxaroVersion(3, 2, 1, "", 7).ToString(), "3.2.1.7");
  EXPECT_EQ(TTaxaroVersion(3, 2, 1, "beta", 0).ToString(), "3.2.1 beta");
  EXPECT_EQ(TTaxaroVersion(3, 2, 1, "beta", 45).ToString(), "3.2.1 beta.45");
  // 4000000000 is above the signed 32-bit maximum, so signed printing would show -294967296. A
  // null suffix prints like an empty one.
  EXPECT_EQ(TTaxaroVersion(4000000000u, 0, 10, nullptr, 0).ToString(), "4000000000.0.10");
  EXPECT_EQ(TTaxaroVersion().ToString(), "0.0.0");
  EXPECT_TRUE(TTaxaroVersion().IsInvalid());
}

TEST(TaxaroVersion, ComparesNumbersOnly) {
  EXPECT_TRUE(TTaxaroVersion(3, 2, 1, "beta", 0) == TTaxaroVersion(3, 2, 1, "", 0));
  EXPECT_FALSE(TTaxaroVersion(3, 2, 1, "beta", 0) != TTaxaroVersion(3, 2, 1, "", 0));
  EXPECT_TRUE(TTaxaroVersion(3, 10, 0, "", 0) > TTaxaroVersion(3, 9, 9, "", 0));
  EXPECT_TRUE(TTaxaroVersion(3, 2, 1, "", 5) < TTaxaroVersion(3, 2, 1, "", 6));
  EXPECT_TRUE(TTaxaroVersion(2, 9, 9, "", 9) < TTaxaroVersion(3, 0, 0, "", 0));
  EXPECT_FALSE(TTaxaroVersion(3, 2, 1, "", 5) > TTaxaroVersion(3, 2, 1, "", 5));
  EXPECT_FALSE(TTaxaroVersion(3, 2, 1, "", 5) < TTaxaroVersion(3, 2, 1, "", 5));
  EXPECT_TRUE(TTaxaroVersion(4000000000u, 0, 0, "", 0) > TTaxaroVersion(5, 0, 0, "", 0));
}
