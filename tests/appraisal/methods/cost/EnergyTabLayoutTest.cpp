/*
 * Checks what the energy tab shows and what it writes back. The first tests pass codes to
 * functions that decide on panels, certificate fields and choice lists, and compare the answers.
 * The EnergyTabDataTest cases fill a method record by field path, call one update function and
 * read the dependent fields again. An empty number in the record is a special value, NaN for a
 * double, and the updates use it to clear a field.
 */
#include "appraisal/methods/cost/energy/EnergyTabLayout.h"

#include "core/classes/KXBasic.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/common/EnergyCertificateFigures.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/methods/cost/energy/EnergyCertificate.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using EnergyTabTable = BuildingPriceCatalogue::EnergyTable;

// Only the three codes that vary in these tests are parameters. Mind the order: the property group
// comes before the type here, but after it in AppraisalCodes.
AppraisalCodes EnergyTabCodes(std::uint32_t methodologyGroup, std::uint32_t propertyGroup, std::int16_t propertyType) {
  return AppraisalCodes{1, methodologyGroup, propertyType, propertyGroup, 2001, 1};
}

// Collects the ids in list order up to the end marker, which is left out. The list must not be
// null and must carry the marker.
std::vector<std::uint32_t> EnergyTabIds(const SelItem* items) {
  std::vector<std::uint32_t> ids;
  for (; items->id != kSelItemEnd; ++items) ids.push_back(items->id);
  return ids;
}

// Methodology groups 1 and 101 are compared with one that has no panels. For property group 1 the
// step from 1 to 101 drops the supplementary panel; property groups 2 and 3 get the ventilation
// and basic building panels with the short lists, while group 7 goes without the basic building
// panel. An empty initialiser expects every panel to be off, as for methodology group 2 or
// property group 4.
TEST(EnergyTabLayoutTest, PanelsFollowTheMethodologyAndThePropertyGroup) {
  struct Case {
    AppraisalCodes codes;
    EnergyTabPanels panels;
  };
  const Case cases[] = {
      // certificate, state, equipment, supplementary, recuperation, ventilation, basic, short
      {EnergyTabCodes(1, 12, 121), {true, true, false, true, true, false, false, false}},
      {EnergyTabCodes(1, 1, 11), {false, false, true, true, true, false, false, false}},
      {EnergyTabCodes(101, 1, 11), {false, false, true, false, true, false, false, false}},
      {EnergyTabCodes(1, 8, 81), {false, false, true, true, true, false, false, false}},
      {EnergyTabCodes(1, 2, 21), {false, false, true, false, false, true, true, true}},
      {EnergyTabCodes(101, 3, 31), {false, false, true, false, false, true, true, true}},
      {EnergyTabCodes(1, 7, 71), {false, false, true, false, false, true, false, true}},
      {EnergyTabCodes(2, 1, 11), {}},
      {EnergyTabCodes(1, 4, 41), {}},
  };
  for (const Case& c : cases) {
    const EnergyTabPanels got = EnergyTabPanelsOf(c.codes);
    // Names the failing case as methodology group and property group, for example "1/12".
    const std::string at = std::to_string(c.codes.methodologyGroup) + "/" + std::to_string(c.codes.propertyGroup);
    EXPECT_EQ(got.certificate, c.panels.certificate) << at;
    EXPECT_EQ(got.buildingState, c.panels.buildingState) << at;
    EXPECT_EQ(got.equipment, c.panels.equipment) << at;
    EXPECT_EQ(got.supplementary, c.panels.supplementary) << at;
    EXPECT_EQ(got.recuperation, c.panels.recuperation) << at;
    EXPECT_EQ(got.ventilation, c.panels.ventilation) << at;
    EXPECT_EQ(got.basicBuilding, c.panels.basicBuilding) << at;
    EXPECT_EQ(got.shortLists, c.panels.shortLists) << at;
  }
}

