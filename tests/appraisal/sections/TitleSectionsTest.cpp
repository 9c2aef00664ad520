/*
 * Checks which pages and method variants the title page's values switch on and off. A test stores
 * methodology, property type, building type and kind in a small appraisal, runs an update and
 * reads the outcome from the review. Several tests reconfigure the same appraisal, because an
 * update must also undo what an earlier one had switched. The bank options live outside the
 * appraisal and are set separately, before the update that reads them.
 */
#include "appraisal/sections/title/TitleSections.h"

#include "TitlePageFixture.h"

#include "core/data/KXDataObject.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using titletest::TitlePageAppraisal;

std::string Caption(TitlePageAppraisal& a, std::int32_t id) { return a.review->FindInterfaceItem(id)->caption.c_str(); }

TEST(TitleSectionsTest, ADevelopmentOfHousesShowsTheHousesAndTheCostAssessmentUnderConstruction) {
  TitlePageAppraisal a;
  // In order: methodology 11, property type 171, building type 2 and kind 1, an external
  // appraisal.
  a.Configure(11, 171, 2, 1);
  UpdateSections(*a.review);
  for (std::int32_t id : {22, 32, 11, 15, 14, 8, 7, 3, 23, 9}) EXPECT_TRUE(a.Shown(id)) << id;
  for (std::int32_t id : {16, 17, 18, 19, 10, 4, 20, 131, 132, 30}) EXPECT_FALSE(a.Shown(id)) << id;
  // Besides visibility, the update hands the three deciding values on to the page; page 15 serves
  // as the sample.
  const TKXReviewInterfaceItem* page = a.review->FindInterfaceItem(15);
  EXPECT_EQ(page->propertyType, 171);
  EXPECT_EQ(page->buildingType, 2);
  EXPECT_EQ(page->methodologyCode, 11);

  // Only the building type changes, from 2 to 1. Pages 32 and 11 were shown by the first update,
  // so the second has to hide them actively.
  a.Configure(11, 171, 1, 1);
  UpdateSections(*a.review);
  EXPECT_TRUE(a.Shown(22));
  EXPECT_FALSE(a.Shown(32));
  EXPECT_FALSE(a.Shown(11));
}

TEST(TitleSectionsTest, TheFutureStateHasPagesOfItsOwnWithTwoLineCaptions) {
  TitlePageAppraisal a;
  // With building type 4 the pages come in pairs, present state and future state: 10 and 19, 15
  // and 16, 14 and 17, 8 and 18.
  a.Configure(11, 71, 4, 1);
  UpdateSections(*a.review);
  for (std::int32_t id : {10, 19, 15, 16, 14, 17, 8, 18}) EXPECT_TRUE(a.Shown(id)) << id;
  // The caption breaks its line with \n\r in exactly this order; the usual \r\n would not compare
  // equal.
  EXPECT_EQ(Caption(a, 16), "Věcná hodnota\n\rbudoucí stav"_cp);
  EXPECT_EQ(Caption(a, 10), "Přehled jednotek\n\rstávající stav"_cp);

  // Going back to building type 1 must remove the second line again, so the caption has to be set
  // afresh and not merely extended.
  a.Configure(11, 71, 1, 1);
  UpdateSections(*a.review);
  EXPECT_EQ(Caption(a, 15), "Věcná hodnota"_cp);
  EXPECT_EQ(Caption(a, 8), "Výnosová metoda"_cp);
  for (std::int32_t id : {19, 16, 17, 18}) EXPECT_FALSE(a.Shown(id)) << id;
}

TEST(TitleSectionsTest, LandHidesTheBuildingMethods) {
  TitlePageAppraisal a;
  // Type 61 is land: the pages of both states go, the present and the future one, while page 7
  // stays.
  a.Configure(21, 61, 1, 1);
  UpdateSections(*a.review);
  for (std::int32_t id : {10, 19, 15, 16, 14, 17, 8, 18, 20, 129, 22}) EXPECT_FALSE(a.Shown(id)) << id;
  EXPECT_TRUE(a.Shown(7));
}

