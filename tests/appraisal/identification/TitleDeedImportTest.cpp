/*
 * Covers the steps that bring an imported deed into an identification: filtering out unused items,
 * telling whether a deed is empty, and choosing and placing the receiving deed. TakeReceivingLv
 * hands out a separate deed, the import fills it, and PlaceReceivedLv then puts its content into
 * the first deed or appends it to the list. Deeds and items are built by hand, so no file is read.
 * Items name their deed by number in IdxLV, and links name items by their Index, which is why a
 * replacement has to mend both.
 */
#include "appraisal/identification/deeds/TitleDeedImport.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/ParcelBuildingLinks.h"
#include "appraisal/identification/deeds/TitleDeedNumbering.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "tests/appraisal/identification/LvTestTrees.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using lvtest::Add;

// Returns PCKmen in list order, so one comparison checks both which items are left and their
// sequence.
std::vector<std::string> Numbers(TKXDataObject& lv, const char* list) {
  std::vector<std::string> numbers;
  for (std::uint16_t i = 0; i < lv.GetList(list)->GetCount(); ++i)
    numbers.push_back(Element(lv, list, i).GetString("PCKmen").c_str());
  return numbers;
}

TEST(TitleDeedImportTest, KeepUsedLvItemsDropsTheUnusedItemsAndKeepsTheOrder) {
  struct Case {
    const char* name;
    std::vector<bool> used;
    std::vector<std::string> kept;
  };
  const Case cases[] = {
      {"all used", {true, true, true}, {"1", "2", "3"}},
      {"none used", {false, false, false}, {}},
      {"first and third", {true, false, true}, {"1", "3"}},
  };
  for (const Case& c : cases) {
    TKXDataClassObject lv(&DC_LV);
    // PCKmen is the position counted from 1, so the flags true, false, true must leave "1" and
    // "3". The bool conversion turns the proxy that vector<bool> returns into a plain value.
    for (std::size_t i = 0; i < c.used.size(); ++i)
      Add(lv, "Pozemky", {{"PCKmen", std::to_string(i + 1).c_str()}, {"IsUsed", bool(c.used[i])}});
    // The other four lists get the same items in all cases, two unused and two used, to show that
    // they are filtered by the flags of their own items and not by those of the parcels.
    Add(lv, "Vlastnici", {{"Nazev", "Novak"}, {"IsUsed", false}});
    Add(lv, "Stavby", {{"CP", "12"}, {"IsUsed", true}});
    Add(lv, "Jednotky", {{"CisloJednotky", "3"}, {"IsUsed", false}});
    Add(lv, "Prava stavby", {{"IsUsed", true}});
    KeepUsedLvItems(lv);
    EXPECT_EQ(Numbers(lv, "Pozemky"), c.kept) << c.name;
    EXPECT_EQ(lv.GetList("Vlastnici")->GetCount(), 0) << c.name;
    EXPECT_EQ(lv.GetList("Stavby")->GetCount(), 1) << c.name;
    EXPECT_EQ(lv.GetList("Jednotky")->GetCount(), 0) << c.name;
    EXPECT_EQ(lv.GetList("Prava stavby")->GetCount(), 1) << c.name;
  }
}

// Anything an import would replace makes the deed not empty, owners typed by hand too.
TEST(TitleDeedImportTest, IsLvEmptyAnswersWhetherTheDeedHoldsAnythingAnImportReplaces) {
  // A new deed already holds initial values such as its Id and location. Those must not count as
  // content.
  TKXDataClassObject fresh(&DC_LV);
  EXPECT_TRUE(IsLvEmpty(fresh));

  // One number is set at a time on a new deed, so each of the three must be enough by itself, and
  // a failure names the one that was overlooked.
  for (const char* number : {"Nazev", "LVStavba", "LVPozemek"}) {
    TKXDataClassObject numbered(&DC_LV);
    numbered.SetString(number, "45");
    EXPECT_FALSE(IsLvEmpty(numbered)) << number;
  }
  for (const char* list : {"Vlastnici", "Stavby", "Jednotky", "Pozemky", "Prava stavby", "Neregistrovane", "Sekce B1",
                           "Sekce C", "Sekce D", "Sekce D1", "Sekce E"}) {
    TKXDataClassObject holding(&DC_LV);
    // The appended element has nothing but its initial values: its presence counts, not what it
    // contains.
    Append(holding, list);
    EXPECT_FALSE(IsLvEmpty(holding)) << list;
  }
}

