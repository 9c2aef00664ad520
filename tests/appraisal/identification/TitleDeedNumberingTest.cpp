/*
 * Exercises the numbering of title deeds: counters that hand out numbers, a check that reports
 * repeated deed numbers, and a renumbering from 1 that removes the repeats. Last LV Index counts
 * deeds and Last LV ID counts their items, and taking a number from one leaves the other alone. LV
 * mode decides which deeds are in use: with 0 it is the first one, with 1 and 2 the whole list.
 * The check and the renumbering work on the list passed in, whether it is the plain one or the BS
 * one.
 */
#include "appraisal/identification/deeds/TitleDeedNumbering.h"

#include "core/data/KXConsistList.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// An identification in the LV mode whose list holds deeds with the numbers given.
void AddDeeds(TKXDataObject& identification, const char* list, const std::vector<std::uint32_t>& ids) {
  // Sets Id directly and does not touch Last LV Index, so a test can set up repeated numbers and a
  // counter that is out of step with them.
  for (std::uint32_t id : ids) Append(identification, list).SetDword("Id", id);
}

std::vector<std::uint32_t> IdsOf(TKXDataObject& identification, const char* list) {
  std::vector<std::uint32_t> ids;
  for (std::uint16_t i = 0; i < identification.GetList(list)->GetCount(); ++i)
    ids.push_back(Element(identification, list, i).GetDword("Id"));
  return ids;
}

TEST(TitleDeedNumberingTest, NewDeedsAndItemsTakeTheNextNumberOfTheirCounter) {
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  // The counter holds the last number given out, so the result equals the counter after the call:
  // from 0 come 1 and then 2.
  EXPECT_EQ(TakeNextLvId(identification), 1u);
  EXPECT_EQ(TakeNextLvId(identification), 2u);
  EXPECT_EQ(identification.GetDword("Last LV Index"), 2u);
  EXPECT_EQ(identification.GetDword("Last LV ID"), 0u);

  // The names are easily confused: Last LV ID belongs to the items, while the Id of a deed comes
  // from Last LV Index. Starting at 41 makes it plain which counter moved.
  identification.SetDword("Last LV ID", 41);
  EXPECT_EQ(TakeNextLvItemIndex(identification), 42u);
  EXPECT_EQ(identification.GetDword("Last LV ID"), 42u);
  EXPECT_EQ(identification.GetDword("Last LV Index"), 2u);
}

TEST(TitleDeedNumberingTest, CheckDuplicateLvIdsReportsEachRepeatAmongTheDeedsInUse) {
  struct Case {
    std::vector<std::uint32_t> ids;
    std::uint8_t lvMode;
    std::uint32_t errors;
  };
  // There is one error for each repeat after the first occurrence, so 2, 2, 2 gives two. In 2, 1,
  // 2 the equal numbers are not neighbours, so comparing adjacent deeds would not be enough.
  const Case cases[] = {
      {{}, 2, 0},
      {{1}, 2, 0},
      {{1, 2, 3}, 2, 0},
      {{1, 2, 2}, 1, 1},
      {{1, 2, 2, 2}, 1, 2},
      {{2, 1, 2}, 2, 1},
      {{1, 2, 2}, 0, 0},  // only the first deed is in use
      {{1, 1}, 0, 0},
  };
  for (const char* list : {"Listy vlastnictvi", "Listy vlastnictvi BS"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << list << " mode " << int(c.lvMode) << " deeds " << c.ids.size()
                                      << " errors " << c.errors);
      TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
      identification.SetByte("LV mode", c.lvMode);
      AddDeeds(identification, list, c.ids);
      TKXConsistList consistList;
      // The result is true when no number repeats; the details go into the list as errors.
      EXPECT_EQ(CheckDuplicateLvIds(identification, identification.GetList(list), consistList), c.errors == 0);
      ASSERT_EQ(consistList.Count(), c.errors);
      for (std::uint32_t i = 0; i < c.errors; ++i) {
        const TKXConsistItem item = consistList.GetItem(i);
        EXPECT_EQ(item.GetType(), ciError);
        EXPECT_STREQ(item.GetText().c_str(), "Duplicitní výskyt identifikátoru listu vlastnictví."_cp);
        // The source text is the same for both lists and does not depend on the one passed in.
        EXPECT_STREQ(item.GetSource().c_str(), "Listy vlastnictvi");
      }
      // The check leaves the numbers as they are; changing them is left to RenumberLvIds.
      EXPECT_EQ(IdsOf(identification, list), c.ids);
    }
  }
}

