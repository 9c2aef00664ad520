/*
 * Checks how the editor's property identification picks its form, counts the items on title deeds
 * and describes the steps of its functional unit check. Counting walks the deeds into their inner
 * lists, and the counts then size the progress of the check, with different results for the
 * current and the future state. The form layout and the step texts do not depend on those counts.
 */
#include "services/protocols/editor/ProtocolIdentification.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

namespace protocolidentificationtest {
namespace {

TEST(ProtocolIdentificationTest, TheFormTypeFollowsThePropertyTypeTheModeAndABuildingRight) {
  // Some rows differ in one input only. Type 21 gives form 2 in mode 1, form 1 without the region
  // panel in mode 0, and form 5 once a building right is added. Type 161 needs group 1 for form 3.
  const struct {
    std::uint16_t type;
    std::uint32_t group;
    std::uint8_t mode;
    bool right;
    std::uint8_t form, layout;
    bool regionPanel;
  } cases[] = {
      {91, 4, 1, false, 2, 1, true},  {111, 4, 1, false, 0, 0, true}, {21, 4, 1, false, 2, 1, true},
      {21, 4, 0, false, 1, 2, false}, {21, 4, 0, true, 5, 5, true},   {31, 4, 2, false, 2, 1, true},
      {73, 4, 1, false, 0, 0, true},  {71, 4, 1, false, 2, 1, true},  {83, 4, 1, false, 2, 1, true},
      {161, 1, 1, false, 3, 0, true}, {161, 2, 1, false, 0, 0, true}, {111, 4, 1, true, 4, 4, true},
  };
  for (const auto& row : cases) {
    const LvFormLayout layout = LvFormLayoutOf(row.type, row.group, row.mode, row.right);
    EXPECT_EQ(layout.formType, row.form) << row.type << " " << int(row.mode) << " " << row.right;
    EXPECT_EQ(layout.sheetLayout, row.layout) << row.type << " " << int(row.mode) << " " << row.right;
    EXPECT_EQ(layout.regionPanelShown, row.regionPanel) << row.type << " " << int(row.mode) << " " << row.right;
  }
  EXPECT_TRUE(LvFormLayoutOf(21, 4, 0, false).regionCollapsed);
}

TEST(ProtocolIdentificationTest, UsedItemsAddTheirInnerListsAndSizeTheCheck) {
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  TKXList* deeds = identification.GetList("Listy vlastnictvi");
  deeds->Clear(true);
  TKXDataObject& deed = *AppendListRecord(&identification, "Listy vlastnictvi");
  for (int i = 0; i < 2; ++i) AppendListRecord(&deed, "Vlastnici")->SetBool("IsUsed", true);
  TKXDataObject& building = *AppendListRecord(&deed, "Stavby");
  building.SetBool("IsUsed", true);
  // The parcels under the building are not marked as used. They still count towards all items
  // because their building is used.
  for (int i = 0; i < 2; ++i) AppendListRecord(&building, "NaPozemcich");
  AppendListRecord(&deed, "Pozemky")->SetBool("IsUsed", false);

  const LvItemCounts counts = CountLvItems(deeds);
  // 2 owners + 1 building + 2 parcels under it + 1 unused plot = 6; the deed itself is not
  // counted. Used are the owners and the building, 3.
  EXPECT_EQ(counts.all, 6u);
  EXPECT_EQ(counts.used, 3u);
  const FunctionalUnitCheckProgress current = FunctionalUnitCheckProgressOf(counts, false);
  EXPECT_EQ(current.steps, 8u);
  EXPECT_EQ(current.barMaximum, 11u);
  // For the future state both figures equal the count of all items, 6, while the current state
  // needs more.
  const FunctionalUnitCheckProgress future = FunctionalUnitCheckProgressOf(counts, true);
  EXPECT_EQ(future.steps, 6u);
  EXPECT_EQ(future.barMaximum, 6u);

  // An unused building's parcels do not count.
  building.SetBool("IsUsed", false);
  // Two fewer than before: the building itself still counts, but its two parcels drop out.
  EXPECT_EQ(CountLvItems(deeds).all, 4u);
  // A null list is accepted and counts as empty.
  EXPECT_EQ(CountLvItems(nullptr).all, 0u);
}

}  // namespace
TEST(ProtocolIdentificationTest, TheProtocolsCheckNamesThreeStepsAndMarksTheFutureIdentification) {
  const TFcCheckStepPlan& steps = ProtocolFcCheckSteps();
  EXPECT_STREQ(steps.definition, "Kontroluje se existence hlavní nemovitosti."_cp);
  EXPECT_STREQ(steps.currentState, "Kontroluje se integrita funkčního celku v současném stavu."_cp);
  EXPECT_STREQ(steps.futureState, "Kontroluje se integrita funkčního celku v budoucím stavu."_cp);
  // A null text marks a step that this check does not have, so whoever reads the plan must test
  // these two before using them.
  EXPECT_EQ(steps.unregistered, nullptr);
  EXPECT_EQ(steps.composition, nullptr);
  EXPECT_TRUE(steps.alwaysFutureIdentification);
}

}  // namespace protocolidentificationtest
