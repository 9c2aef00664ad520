/*
 * Joins lists of texts and expects empty parts to be skipped together with their separator, so
 * "SJ", "" and "podíl 1 / 2" give just one comma.
 */
#include "core/text/JoinedParts.h"

#include <gtest/gtest.h>

namespace {

TEST(JoinedParts, AnEmptyPartLeavesNoSeparatorBehind) {
  const struct {
    std::vector<AnsiString> parts;
    const char* separator;
    const char* joined;
  } cases[] = {
      {{}, ", ", ""},
      {{"", ""}, ", ", ""},
      {{"Novák Jan"}, ", ", "Novák Jan"},
      {{"", "Novák Jan", ""}, ", ", "Novák Jan"},
      {{"SJ", "", "podíl 1 / 2"}, ", ", "SJ, podíl 1 / 2"},
      {{"Novák", "Jan"}, " ", "Novák Jan"},
  };
  for (const auto& c : cases) EXPECT_EQ(JoinedParts(c.parts, c.separator), c.joined) << c.joined;
}

}  // namespace