TEST(TitleSectionsTest, AStandAloneProtocolKeepsOnlyItsPages) {
  TitlePageAppraisal a;
  // Kind 2 is the stand-alone protocol. Pages 131 and 132 are expected for 81 and must be absent
  // for 11.
  for (std::uint32_t methodology : {11u, 81u}) {
    a.Configure(methodology, 11, 1, 2);
    UpdateSections(*a.review);
    std::vector<std::int32_t> expected = {1};
    // Whether page 130 shows is left open here; if it does, it must come directly after page 1.
    if (a.Shown(130)) expected.push_back(130);
    if (methodology == 81) expected.insert(expected.end(), {131, 132});
    expected.insert(expected.end(), {32, 11});
    // Comparing the full list also catches a page too many, and it fixes the navigation order, in
    // which 32 precedes 11.
    EXPECT_EQ(a.ShownPages(), expected) << methodology;
  }
}

TEST(TitleSectionsTest, TheMortgageBanksInternalAppraisalChoosesItsMethods) {
  TitlePageAppraisal a;
  a.Configure(21, 71, 4, 0);
  TKXDataObject& t = a.Title();
  // The boxes are cleared explicitly so that the outcome does not depend on their defaults. With a
  // single box set afterwards, 18 is the only one of the six pages looked at that shows.
  for (const char* box : {"IsPrehledJednotekSS", "IsPrehledJednotekBS", "IsVynosovaMetodaSS", "IsVynosovaMetodaBS",
                          "IsPorovnavaciMetodaSS", "IsPorovnavaciMetodaBS"})
    t.SetBool(box, false);
  t.SetBool("IsVynosovaMetodaBS", true);
  UpdateSections(*a.review);
  for (std::int32_t id : {10, 19, 8, 14, 17}) EXPECT_FALSE(a.Shown(id)) << id;
  EXPECT_TRUE(a.Shown(18));

  // The boxes keep their values; the change to kind 1 alone brings the six pages back, so the
  // boxes count only for an internal appraisal.
  a.Root().SetByte("Druh odhadu", 1);
  UpdateSections(*a.review);
  for (std::int32_t id : {10, 19, 8, 14, 17, 18}) EXPECT_TRUE(a.Shown(id)) << "an external appraisal uses them all";
}

TEST(TitleSectionsTest, TheSupervisionIsOnlyForTheInternalAppraiserOfGroupFour) {
  TitlePageAppraisal a;
  a.Configure(41, 11, 1, 0);
  UpdateSections(*a.review);
  EXPECT_FALSE(a.Shown(30));
  // The option and the kind are changed one at a time, which shows that page 30 needs both: the
  // option switched on and kind 0.
  OptionGroup(ogBanky)->SetBool("BH.IsInterni", true);
  UpdateSections(*a.review);
  EXPECT_TRUE(a.Shown(30));
  a.Root().SetByte("Druh odhadu", 1);
  UpdateSections(*a.review);
  EXPECT_FALSE(a.Shown(30));
}

