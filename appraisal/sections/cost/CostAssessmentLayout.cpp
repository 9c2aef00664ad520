/*
 * Turns the stored assessment, the construction type and the building class into flags that say
 * what the page shows and what can be edited. CostAssessmentSetup depends on the appraisal alone,
 * while the other functions are asked for a construction type. They share state through the
 * assessment: ClientCostPanels may write "Typ bourani" and "IsAllowedRozestavenost", and
 * EstimatePanels reads both. ClientCostPanels therefore has to run first, or a new building of
 * type 3 could have its completion hidden by an old flag.
 */
#include "appraisal/sections/cost/CostAssessmentLayout.h"

#include "appraisal/sections/cost/CostAssessmentSteps.h"
#include "appraisal/sections/cost/CostAssessmentTables.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "core/data/KXDataObject.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// The two property groups whose detailed assessment carries the red note about prices without VAT.
constexpr std::uint32_t kLayoutDevelopmentGroup = 17;
constexpr std::uint32_t kLayoutHallGroup = 12;
constexpr std::uint16_t kLayoutLandSubject = 2004;
constexpr std::uint16_t kLayoutCommercialKind = 1004;
constexpr std::uint8_t kLayoutManualRecommendation = 3;

bool DemolitionStated(TKXDataObject& assessment) { return assessment.GetByte("Typ bourani") == kCostDemolitionStated; }

// Types 3, 4 and 6: the table of constructions.
ClientCostLayout ConstructionLinesLayout(TKXDataObject& assessment, std::uint8_t t, std::uint8_t buildingClass,
                                         std::uint32_t methodologyGroup) {
  ClientCostLayout layout;
  layout.demolitionPanel = layout.linesPanel = true;
  layout.greenPanel = buildingClass == kCostReconstruction && CostGreenMortgage(methodologyGroup);
  const bool demolition = DemolitionStated(assessment);
  layout.clientDemolition = demolition;
  // Type 6 gives prices without VAT, so the net demolition field appears and the other demolition
  // field is locked; the price column follows the same pattern below.
  layout.clientDemolitionNet = demolition && t == 6;
  layout.clientDemolitionEditable = t != 6;
  layout.allowCompletionCheck = buildingClass == kCostReconstruction;
  // Only a reconstruction may switch the completion off. For other classes the flag is forced on
  // before it is read below, so a false left in the data cannot hide the completion column and the
  // totals.
  if (buildingClass != kCostReconstruction) assessment.SetBool("IsAllowedRozestavenost", true);
  const bool allowed = assessment.GetBool("IsAllowedRozestavenost");
  layout.completionColumn = allowed;
  layout.netPriceColumn = t == 6;
  layout.priceEditable = t != 6;
  layout.clientTotal = allowed;
  layout.completionPercent = allowed;
  layout.clientCompletion = true;
  return layout;
}

}  // namespace

CostAssessmentPageSetup CostAssessmentSetup(std::uint32_t propertyGroup, std::uint16_t propertySubject,
                                            std::uint16_t propertyKind, std::uint8_t buildingClass,
                                            std::uint32_t methodologyGroup, bool hasUnitOverview) {
  CostAssessmentPageSetup setup;
  // Any class other than 2 and 3 passes both branches and leaves the captions empty.
  if (buildingClass == kCostNewBuilding) {
    setup.clientHeading = "Náklady na výstavbu předložené klientem"_cp;
    setup.appraiserHeading = "Náklady na výstavbu odhadnuté odhadcem"_cp;
    setup.clientCompletion = "Náklady na dokončení:"_cp;
    setup.mainBuilding = "Náklady na výstavbu hlavní stavby:"_cp;
    setup.otherStructures = "Náklady na výstavbu ostatních staveb:"_cp;
    setup.appraiserTotal = "Celkové odhadované náklady na výstavbu:"_cp;
    setup.wayOfWorks = "Způsob provedení výstavby:"_cp;
  } else if (buildingClass == kCostReconstruction) {
    setup.clientHeading = "Náklady na rekonstrukci předložené klientem"_cp;
    setup.appraiserHeading = "Náklady na rekonstrukci odhadnuté odhadcem"_cp;
    setup.clientCompletion = "Náklady na rekonstrukci:"_cp;
    setup.mainBuilding = "Náklady na rekonstrukci hlavní stavby:"_cp;
    setup.otherStructures = "Náklady na rekonstrukci ostatních staveb:"_cp;
    setup.appraiserTotal = "Celkové odhadované náklady na rekonstrukci:"_cp;
    setup.wayOfWorks = "Způsob provedení rekonstrukce:"_cp;
  }
  const bool detailed = GroupHasTrait(TBankTrait::DetailedCostAssessment, methodologyGroup);
  if (detailed && (propertyGroup == kLayoutDevelopmentGroup || propertyGroup == kLayoutHallGroup))
    setup.redNote = "Pozn.: náklady se při ocenění komerčních nemovitostí a developerských projektů posuzují v cenách "
                    "bez DPH."_cp;
  setup.helpButtons = GroupHasTrait(TBankTrait::SectionHelp, methodologyGroup);
  // Both panels below need the detailed trait and class 3; the buildings panel also needs the
  // overview of units.
  const bool detailedReconstruction = detailed && buildingClass == kCostReconstruction;
  setup.largeChangePanel = detailedReconstruction;
  setup.buildingsPanel = detailedReconstruction && hasUnitOverview;
  setup.greenPanel = buildingClass == kCostReconstruction && propertySubject != kLayoutLandSubject &&
                     propertyKind != kLayoutCommercialKind && CostGreenMortgage(methodologyGroup);
  return setup;
}

