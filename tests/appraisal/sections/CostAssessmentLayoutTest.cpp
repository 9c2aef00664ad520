/*
 * Checks which captions, panels and columns the cost assessment shows and which of its fields are
 * open for typing. CostAssessmentSetup works from plain arguments, while the panel functions read
 * the record that the fixture hands out through Assessment(). Some calls also write to that
 * record, so a test sets the flags first, calls the function and then reads the record back. The
 * order of calls inside a test therefore matters.
 */
#include "appraisal/sections/cost/CostAssessmentLayout.h"

#include "CostAssessmentFixture.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

namespace {

using costtest::CostAssessmentFixture;

class CostAssessmentLayoutTest : public CostAssessmentFixture {};

TEST(CostAssessmentSetupTest, CaptionsNotesAndPanelsFollowTheAppraisal) {
  const CostAssessmentPageSetup reconstruction = CostAssessmentSetup(12, 2001, 1001, 3, 1, false);
  EXPECT_EQ(reconstruction.clientCompletion, "Náklady na rekonstrukci:"_cp);
  EXPECT_EQ(reconstruction.wayOfWorks, "Způsob provedení rekonstrukce:"_cp);
  // Searching from position 0 makes this a prefix test: rfind returns 0 when the note begins with
  // the phrase and npos otherwise.
  EXPECT_EQ(reconstruction.redNote.rfind("Pozn.: náklady se při ocenění komerčních"_cp, 0), 0u) << "a hall";
  EXPECT_TRUE(reconstruction.helpButtons);
  EXPECT_TRUE(reconstruction.largeChangePanel);
  EXPECT_FALSE(reconstruction.buildingsPanel) << "no unit overview";
  EXPECT_TRUE(reconstruction.greenPanel);
  EXPECT_TRUE(CostAssessmentSetup(12, 2001, 1001, 3, 1, true).buildingsPanel);
  EXPECT_FALSE(CostAssessmentSetup(12, 2004, 1001, 3, 1, false).greenPanel) << "land";
  EXPECT_FALSE(CostAssessmentSetup(12, 2001, 1004, 3, 1, false).greenPanel) << "commercial";

  const CostAssessmentPageSetup newBuilding = CostAssessmentSetup(8, 2001, 1001, 2, 2, true);
  EXPECT_EQ(newBuilding.appraiserTotal, "Celkové odhadované náklady na výstavbu:"_cp);
  EXPECT_EQ(newBuilding.redNote, "");
  EXPECT_FALSE(newBuilding.helpButtons);
  EXPECT_FALSE(newBuilding.largeChangePanel);
  // The last argument is true here too, yet the panel stays hidden: that flag counts only together
  // with the kind of work.
  EXPECT_FALSE(newBuilding.buildingsPanel);
  EXPECT_FALSE(newBuilding.greenPanel);
  EXPECT_EQ(CostAssessmentSetup(8, 2001, 1001, 1, 1, false).clientHeading, "") << "the designed captions";
}

TEST_F(CostAssessmentLayoutTest, TheSimpleTypesShowTotalsOrCompletionAlone) {
  Assessment().SetByte("Typ bourani", 1);
  Assessment().SetBool("IsNakladyManual", true);
  // Types 7 and 255 below return no value, so the result may be dereferenced only for a type the
  // function handles.
  const ClientCostLayout total = *ClientCostPanels(Assessment(), 0, 2, 1);
  EXPECT_TRUE(total.demolitionPanel && total.clientDemolition);
  EXPECT_FALSE(total.linesPanel);
  EXPECT_TRUE(total.clientTotal && total.clientTotalEditable);
  EXPECT_TRUE(total.clientCompletion && total.clientCompletionCheck);
  EXPECT_FALSE(total.clientCompletionEditable) << "computed while IsNakladyManual";
  // Type 0 keeps the stored demolition choice, unlike the types in the loop below, which reset it
  // to 0.
  EXPECT_EQ(Assessment().GetByte("Typ bourani"), 1);

  for (std::uint8_t t : {1, 2, 5}) {
    // Set again in each round, because the call of the previous round has reset it to 0 and the
    // last check would then prove nothing.
    Assessment().SetByte("Typ bourani", 1);
    const ClientCostLayout simple = *ClientCostPanels(Assessment(), t, 3, 1);
    EXPECT_FALSE(simple.demolitionPanel || simple.linesPanel) << int(t);
    EXPECT_EQ(simple.clientTotal, t == 1);
    EXPECT_EQ(simple.clientCompletion, t != 1);
    EXPECT_FALSE(simple.clientCompletionCheck || simple.allowCompletionCheck);
    EXPECT_EQ(Assessment().GetByte("Typ bourani"), 0) << "no demolition";
  }
  EXPECT_FALSE(ClientCostPanels(Assessment(), 7, 3, 1).has_value());
  // A new record holds 255 until a type is chosen, so callers meet this case.
  EXPECT_FALSE(ClientCostPanels(Assessment(), 255, 3, 1).has_value());
}

TEST_F(CostAssessmentLayoutTest, TheTableOfConstructionsFollowsTheCompletionAndTheVat) {
  Assessment().SetBool("IsAllowedRozestavenost", false);
  Assessment().SetByte("Typ bourani", 1);
  const ClientCostLayout withoutCompletion = *ClientCostPanels(Assessment(), 4, 3, 1);
  EXPECT_TRUE(withoutCompletion.linesPanel && withoutCompletion.allowCompletionCheck);
  EXPECT_FALSE(withoutCompletion.clientTotal || withoutCompletion.completionColumn ||
               withoutCompletion.completionPercent);
  EXPECT_TRUE(withoutCompletion.clientCompletion);
  EXPECT_FALSE(withoutCompletion.clientCompletionEditable || withoutCompletion.clientCompletionCheck);
  EXPECT_TRUE(withoutCompletion.greenPanel) << "the general group checks the green mortgage";
  EXPECT_TRUE(withoutCompletion.clientDemolition && withoutCompletion.clientDemolitionEditable);
  EXPECT_FALSE(withoutCompletion.clientDemolitionNet || withoutCompletion.netPriceColumn);
  // IsAllowedRozestavenost is still false here, so the recommendation and the estimate leave out
  // the completion as well.
  EXPECT_FALSE(RecommendationPanels(Assessment(), 4, 3).completionColumn);
  EXPECT_FALSE(*EstimatePanels(Assessment(), 4, 3).completion);

  // Type 6 takes prices without VAT: the net fields appear and the prices with VAT are closed,
  // since the calculation derives them from the net price and the rate.
  const ClientCostLayout net = *ClientCostPanels(Assessment(), 6, 3, 2);
  EXPECT_TRUE(net.netPriceColumn && net.clientDemolitionNet);
  EXPECT_FALSE(net.priceEditable || net.clientDemolitionEditable);
  EXPECT_FALSE(net.greenPanel) << "group 2 has no green mortgage";
  const EstimatePartLayout parts = EstimateParts(Assessment(), 6);
  EXPECT_TRUE(parts.appraiserPart && parts.vatPanel);
  // The test does not set this flag itself; it has to hold for type 6 once these calls are done.
  EXPECT_TRUE(Assessment().GetBool("IsManualniBezDPH"));

  // This call switches on the flag cleared at the top, so the checks that need it off have to come
  // first.
  const ClientCostLayout newBuilding = *ClientCostPanels(Assessment(), 3, 2, 1);
  EXPECT_TRUE(Assessment().GetBool("IsAllowedRozestavenost")) << "a new building always states its completion";
  EXPECT_FALSE(newBuilding.allowCompletionCheck || newBuilding.greenPanel);
  EXPECT_TRUE(newBuilding.clientTotal && newBuilding.completionColumn && newBuilding.completionPercent);
  EXPECT_FALSE(newBuilding.clientTotalEditable);
}

TEST_F(CostAssessmentLayoutTest, TheEstimateShowsTheDemolitionPriceOnlyWhenStated) {
  for (std::uint8_t demolition : {0, 1}) {
    Assessment().SetByte("Typ bourani", demolition);
    EXPECT_EQ(*EstimatePanels(Assessment(), 0, 2).demolitionPrice, demolition == 1);
    EXPECT_EQ(*EstimatePanels(Assessment(), 3, 2).demolitionPrice, demolition == 1);
    // Types 2 and 5 give false for both values of the demolition, whereas types 0 and 3 follow it.
    EXPECT_FALSE(*EstimatePanels(Assessment(), 2, 2).demolitionPrice);
    EXPECT_FALSE(*EstimatePanels(Assessment(), 5, 2).demolitionPrice);
  }
  Assessment().SetBool("IsStanovitCelkoveNaklady", true);
  Assessment().SetBool("IsStanovitNaklady", true);
  // With both flags true the total is open and the completion closed, so they are not two switches
  // of the same sense.
  const EstimateLayout manual = EstimatePanels(Assessment(), 9, 2);
  EXPECT_TRUE(manual.totalEditable);
  EXPECT_FALSE(manual.completionEditable);
  // No value differs from false: false hides the panel, no value leaves it as it is.
  EXPECT_FALSE(manual.completion.has_value() || manual.demolitionPrice.has_value()) << "other types change nothing";
  for (std::uint8_t t : {1, 5}) EXPECT_FALSE(EstimateParts(Assessment(), t).appraiserPart);
}

TEST_F(CostAssessmentLayoutTest, TheRecommendationFollowsTheTypeAndTheManualChoices) {
  Assessment().SetDword("ZpusobProvedeni", 0x0103);
  // With 3 the recommended amounts are typed by the user, hence recommendedEditable below.
  Assessment().SetDword("ZpusobStanoveni", 3);
  Assessment().SetBool("IsRelevantnostRozpoctuManual", false);
  for (std::uint8_t t : {1, 5}) {
    const RecommendationLayout simple = RecommendationPanels(Assessment(), t, 3);
    EXPECT_FALSE(simple.table || simple.headings || simple.relevanceCheck) << int(t);
    // These types have no check box for switching to manual, so the field is open although the
    // manual flag is false. Type 0 shows the check box, and there the same flag closes the field.
    EXPECT_TRUE(simple.relevanceEditable);
  }
  const RecommendationLayout table = RecommendationPanels(Assessment(), 0, 2);
  EXPECT_TRUE(table.table && table.headings && table.relevanceCheck && table.completionColumn);
  EXPECT_FALSE(table.relevanceEditable);
  EXPECT_FALSE(table.selfHelp) << "one contractor";
  EXPECT_TRUE(table.recommendedEditable);
  Assessment().SetDword("ZpusobProvedeni", 1);
  Assessment().SetBool("IsDoporuceneManual", true);
  EXPECT_TRUE(RecommendationPanels(Assessment(), 0, 2).selfHelp);
  EXPECT_TRUE(RecommendationPanels(Assessment(), 0, 2).wayEditable);
}

}  // namespace
