#include "appraisal/methods/cost/areas/SpaceTypeChoices.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXList.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TKXDataClass spaceTypeClass;
DataItem spaceTypeItems[] = {kxrows::Saved("Id", dtDword), kxrows::Saved("Name", dtString), kxrows::EndOfTable()};
TKXDataClass spaceListClass;
DataItem spaceListItems[] = {kxrows::Saved("Seznam", dtList, &spaceTypeClass), kxrows::EndOfTable()};

struct ShownChoice {
  std::uint32_t id;
  std::string text;
  std::string altText;
  bool operator==(const ShownChoice&) const = default;
};

TEST(SpaceTypeChoicesTest, CategoriesWithSubtypesOpenAGroupAndOthersArePlainChoices) {
  // The static initializer declares the classes once per process, even when the test is repeated.
  static const bool declared = [] {
    DeclareStandIn(spaceTypeClass, "DC_T_SPACE_TYPE", spaceTypeItems);
    DeclareStandIn(spaceListClass, "DC_T_SPACE_LIST", spaceListItems);
    return true;
  }();
  ASSERT_TRUE(declared);
  TKXDataClassObject definitions(&spaceListClass);
  // 1020 comes after 1200, yet it belongs in the group of 1000, so the grouping cannot rely on
  // neighbouring entries. 1200 and 1100 have no subtypes and keep their order from the list.
  const std::pair<std::uint32_t, const char*> entries[] = {
      {1000, "Kanceláře"_cp}, {1010, "open space"}, {1200, "Sklady"}, {1020, "buňky"_cp}, {1100, "Obchody"}};
  for (const auto& [id, name] : entries) {
    auto* entry = new TKXDataClassObject(&spaceTypeClass);
    entry->SetDword("Id", id);
    entry->SetString("Name", name);
    definitions.GetList("Seznam")->Insert(entry);
  }
  TSpaceTypeChoices choices;
  choices.Rebuild(definitions.GetList("Seznam"));
  std::vector<ShownChoice> shown;
  // The end marker is the loop's stop condition. A null alt_text becomes an empty string, because
  // a std::string must not be built from null.
  for (const SelItem* item = choices.Items(); item->id != kSelItemEnd; ++item)
    shown.push_back({item->id, item->text, item->alt_text ? item->alt_text : ""});
  const std::vector<ShownChoice> expected = {
      {kSelItemGroupStart, "Kanceláře"_cp, ""},
      {1010, "open space", "Kanceláře - open space"_cp},
      {1020, "buňky"_cp, "Kanceláře - buňky"_cp},
      {kSelItemGroupEnd, "", ""},
      {1200, "Sklady", ""},
      {1100, "Obchody", ""},
  };
  EXPECT_EQ(shown, expected);
  // Without a list the end marker must still be there, or loops like the one above would run past
  // the items.
  choices.Rebuild(nullptr);
  EXPECT_EQ(choices.Items()->id, kSelItemEnd);
}

}  // namespace