// Asking for a layout can change data. Types 1, 2 and 5 show no demolition panel and reset "Typ
// bourani" to 0, so going from type 0 with demolition stated to type 1 and back shows type 0
// without its demolition costs.
std::optional<ClientCostLayout> ClientCostPanels(TKXDataObject& assessment, std::uint8_t t, std::uint8_t buildingClass,
                                                 std::uint32_t methodologyGroup) {
  ClientCostLayout layout;
  switch (t) {
    case 0:
      layout.demolitionPanel = true;
      layout.clientDemolition = DemolitionStated(assessment);
      layout.clientTotal = layout.clientTotalEditable = true;
      layout.clientCompletion = layout.clientCompletionCheck = true;
      layout.clientCompletionEditable = !assessment.GetBool("IsNakladyManual");
      return layout;
    case 1:
      assessment.SetByte("Typ bourani", 0);
      layout.clientTotal = layout.clientTotalEditable = true;
      return layout;
    case 2:
    case 5:
      // For these types the client gives just the cost of completion; the total stays hidden.
      assessment.SetByte("Typ bourani", 0);
      layout.clientCompletion = layout.clientCompletionEditable = true;
      return layout;
    case 3:
    case 4:
    case 6: return ConstructionLinesLayout(assessment, t, buildingClass, methodologyGroup);
    default: return std::nullopt;
  }
}

// Types 1 and 5, the simplified ones, and codes above 6 get no appraiser's part.
EstimatePartLayout EstimateParts(TKXDataObject& assessment, std::uint8_t t) {
  EstimatePartLayout layout;
  layout.appraiserPart = t == 0 || t == 2 || t == 3 || t == 4 || t == 6;
  layout.vatPanel = t == 6;
  // The flag is only switched on here; ComputeRecommendation stores it for every type and so
  // clears it after a change away from 6.
  if (t == 6) assessment.SetBool("IsManualniBezDPH", true);
  return layout;
}

EstimateLayout EstimatePanels(TKXDataObject& assessment, std::uint8_t t, std::uint8_t buildingClass) {
  EstimateLayout layout;
  // The two flags work in opposite senses: "IsStanovitCelkoveNaklady" unlocks the total,
  // "IsStanovitNaklady" locks the completion.
  layout.totalEditable = assessment.GetBool("IsStanovitCelkoveNaklady");
  layout.completionEditable = !assessment.GetBool("IsStanovitNaklady");
  const bool allowed = assessment.GetBool("IsAllowedRozestavenost");
  const bool demolition = DemolitionStated(assessment);
  switch (t) {
    case 0:
    case 1:
    case 2:
      layout.completion = true;
      // Of these three types only type 0 can state demolition, as ClientCostPanels resets it for
      // the other two.
      layout.demolitionPrice = t == 0 && demolition;
      break;
    case 3:
      layout.completion = allowed;
      layout.demolitionPrice = demolition;
      break;
    case 4:
    case 6:
      // With class 2 the completion shows whatever the flag says; with class 3 and the flag off it
      // is hidden.
      layout.completion = buildingClass != kCostReconstruction || allowed;
      layout.demolitionPrice = demolition;
      break;
    case 5:
      layout.completion = true;
      layout.demolitionPrice = false;
      break;
    // Both optionals stay unset for an unknown type, which tells the page to leave those parts
    // alone.
    default: break;
  }
  return layout;
}

RecommendationLayout RecommendationPanels(TKXDataObject& assessment, std::uint8_t t, std::uint8_t buildingClass) {
  RecommendationLayout layout;
  layout.wayEditable = assessment.GetBool("IsDoporuceneManual");
  // Only the low byte holds the code. Self-help is hidden for 2 and 3 alone, so a code outside the
  // table shows it as well.
  const std::uint8_t works = std::uint8_t(assessment.GetDword("ZpusobProvedeni") & 0xFF);
  layout.selfHelp = works != 2 && works != 3;
  // Stays true unless a reconstruction given by construction lines has its completion switched
  // off.
  bool show = true;
  if ((t == 3 || t == 4 || t == 6) && buildingClass == kCostReconstruction)
    show = assessment.GetBool("IsAllowedRozestavenost");
  // The simplified types have no check box for a manual relevance, so the field is open at once.
  // For the others the stored flag decides, and headings and table appear as well.
  if (t == 1 || t == 5) {
    layout.relevanceEditable = true;
  } else {
    layout.headings = show;
    layout.table = true;
    layout.relevanceEditable = assessment.GetBool("IsRelevantnostRozpoctuManual");
    layout.relevanceCheck = true;
  }
  layout.completionColumn = show;
  // Code 3 is the manual way of "ZpusobStanoveni", the one for which StoreRecommendedCosts leaves
  // the amounts as they are.
  layout.recommendedEditable = assessment.GetDword("ZpusobStanoveni") == kLayoutManualRecommendation;
  return layout;
}