TEST(TitleDeedNumberingTest, CheckDuplicateLvIdsAddsToWhatTheListHolds) {
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  AddDeeds(identification, "Listy vlastnictvi", {4, 4});
  TKXConsistList consistList;
  // An entry made earlier must survive, because the check appends and does not clear. A caller can
  // therefore gather several checks in one list.
  consistList.AddWarning("earlier", "elsewhere");
  EXPECT_FALSE(CheckDuplicateLvIds(identification, identification.GetList("Listy vlastnictvi"), consistList));
  ASSERT_EQ(consistList.Count(), 2u);
  EXPECT_EQ(consistList.GetItem(0).GetType(), ciWarning);
  EXPECT_EQ(consistList.GetItem(1).GetType(), ciError);
}

TEST(TitleDeedNumberingTest, RenumberLvIdsNumbersTheDeedsInUseFromOne) {
  struct Case {
    std::vector<std::uint32_t> ids;
    std::uint8_t lvMode;
    std::vector<std::uint32_t> renumbered;
    std::uint32_t lastLvIndex;
  };
  // The counter ends at the number of deeds renumbered, whatever it held before: from 9 it goes to
  // 3 for three deeds, to 1 in mode 0 and to 0 for an empty list.
  const Case cases[] = {
      {{}, 2, {}, 0},
      {{7, 2, 2}, 2, {1, 2, 3}, 3},
      {{7, 2, 2}, 1, {1, 2, 3}, 3},
      {{7, 2, 2}, 0, {1, 2, 2}, 1},  // deeds not in use keep their numbers
      {{5}, 0, {1}, 1},
  };
  for (const char* list : {"Listy vlastnictvi", "Listy vlastnictvi BS"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << list << " mode " << int(c.lvMode) << " deeds " << c.ids.size());
      TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
      identification.SetByte("LV mode", c.lvMode);
      identification.SetDword("Last LV Index", 9);
      AddDeeds(identification, list, c.ids);
      RenumberLvIds(identification, identification.GetList(list));
      EXPECT_EQ(IdsOf(identification, list), c.renumbered);
      EXPECT_EQ(identification.GetDword("Last LV Index"), c.lastLvIndex);
    }
  }
}

TEST(TitleDeedNumberingTest, RenumberingRepairsWhatTheCheckFound) {
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  identification.SetByte("LV mode", 1);
  AddDeeds(identification, "Listy vlastnictvi", {3, 3, 1});
  TKXList* deeds = identification.GetList("Listy vlastnictvi");
  TKXConsistList first;
  ASSERT_FALSE(CheckDuplicateLvIds(identification, deeds, first));
  RenumberLvIds(identification, deeds);
  TKXConsistList second;
  EXPECT_TRUE(CheckDuplicateLvIds(identification, deeds, second));
  EXPECT_TRUE(second.IsEmpty());
  // The deeds 3, 3, 1 have become 1, 2, 3 and the counter stands at 3, so the next number is 4 and
  // cannot collide with them.
  EXPECT_EQ(TakeNextLvId(identification), 4u);
}

TEST(TitleDeedNumberingTest, ItemsKeepNamingTheirDeedWhenItIsRenumbered) {
  for (const char* list : {"Listy vlastnictvi", "Listy vlastnictvi BS"}) {
    SCOPED_TRACE(list);
    TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
    identification.SetByte("LV mode", 1);
    // Two deeds share the number 3, so IdxLV 3 alone does not tell which is meant. Items inside
    // the second deed have to follow the deed that holds them, to 2.
    AddDeeds(identification, list, {3, 3, 1});
    TKXDataClassObject& second = Element(identification, list, 1);
    TKXDataClassObject& third = Element(identification, list, 2);
    Append(second, "Pozemky").SetDword("IdxLV", 3);
    Append(second, "Stavby").SetDword("IdxLV", 3);
    Append(third, "Jednotky").SetDword("IdxLV", 1);
    const char* beside = std::string(list).ends_with("BS") ? "Neregistrovane BS" : "Neregistrovane";
    // This item lies beside the deeds, not inside one, so its deed can be found only through the
    // old number: 1 was the third deed, which becomes 3.
    Append(identification, beside).SetDword("IdxLV", 1);
    RenumberLvIds(identification, identification.GetList(list));
    EXPECT_EQ(Element(second, "Pozemky", 0).GetDword("IdxLV"), 2u);
    EXPECT_EQ(Element(second, "Stavby", 0).GetDword("IdxLV"), 2u);
    EXPECT_EQ(Element(third, "Jednotky", 0).GetDword("IdxLV"), 3u);
    // The old and the new numbers overlap: the first deed goes from 3 to 1 while the third goes
    // from 1 to 3. A reference must be translated once from the old number; translating it again
    // would turn this 3 into another deed's number.
    EXPECT_EQ(Element(identification, beside, 0).GetDword("IdxLV"), 3u);
  }
}

}  // namespace