// The import reads into a deed of its own: with "LV mode" 0 it stands for the first deed, whose
// number it carries and whose content it replaces once placed; otherwise it is the next deed.
TEST(TitleDeedImportTest, TheReceivingDeedReplacesTheFirstInModeZeroElseIsAppendedAsANewNumberedOne) {
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  identification.SetByte("LV mode", 0);
  identification.SetDword("Last LV Index", 4);
  // The list is still empty at this point, so in mode 0 this call also has to create the first
  // deed.
  ReceivingLv single = TakeReceivingLv(identification);
  ASSERT_EQ(identification.GetList("Listy vlastnictvi")->GetCount(), 1) << "mode 0 always has its deed";
  TKXDataObject& first = Element(identification, "Listy vlastnictvi", 0);
  ASSERT_NE(single.fresh, nullptr);
  EXPECT_NE(single.fresh.get(), &first) << "read apart from the deed it replaces";
  EXPECT_TRUE(single.replacesFirst);
  EXPECT_EQ(single.fresh->GetDword("Id"), first.GetDword("Id"));
  // Read only now, because creating the missing first deed may itself have moved the counter. What
  // is checked is that placing the content does not move it again.
  const std::uint32_t counter = identification.GetDword("Last LV Index");
  single.fresh->SetString("Nazev", "711");
  PlaceReceivedLv(identification, single);
  ASSERT_EQ(identification.GetList("Listy vlastnictvi")->GetCount(), 1);
  // The address is compared to show that the deed object stays in the list and receives the
  // content, so references such as first remain valid.
  EXPECT_EQ(&Element(identification, "Listy vlastnictvi", 0), &first);
  EXPECT_STREQ(first.GetString("Nazev").c_str(), "711");
  EXPECT_EQ(identification.GetDword("Last LV Index"), counter) << "one deed takes no new number";

  identification.SetByte("LV mode", 1);
  ReceivingLv several = TakeReceivingLv(identification);
  ASSERT_NE(several.fresh, nullptr);
  EXPECT_FALSE(several.replacesFirst);
  EXPECT_EQ(several.fresh->GetDword("Id"), counter + 1);
  EXPECT_EQ(identification.GetDword("Last LV Index"), counter + 1) << "the number is taken before any file is read";
  EXPECT_EQ(identification.GetList("Listy vlastnictvi")->GetCount(), 1) << "appended only once read";
  // The address is kept beforehand because placing may take the deed out of the smart pointer. The
  // last check then shows that this very object was appended and not a copy.
  TKXDataObject* added = several.fresh.get();
  PlaceReceivedLv(identification, several);
  ASSERT_EQ(identification.GetList("Listy vlastnictvi")->GetCount(), 2);
  EXPECT_EQ(&Element(identification, "Listy vlastnictvi", 1), added);
}

TEST(TitleDeedImportTest, TheFirstDeedTakesTheFreshContentButKeepsItsNumberAndDropsStaleLinks) {
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  // Deed 3 is the one to be replaced. Its building 10 and parcel 11 get linked below, while 20 and
  // 21 are not among its items.
  TKXDataClassObject& first = Add(identification, "Listy vlastnictvi", {{"Id", 3u}, {"Nazev", "12"}});
  Add(first, "Stavby", {{"Index", 10u}, {"IdxLV", 3u}});
  Add(first, "Pozemky", {{"Index", 11u}, {"IdxLV", 3u}});
  Add(identification, "Listy vlastnictvi", {{"Id", 4u}, {"Nazev", "13"}});
  LinkParcelToBuilding(identification, 10, 11);
  // A link of items on another deed stays.
  LinkParcelToBuilding(identification, 20, 21);

  TKXDataClassObject fresh(&DC_LV);
  // The number 7 differs from the first deed's 3, so the checks can tell which of the two was
  // kept.
  fresh.SetDword("Id", 7);
  fresh.SetString("Nazev", "777");
  Add(fresh, "Pozemky", {{"Index", 30u}, {"IdxLV", 7u}, {"PCKmen", "5"}});
  Add(fresh, "Pozemky", {{"Index", 31u}, {"IdxLV", 7u}, {"PCKmen", "6"}});
  TakeOverFirstLv(identification, fresh);

  TKXDataObject& taken = Element(identification, "Listy vlastnictvi", 0);
  EXPECT_EQ(&taken, &first) << "the list keeps its deed";
  EXPECT_EQ(taken.GetDword("Id"), 3u);
  EXPECT_STREQ(taken.GetString("Nazev").c_str(), "777");
  EXPECT_EQ(Numbers(taken, "Pozemky"), (std::vector<std::string>{"5", "6"}));
  // The parcels arrive with IdxLV 7, the number of the deed they were read into. They must be
  // changed to 3, or they would name a deed that the identification does not hold.
  for (std::uint16_t i = 0; i < 2; ++i) EXPECT_EQ(Element(taken, "Pozemky", i).GetDword("IdxLV"), 3u);
  EXPECT_EQ(taken.GetList("Stavby")->GetCount(), 0);
  // The link from 10 to 11 goes because its items went with the old content. The one left is
  // recognised by parcel 21.
  ASSERT_EQ(identification.GetList("Vazby")->GetCount(), 1);
  EXPECT_EQ(Element(identification, "Vazby", 0).GetDword("IdxParcela"), 21u);
  EXPECT_EQ(Element(identification, "Listy vlastnictvi", 1).GetDword("Id"), 4u);
}

}  // namespace
