// Saved appraisals find a title page's items by name and the report templates find its classes
// by position: every bank's title-page classes keep the items, their types and their order, and
// the classes keep their order of registration, whatever the code that declares them shares.

#include "core/data/KXDataClass.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One line of the layout file: the class's name, a tab and its items as ItemsOf writes them.
struct TitleClassLayout {
  std::string name;
  std::string items;
};

std::vector<TitleClassLayout> ExpectedTitleLayouts() {
  std::vector<TitleClassLayout> layouts;
  std::ifstream file(TAXARO_FIXTURES_DIR "/banks/title-classes.tsv");
  for (std::string line; std::getline(file, line);) {
    const std::size_t tab = line.find('\t');
    if (tab != std::string::npos) layouts.push_back({line.substr(0, tab), line.substr(tab + 1)});
  }
  return layouts;
}

// The registered title-page classes in their order of registration.
std::vector<TitleClassLayout> RegisteredTitleLayouts() {
  std::vector<TitleClassLayout> layouts;
  for (std::uint32_t i = 0; i < TKXDataClass::GetRegisteredCount(); ++i) {
    const TKXDataClass* dataClass = TKXDataClass::GetRegisteredClass(i);
    if (std::string_view(dataClass->GetName()).starts_with("DC_TITULNI"))
      layouts.push_back({dataClass->GetName(), ItemsOf(*dataClass)});
  }
  return layouts;
}

TEST(BankTitleClassLayout, EveryTitleClassKeepsItsItemsTypesAndPlace) {
  const std::vector<TitleClassLayout> expected = ExpectedTitleLayouts();
  const std::vector<TitleClassLayout> registered = RegisteredTitleLayouts();
  ASSERT_FALSE(expected.empty()) << "the layout file holds no class";
  ASSERT_FALSE(registered.empty()) << "no title-page class is registered";
  for (std::size_t i = 0; i < std::max(expected.size(), registered.size()); ++i) {
    const std::string want = i < expected.size() ? expected[i].name + '\t' + expected[i].items : "(none)";
    const std::string have = i < registered.size() ? registered[i].name + '\t' + registered[i].items : "(none)";
    EXPECT_EQ(have, want) << "title class " << i;
  }
}

}  // namespace
