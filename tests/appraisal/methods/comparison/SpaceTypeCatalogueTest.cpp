/*
 * Checks how space types are named, numbered, added and removed in a catalogue list whose ids fall
 * into categories of one hundred, such as 1200 with its items 1201 to 1299. SetUp installs the
 * category texts and fills four category entries into a catalogue that is new for each test. The
 * tests then call the catalogue functions on the list and compare names and ids. The namer is
 * shared by the whole program, so TearDown removes it again.
 */
#include "appraisal/methods/comparison/rent/SpaceTypeCatalogue.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXList.h"
#include "appraisal/document/yield/SpaceTypeNames.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A catalogue with the items of the appraisal's "Definice typu prostor".
TKXDataClass DC_SPACE_TYPE_TEST;
// The list class refers to the entry class by address, through the Seznam row below.
TKXDataClass DC_SPACE_TYPES_TEST;

DataItem catalogueTypeItems[] = {
    kxrows::Saved("Id", dtDword),
    kxrows::Saved("Name", dtString),
    kxrows::EndOfTable(),
};
DataItem catalogueListItems[] = {
    kxrows::Saved("Seznam", dtList, &DC_SPACE_TYPE_TEST),
    kxrows::EndOfTable(),
};

class SpaceTypeCatalogueTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The list class is declared last, so finding it means that both classes are already there.
    if (TKXDataClass::FindDataClass("DC_SPACE_TYPES_TEST")) return;
    DC_SPACE_TYPE_TEST.Declare("DC_SPACE_TYPE_TEST", 0, catalogueTypeItems, 0, nullptr, nullptr, true);
    DC_SPACE_TYPES_TEST.Declare("DC_SPACE_TYPES_TEST", 0, catalogueListItems, 0, nullptr, nullptr, true);
  }

  void SetUp() override {
    InstallSpaceTypeNames();
    for (auto [id, name] : {std::pair<std::uint32_t, const char*>{1000, "Kancelářské prostory"_cp},
                            {1200, "Skladovací prostory"_cp},
                            {1800, "Ostatní jednotky"_cp},
                            {9900, "Nepronajatelné prostory"_cp}})
      Add(id, name);
  }

  void TearDown() override { InstallSpaceTypeNamer(nullptr); }

  void Add(std::uint32_t id, const char* name) {
    TKXDataObject* entry = AppendEntry();
    entry->SetDword("Id", id);
    entry->SetString("Name", name);
  }

  // Adds at the end of the list, and this order matters because new ids follow the last entry of a
  // category. The returned pointer refers to the entry held by the list.
  TKXDataObject* AppendEntry() {
    auto* entry = new TKXDataClassObject(&DC_SPACE_TYPE_TEST);
    List().Insert(entry);
    return entry;
  }

  TKXList& List() { return *catalogue.GetList("Seznam"); }

  std::vector<std::uint32_t> Ids() {
    std::vector<std::uint32_t> ids;
    for (std::uint16_t i = 0; i < List().GetCount(); ++i) ids.push_back(SpaceTypeAt(List(), i)->GetDword("Id"));
    return ids;
  }

  static std::string Name(TKXList* list, std::uint32_t id) { return SpaceTypeDisplayName(list, id).c_str(); }

  TKXDataClassObject catalogue{&DC_SPACE_TYPES_TEST};
};

TEST_F(SpaceTypeCatalogueTest, DisplayNamesJoinTheCategoryTextAndTheItemsName) {
  Add(1201, "Chlazené"_cp);
  EXPECT_EQ(Name(&List(), 1000), "Kancelářské prostory"_cp);
  EXPECT_EQ(Name(&List(), 9900), "Nepronajatelné prostory"_cp);
  // The part before the dash comes from the installed category texts, the part after it from the
  // catalogue entry. That is why 1301 gets its prefix even without a list, whereas 1300, a
  // category the catalogue lacks, gets no name.
  EXPECT_EQ(Name(&List(), 1201), std::string("Skladovací prostory - Chlazené"_cp));
  // An item the catalogue does not hold keeps its category's prefix; outside 10 to 18 only " - ".
  EXPECT_EQ(Name(&List(), 1805), "Ostatní jednotky - "_cp);
  EXPECT_EQ(Name(&List(), 9901), " - ");
  EXPECT_EQ(Name(&List(), 1300), "");
  EXPECT_EQ(Name(nullptr, 1301), "Bytové prostory - "_cp);
}

TEST_F(SpaceTypeCatalogueTest, WithoutTheInstalledNamerEveryNameIsEmpty) {
  InstallSpaceTypeNamer(nullptr);
  EXPECT_EQ(Name(&List(), 1000), "");
}

TEST_F(SpaceTypeCatalogueTest, AnAdditionFollowsTheCategorysLastEntryInListOrder) {
  // The new id is the last entry's id plus one, not the greatest plus one, so 1202 leads to 1203
  // although that id is already taken.
  for (std::uint32_t id : {1201u, 1203u, 1202u}) Add(id, "x");
  // 1202 comes last in the list, so it is the one followed.
  EXPECT_EQ(AddSpaceType(catalogue, 1200, "Nový"_cp), 1203u);
  RemoveSpaceType(List(), 1202);
  RemoveSpaceType(List(), 1203);
  // Now 1203 stands last in its category, so the next id is 1204.
  Add(1203, "y");
  EXPECT_EQ(AddSpaceType(catalogue, 1200, "Další"_cp), 1204u);
  EXPECT_EQ(Name(&List(), 1204), std::string("Skladovací prostory - Další"_cp));
  // The first item of a category without items gets category + 1.
  EXPECT_EQ(AddSpaceType(catalogue, 1000, ""), 1001u);
}

TEST_F(SpaceTypeCatalogueTest, AdditionsAfterDeletionsReuseOnlyTheLastId) {
  EXPECT_EQ(AddSpaceType(catalogue, 1000, "a"), 1001u);
  EXPECT_EQ(AddSpaceType(catalogue, 1000, "b"), 1002u);
  EXPECT_TRUE(RemoveSpaceType(List(), 1002));
  // Removing 1002 leaves 1001 as the last entry, so 1002 is given out again. After 1001 is removed
  // the last entry is still 1002, so the next id is 1003 and the gap stays open.
  EXPECT_EQ(AddSpaceType(catalogue, 1000, "c"), 1002u);
  EXPECT_TRUE(RemoveSpaceType(List(), 1001));
  EXPECT_EQ(AddSpaceType(catalogue, 1000, "d"), 1003u);
  EXPECT_FALSE(RemoveSpaceType(List(), 1001));
}

TEST_F(SpaceTypeCatalogueTest, ACategorysHundredthItemIsRefused) {
  // One more than 1299 would be 1300, the id of the next category itself. The refusal is reported
  // as 0, and the list must stay as it was.
  Add(1299, "poslední"_cp);
  const std::vector<std::uint32_t> before = Ids();
  EXPECT_EQ(NextSpaceTypeId(List(), 1200), 0u);
  EXPECT_EQ(AddSpaceType(catalogue, 1200, "přes"_cp), 0u);
  EXPECT_EQ(Ids(), before);
  // The next category is untouched and still takes its own items.
  EXPECT_EQ(AddSpaceType(catalogue, 1100, "a"), 1101u);
}

}  // namespace
