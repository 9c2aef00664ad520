// The report templates and the saved records find the banks' classes by position: the classes
// the banks register, their own and those they share, follow one another in a fixed order.

#include "core/data/KXDataClass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> ExpectedBankClassOrder() {
  std::vector<std::string> names;
  std::ifstream file(TAXARO_FIXTURES_DIR "/banks/data-classes.txt");
  for (std::string line; std::getline(file, line);)
    if (!line.empty()) names.push_back(line);
  return names;
}

std::vector<std::string> RegisteredClassOrder() {
  std::vector<std::string> names;
  for (std::uint32_t i = 0; i < TKXDataClass::GetRegisteredCount(); ++i)
    names.push_back(TKXDataClass::GetRegisteredClass(i)->GetName());
  return names;
}

TEST(BankDataClassOrder, TheBanksClassesFollowOneAnotherInTheirOrder) {
  const std::vector<std::string> expected = ExpectedBankClassOrder();
  ASSERT_FALSE(expected.empty()) << "the order file holds no class";
  const std::vector<std::string> registered = RegisteredClassOrder();
  const auto first = std::find(registered.begin(), registered.end(), expected.front());
  ASSERT_NE(first, registered.end()) << expected.front() << " is not registered";
  const std::size_t start = std::size_t(first - registered.begin());
  const std::vector<std::string> run(first, registered.begin() + std::min(registered.size(), start + expected.size()));
  EXPECT_EQ(run, expected);
}

}  // namespace
