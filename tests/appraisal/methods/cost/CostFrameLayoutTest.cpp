/*
 * Checks the rules that decide what a cost frame shows: measure units, panels, frame modes, tabs,
 * captions and fixed lists, and the address of an indicator page. The rules are plain functions
 * from codes and flags to a result, so the tests need no window and no shared state. Rules with
 * many combinations are run from tables in which a row holds the inputs and the expected outcome.
 * The codes are stored numbers rather than list positions, which is why ids and texts are checked
 * apart.
 */
#include "appraisal/methods/cost/choices/CostFrameLayout.h"
#include "appraisal/methods/cost/choices/CostFrameLists.h"
#include "appraisal/methods/cost/indicators/CostIndicatorPages.h"

#include "core/classes/KXBasic.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Unlike a walk that skips group markers, this keeps them, so an equal result also proves that the
// list has no groups.
std::vector<std::uint32_t> LayoutIds(const SelItem* items) {
  std::vector<std::uint32_t> ids;
  for (; items->id != kSelItemEnd; ++items) ids.push_back(items->id);
  return ids;
}

TEST(CostFrameLayoutTest, MeasureUnitsInTheirOrderAndTheBuildingsShortList) {
  EXPECT_EQ(LayoutIds(MeasureUnitItems(false)), (std::vector<std::uint32_t>{2, 1, 5, 6, 7, 0, 3, 4}));
  // The short list is the first four entries of the full one, in the same order.
  EXPECT_EQ(LayoutIds(MeasureUnitItems(true)), (std::vector<std::uint32_t>{2, 1, 5, 6}));
  EXPECT_STREQ(MeasureUnitText(2), "m3 obestavěného prostoru"_cp);
  EXPECT_STREQ(MeasureUnitText(0), "m délky"_cp);
  // An unknown code gives an empty text, not a null pointer.
  EXPECT_STREQ(MeasureUnitText(200), "");
  // RTS numbers its units differently: 0 is m3 here, while 0 in the list above is a length in
  // metres.
  EXPECT_STREQ(RtsMeasureUnit(0), "m3");
  EXPECT_STREQ(RtsMeasureUnit(2), "m");
  EXPECT_STREQ(RtsMeasureUnit(3), "") << "an object without a unit";
}

TEST(CostFrameLayoutTest, TheMeasureUnitChoosesTheFloorsOrTheQuantities) {
  // Code 2 is the one row with the volume panels, and code 4 the one with a unit text of its own.
  // The simplified form overrides the code: 2 loses its volume panels, and 7 gains the floors it
  // otherwise lacks.
  const struct {
    std::uint8_t code;
    bool simplified;
    MeasureUnitLayout layout;
  } rows[] = {
      {2, false, {true, true, false}},  {1, false, {true, false, false}}, {5, false, {true, false, false}},
      {6, false, {true, false, false}}, {7, false, {false, false, false}}, {0, false, {false, false, false}},
      {3, false, {false, false, false}}, {4, false, {false, false, true}}, {2, true, {true, false, false}},
      {7, true, {true, false, false}},
  };
  for (const auto& row : rows) {
    const MeasureUnitLayout layout = MeasureUnitLayoutOf(row.code, row.simplified);
    EXPECT_EQ(layout.floors, row.layout.floors) << int(row.code) << row.simplified;
    EXPECT_EQ(layout.volumePanels, row.layout.volumePanels) << int(row.code) << row.simplified;
    EXPECT_EQ(layout.ownUnitText, row.layout.ownUnitText) << int(row.code);
  }
}

TEST(CostFrameLayoutTest, FrameModesFollowTheTypeAndTheBanksSettings) {
  // The flag matters for type 21, where it turns mode 1 into 3. The last call gets 0 from a
  // different first code even though the flag is set.
  EXPECT_EQ(UnitsFrameMode(2003, 85, true), 5);
  EXPECT_EQ(UnitsFrameMode(2003, 21, true), 3);
  EXPECT_EQ(UnitsFrameMode(2003, 21, false), 1);
  EXPECT_EQ(UnitsFrameMode(2001, 11, true), 0);
  // Type 71 shows how the flags part the modes: the rent roll alone gives 8, the simplified form
  // alone 5 and the bank alone 1. For type 11, simplified together with bank gives 4, while bank
  // without simplified gives 6.
  const struct {
    std::int32_t type;
    bool simplified, bank, rentRoll;
    std::uint8_t mode;
  } rows[] = {{11, true, true, true, 4},   {11, false, true, false, 6}, {11, false, false, true, 2},
              {12, true, false, false, 5}, {43, false, true, false, 7}, {81, false, false, false, 3},
              {71, false, false, true, 8}, {71, true, false, false, 5}, {71, false, true, false, 1}};
  for (const auto& row : rows)
    EXPECT_EQ(FloorsFrameMode(row.type, row.simplified, row.bank, row.rentRoll), row.mode) << row.type;
}