TEST(EnergyTabLayoutTest, TheCategoryShowsTheDateOrTheReasonOnlyInGroupOneForGroupTwelve) {
  const CertificateView issued = CertificateViewOf(EnergyTabCodes(1, 12, 121), 3);
  EXPECT_TRUE(issued.date && issued.issued);
  EXPECT_FALSE(issued.reason);
  // A category of zero and an empty field both mean that there is no certificate, so the reason is
  // asked for instead of the date.
  for (std::uint32_t none : {0u, kEmptyDword}) {
    const CertificateView missing = CertificateViewOf(EnergyTabCodes(1, 12, 121), none);
    EXPECT_TRUE(missing.reason);
    EXPECT_FALSE(missing.date || missing.issued);
  }
  // The same property group and category under methodology group 101 show none of the three.
  const CertificateView other = CertificateViewOf(EnergyTabCodes(101, 12, 121), 3);
  EXPECT_FALSE(other.date || other.reason || other.issued);
}

// A short list is not simply the start of the long one: for the use of photovoltaics it keeps 2
// and 3 and drops 0 and 1. The ids stay as they are in the long list, so a stored code keeps its
// meaning whichever list is shown.
TEST(EnergyTabLayoutTest, TheShortListsLeaveOutTheLongerChoices) {
  EXPECT_EQ(EnergyTabIds(EnergyTabChoiceItems(EnergyTabTable::HotWaterSource, false)), (std::vector<std::uint32_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(EnergyTabIds(EnergyTabChoiceItems(EnergyTabTable::HotWaterSource, true)), (std::vector<std::uint32_t>{0, 1, 2}));
  EXPECT_EQ(EnergyTabIds(EnergyTabChoiceItems(EnergyTabTable::Solar, true)), (std::vector<std::uint32_t>{0, 1}));
  EXPECT_EQ(EnergyTabIds(EnergyTabChoiceItems(EnergyTabTable::PhotovoltaicsUse, false)), (std::vector<std::uint32_t>{0, 1, 2, 3}));
  EXPECT_EQ(EnergyTabIds(EnergyTabChoiceItems(EnergyTabTable::PhotovoltaicsUse, true)), (std::vector<std::uint32_t>{2, 3}));
  EXPECT_EQ(EnergyTabIds(EnergyTabChoiceItems(EnergyTabTable::Ventilation, true)), (std::vector<std::uint32_t>{0, 1, 3}));
  EXPECT_STREQ(FindSelItem(2, EnergyTabChoiceItems(EnergyTabTable::HotWaterSource, true))->text, "Plynový ohřívač"_cp);
  EXPECT_EQ(EnergyTabIds(RoofShapeChoices()), (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_STREQ(FindSelItem(kFlatRoof, RoofShapeChoices())->text, "Plochá"_cp);
  // The ids are expected in display order, which is not numeric order.
  EXPECT_EQ(EnergyTabIds(MissingCertificateChoices()), (std::vector<std::uint32_t>{7, 5, 8, 6, 9, 11, 12}));
  EXPECT_EQ(EnergyTabIds(CertificateDecreeChoices()), (std::vector<std::uint32_t>{2, 3, 4}));
}

// GoogleTest builds a new fixture for each test, so each one starts with a fresh record.
class EnergyTabDataTest : public testing::Test {
 protected:
  TKXDataClassObject method{&DC_VECNA_THU};
};

TEST_F(EnergyTabDataTest, TheTotalDeliveredEnergyIsAreaTimesTheDeliveredFigureInMegawattHours) {
  method.SetDouble("PENB.Energeticky vztazna plocha", 250.4);
  method.SetDouble("PENB.Merna spotreba energie", 80.5);
  // The 999 is there to show that primary energy does not enter the total: 250.4 * 80.5 / 1000 =
  // 20.1572 uses the delivered figure alone.
  method.SetDouble("PENB.Primarni energie", 999);
  UpdateTotalDeliveredEnergy(*method.GetDataObject("PENB"));
  EXPECT_NEAR(method.GetDouble("PENB.Celkova dodana energie"), 20.1572, 1e-9);
  // With the area emptied, the total must become empty too and not keep the 20.1572 of the first
  // call.
  method.SetDouble("PENB.Energeticky vztazna plocha", KX_NaN);
  UpdateTotalDeliveredEnergy(*method.GetDataObject("PENB"));
  EXPECT_TRUE(std::isnan(method.GetDouble("PENB.Celkova dodana energie")));
}

TEST_F(EnergyTabDataTest, TheDecreeWritesTheTextsOfCategoryAndDecreeAndTheReferenceFlags) {
  method.SetDword("PENB.Energeticky prukaz", 3);
  method.SetDword("PENB.Vyhlaska PENB", 3);
  // Set beforehand so that the check below proves the flag is cleared by decree 3, not merely left
  // unset.
  method.SetBool("PENB.IsVykonZdroju", true);
  ApplyCertificateDecree(method);
  EXPECT_STREQ(method.GetString("PENB.Energeticky prukaz txt").c_str(), "Kategorie C");
  EXPECT_STREQ(method.GetString("PENB.Vyhlaska PENB txt").c_str(), "č. 264/2020 Sb."_cp);
  EXPECT_TRUE(method.GetBool("PENB.IsReferencniEnergie"));
  EXPECT_FALSE(method.GetBool("PENB.IsVykonZdroju"));

  method.SetDword("PENB.Energeticky prukaz", 0);
  method.SetDword("PENB.Vyhlaska PENB", 4);
  // The first call switched this flag on, so it is put back by hand; the last check then shows
  // that decree 4 does not switch it on. Decrees 3 and 4 store the same text, so the text cannot
  // tell them apart.
  method.SetBool("PENB.IsReferencniEnergie", false);
  ApplyCertificateDecree(method);
  EXPECT_STREQ(method.GetString("PENB.Energeticky prukaz txt").c_str(), "Není"_cp);
  EXPECT_STREQ(method.GetString("PENB.Vyhlaska PENB txt").c_str(), "č. 264/2020 Sb."_cp);
  EXPECT_FALSE(method.GetBool("PENB.IsReferencniEnergie"));
}

TEST_F(EnergyTabDataTest, PartialAfterCompleteKeepsOnlyItsBitAndEmptiesTheCompleteYear) {
  method.SetWord("TechnickyStav.Rok celkove rekonstrukce", 2010);
  method.SetWord("TechnickyStav.Rok dilci rekonstrukce", 2015);
  // Ticking the complete box keeps its own year and empties the year of the partial one.
  ApplyReconstructionBox(method, kReconstructionComplete, true);
  EXPECT_EQ(method.GetDword("TechnickyStav.Rekonstrukce"), 1u);
  EXPECT_EQ(method.GetWord("TechnickyStav.Rok celkove rekonstrukce"), 2010);
  EXPECT_TRUE(is_NaN(method.GetWord("TechnickyStav.Rok dilci rekonstrukce")));
  method.SetWord("TechnickyStav.Rok dilci rekonstrukce", 2015);
  // The mask starts at 7, with both boxes and a detail bit set, so the expected 2 proves that the
  // mask is replaced and not added to. The partial year is entered again first because the earlier
  // call emptied it.
  method.SetDword("TechnickyStav.Rekonstrukce", 1 | 2 | 4);
  ApplyReconstructionBox(method, kReconstructionPartial, true);
  EXPECT_EQ(method.GetDword("TechnickyStav.Rekonstrukce"), 2u);
  EXPECT_TRUE(is_NaN(method.GetWord("TechnickyStav.Rok celkove rekonstrukce")));
  EXPECT_EQ(method.GetWord("TechnickyStav.Rok dilci rekonstrukce"), 2015);
}

TEST(EnergyTabLayoutTest, OnlyMethodologyGroupOneGetsTheAppraisersCosts) {
  const CostAssessmentPanels group1 = CostAssessmentPanelsOf(EnergyTabCodes(1, 1, 11));
  EXPECT_TRUE(group1.appraiserCosts);
  EXPECT_FALSE(group1.clientBudget);
  // Group 101 is among the others here, although it shares several energy panels with group 1.
  for (std::uint32_t group : {2u, 3u, 7u, 101u}) {
    const CostAssessmentPanels other = CostAssessmentPanelsOf(EnergyTabCodes(group, 1, 11));
    EXPECT_TRUE(other.clientBudget) << group;
    EXPECT_FALSE(other.appraiserCosts) << group;
  }
}

}  // namespace