TEST(TitleSectionsTest, TheVariantsFollowTheMethodologyAndTheSubject) {
  TitlePageAppraisal a;
  // Type 173 under 81 leaves only the BD variant of the income value, and type 11 below turns that
  // round.
  a.Configure(81, 173, 1, 1);
  UpdateMethodVariants(*a.review);
  EXPECT_TRUE(a.Enabled("VYNOSOVA_HODNOTA_VAR_BD"));
  for (const char* off : {"VYNOSOVA_HODNOTA_VAR0", "VYNOSOVA_HODNOTA_VAR1", "VYNOSOVA_HODNOTA_VAR2",
                          "VYNOSOVA_HODNOTA_VAR3", "VYNOSOVA_HODNOTA_VAR4", "VYNOSOVA_HODNOTA_VAR5",
                          "VYNOSOVA_HODNOTA_VAR1_CKOM", "VYNOSOVA_HODNOTA_VAR2_CKOM", "Vecna Simple"})
    EXPECT_FALSE(a.Enabled(off)) << off;

  a.Configure(81, 11, 1, 1);
  UpdateMethodVariants(*a.review);
  EXPECT_TRUE(a.Enabled("VYNOSOVA_HODNOTA_VAR1_CKOM"));
  EXPECT_FALSE(a.Enabled("VYNOSOVA_HODNOTA_VAR_BD"));

  a.Configure(31, 121, 1, 1);
  UpdateMethodVariants(*a.review);
  EXPECT_FALSE(a.Enabled("VYNOSOVA_HODNOTA_VAR0")) << "a complex is valued with the later variants";
  EXPECT_TRUE(a.Enabled("VYNOSOVA_HODNOTA_VAR3"));
  EXPECT_FALSE(a.Enabled("Vecna AC"));
  EXPECT_FALSE(a.Enabled("VYNOSOVA_HODNOTA_VAR1_CKOM"));

  // Type 174 swaps the comparison variant for its BD counterpart; exactly one of the two is
  // enabled.
  a.Configure(31, 174, 1, 1);
  UpdateMethodVariants(*a.review);
  EXPECT_TRUE(a.Enabled("POROVNAVACI_HODNOTA_BD_VAR"));
  EXPECT_FALSE(a.Enabled("POROVNAVACI_HODNOTA_VAR"));
  EXPECT_FALSE(a.Enabled("VYNOSOVA_HODNOTA_VAR0"));

  // Set before the update, which reads the option as it runs. With it and kind 0, methodology 11
  // is given the simple cost variant and income variant 5.
  OptionGroup(ogBanky)->SetBool("HS.IsInterni", true);
  a.Configure(11, 11, 1, 0);
  UpdateMethodVariants(*a.review);
  EXPECT_TRUE(a.Enabled("Vecna Simple"));
  EXPECT_TRUE(a.Enabled("VYNOSOVA_HODNOTA_VAR5"));
  EXPECT_FALSE(a.Enabled("VYNOSOVA_HODNOTA_VAR_BD"));
}

// The price regulation's building-type prices belong to the ČKOM methodology and the HS bank's
// internal appraisers; a change of the methodology gives the appraisal the variants of the new
// one, whichever it had before.
TEST(TitleSectionsTest, ThePriceRegulationFollowsTheMethodologyBackAndForth) {
  TitlePageAppraisal a;
  // One appraisal runs through the rows, so each step starts from the state the previous one left.
  // The internal flag helps 11 but not 9001, and 81 offers the variant without it.
  const struct {
    std::uint32_t methodology;
    bool internal;
    bool offered;
  } steps[] = {{11, false, false}, {81, false, true}, {9001, false, false}, {81, false, true},
               {31, false, false}, {11, true, true},  {9001, true, false},  {11, true, true}};
  for (const auto& step : steps) {
    OptionGroup(ogBanky)->SetBool("HS.IsInterni", step.internal);
    a.Configure(step.methodology, 11, 1, 0);
    UpdateMethodVariants(*a.review);
    EXPECT_EQ(a.Enabled("Vecna AC"), step.offered) << step.methodology << (step.internal ? " internal" : "");
  }
}

TEST(TitleSectionsTest, TheUsageBoxesShowForUnitsAndTheFutureState) {
  TitlePageAppraisal a;
  struct Case {
    std::uint16_t type;
    std::uint32_t building;
    bool unitsCurrent, unitsFuture, methodsFuture;
  };
  // The unit boxes need a type with units, 173 or 71, and the future ones also a building type
  // with a future state, 4 or 5. Type 11 with 5 therefore shows only the boxes for the future
  // methods.
  for (const Case& c : {Case{173, 1, true, false, false}, Case{71, 4, true, true, true}, Case{11, 5, false, false, true},
                        Case{11, 2, false, false, false}}) {
    a.Configure(21, c.type, c.building, 0);
    // Works from the title record alone, so no update has to run first.
    const TitleUsageBoxes boxes = UsageBoxesShown(a.Title());
    EXPECT_EQ(boxes.unitsCurrent, c.unitsCurrent) << c.type << "/" << c.building;
    EXPECT_EQ(boxes.unitsFuture, c.unitsFuture) << c.type << "/" << c.building;
    EXPECT_EQ(boxes.methodsFuture, c.methodsFuture) << c.type << "/" << c.building;
  }
}

}  // namespace
