#include "appraisal/review/model/ObjectValueTable.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <vector>

namespace {

// The table answers as a map of the same values would, through its growth and over values
// remembered again, for objects lying next to each other as a list's do. The objects are
// only addresses to the table, never read.
TEST(ObjectValueTable, AnswersAsAMapOfTheSameValuesWould) {
  constexpr std::size_t kObjects = 1500;
  std::vector<std::max_align_t> cells(kObjects);
  const auto object = [&cells](std::size_t i) { return reinterpret_cast<const TKXObject*>(&cells[i]); };
  TObjectValueTable table;
  std::map<const TKXObject*, double> expected;
  EXPECT_FALSE(table.Find(object(0)).has_value()) << "an empty table";
  for (std::size_t i = 0; i < kObjects; i += 2) {
    table.Put(object(i), double(i) * 1.5);
    expected[object(i)] = double(i) * 1.5;
  }
  for (std::size_t i = 0; i < kObjects; i += 6) {
    table.Put(object(i), -double(i));
    expected[object(i)] = -double(i);
  }
  table.Put(nullptr, 7.0);
  for (std::size_t i = 0; i < kObjects; ++i) {
    const auto found = expected.find(object(i));
    const std::optional<double> value = table.Find(object(i));
    ASSERT_EQ(value.has_value(), found != expected.end()) << i;
    if (value) EXPECT_EQ(*value, found->second) << i;
  }
  EXPECT_FALSE(table.Find(nullptr).has_value()) << "no object, no value";
}

}  // namespace