TEST(CostFrameLayoutTest, TheBuildingStateDecidesTheTakeOverAndTheAssessment) {
  const BuildingStateLayout existing = BuildingStateLayoutOf(1, false, false);
  EXPECT_FALSE(existing.costAssessmentTab);
  EXPECT_FALSE(existing.takeOverButtons);
  EXPECT_TRUE(existing.unusablePanels);
  const BuildingStateLayout building = BuildingStateLayoutOf(2, false, false);
  EXPECT_TRUE(building.costAssessmentTab);
  EXPECT_FALSE(building.takeOverButtons);
  EXPECT_FALSE(building.unusablePanels);
  // State 2 would show the tab, as above, so the third argument alone takes it away.
  EXPECT_FALSE(BuildingStateLayoutOf(2, false, true).costAssessmentTab) << "the methodology hides it";
  // The second argument brings the take-over buttons and also turns the caption round: with it the
  // data come from the existing state, without it from the future one.
  const BuildingStateLayout future = BuildingStateLayoutOf(3, true, false);
  EXPECT_TRUE(future.takeOverButtons);
  EXPECT_STREQ(future.takeOverCaption, "Převzít data ze stávajícího stavu"_cp);
  EXPECT_STREQ(BuildingStateLayoutOf(3, false, false).takeOverCaption, "Převzít data z budoucího stavu"_cp);
}

TEST(CostFrameLayoutTest, TheEnergyTabBelongsToTheBanksGroupsAndTheirProperties) {
  EXPECT_TRUE(ShowsEnergyTab(1, 1, 11, "SG_OBJEKTY"));
  EXPECT_TRUE(ShowsEnergyTab(101, 12, 121, "SG_OBJEKTY"));
  // A null group name is accepted and does not hide the tab.
  EXPECT_TRUE(ShowsEnergyTab(1, 7, 71, nullptr));
  EXPECT_TRUE(ShowsEnergyTab(1, 8, 81, "SG_OBJEKTY"));
  EXPECT_FALSE(ShowsEnergyTab(1, 1, 11, "SG_OSTATNI"));
  EXPECT_FALSE(ShowsEnergyTab(1, 1, 11, "SG_PRISLUSENSTVI"));
  // The same property and group as in the first call, so the refusal comes from the first code
  // alone.
  EXPECT_FALSE(ShowsEnergyTab(3, 1, 11, "SG_OBJEKTY"));
  EXPECT_FALSE(ShowsEnergyTab(1, 5, 51, "SG_OBJEKTY"));
  EXPECT_TRUE(UsesShortEnergyLists(1, 7));
  EXPECT_FALSE(UsesShortEnergyLists(1, 1));
  EXPECT_FALSE(UsesShortEnergyLists(2, 7));
}

// Group 8 holds both kinds, so the group is not enough to decide: type 83 is a unit, type 81 a
// family house.
TEST(CostFrameLayoutTest, UnitsAndFamilyHousesByPropertyType) {
  EXPECT_TRUE(ClassifiesAUnit(2, 21));
  EXPECT_TRUE(ClassifiesAUnit(8, 83));
  EXPECT_FALSE(ClassifiesAUnit(1, 11));
  EXPECT_TRUE(CountsFamilyHouseFlats(1, 11));
  EXPECT_TRUE(CountsFamilyHouseFlats(8, 81));
  EXPECT_FALSE(CountsFamilyHouseFlats(7, 71));
}

TEST(CostFrameLayoutTest, FixedListsOfTheClassificationTabs) {
  EXPECT_EQ(LayoutIds(RoofShapeItems()), (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // The indexes here and below are positions counted from 0, not ids, so moving an entry breaks
  // these lines even if its id stays the same.
  EXPECT_STREQ(RoofShapeItems()[0].text, "Sedlová"_cp);
  EXPECT_STREQ(AtticItems()[1].text, "Krov / střecha umožňující zřízení podkroví"_cp);
  EXPECT_STREQ(ShareRuleItems()[1].text, "podle databáze THU"_cp);
  EXPECT_EQ(LayoutIds(CharacteristicItems()), (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_STREQ(UnitTechnicalStateItems()[4].text, "k celkové rekonstrukci"_cp);
  EXPECT_STREQ(SupplementaryShareItems()[2].text, "Vysoká (od 25 do 50%)"_cp);
  EXPECT_STREQ(PlacementItems()[2].text, "řadový vnitřní"_cp);
}

TEST(CostFrameLayoutTest, IndicatorPagesOnlyOverHttpsToAPlainHost) {
  EXPECT_EQ(CostIndicatorPageUrl("ukazatele.example.cz", 2026), "https://ukazatele.example.cz/dok/ceny/thu_2026.html");
  // Outer spaces, the case of the scheme and one trailing slash are forgiven, and a port is kept.
  EXPECT_EQ(CostIndicatorPageUrl(" HTTPS://ukazatele.example.cz:8443/ ", 2023),
            "https://ukazatele.example.cz:8443/dok/ceny/thu_2023.html");
  // A host with a path, a user name, a query, an inner space or a leading dot is refused, and so
  // is a port that is empty or has six digits. Any scheme other than https is refused too, so
  // nothing but a plain host can end up in the address.
  for (const char* refused : {"", "http://ukazatele.example.cz", "ftp://x.cz", "x.cz/jiny", "user@x.cz", "x.cz?q=1",
                              "x.cz:", "x.cz:123456", ".x.cz", "x cz", "javascript:alert(1)"})
    EXPECT_FALSE(CostIndicatorPageUrl(refused, 2025)) << refused;
  // The year is checked as well: 99 is refused although the host is acceptable.
  EXPECT_FALSE(CostIndicatorPageUrl("x.cz", 99));
}

}  // namespace
