/*
 * Fills the cost assessment once from the main building's cost method and recomputes its derived
 * items on demand. The first preparation takes over budget and texts and then runs the
 * calculation; later ones refresh a few items without recalculating. The calculation clears the
 * flags, then runs the client's costs, the appraiser's estimate and the recommendation in that
 * order, each passing its results on through the assessment record. The client step can end the
 * calculation early. The walks at the end give the steps their view of the valued objects and
 * other structures.
 */
#include "appraisal/sections/cost/CostAssessment.h"

#include "appraisal/sections/cost/CostAssessmentChoices.h"
#include "appraisal/sections/cost/CostAssessmentSteps.h"
#include "appraisal/sections/cost/CostAssessmentTables.h"
#include "core/classes/KXBasic.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/wp/RtfStorage.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/ReviewObjects.h"

#include <cmath>

namespace {

constexpr double kSelfHelpRate = 20;
// An estimate no larger than this in absolute value is treated as nothing left to build, which
// keeps it from being used as a divisor.
constexpr double kMinimalCostsToCompletion = 0.05;

void CopyAssessmentRichText(TKXDataObject& target, TKXDataObject& source, const char* item) {
  TWPRtfStorage* to = target.GetRichText(item);
  const TWPRtfStorage* from = source.GetRichText(item);
  if (to) to->GetRtfText()->Assign(from ? from->GetRtfText() : nullptr);
}

// A later preparation keeps the text of the regime and, for a finished building, the
// recapitulation's investment in step with the cost method.
void RefreshPrepared(TKXReview& review, TKXDataObject& assessment, std::uint8_t stateClass) {
  // A code not found in the table leaves the stored text as it was.
  if (const SelItem* row = FindSelItem(assessment.GetDword("StavebniRad"), StavebniRadItems))
    assessment.SetString("StavebniRad txt", row->text);
  if (stateClass != 1) return;
  TKXDataObject* method = review.FindMethodData("SG_OBJEKTY", false);
  TKXDataObject* recapitulation = RootRecord(review, "Rekapitulace");
  if (method && recapitulation) recapitulation->SetDouble("Investice SS", method->GetDouble("Rozpocet"));
}

// The class decides which item receives the budget. A new building gets it as the total, "CN
// klienta"; with type 0, "IsNakladyManual" then makes the calculation derive "NR klienta" from it.
// The other classes get type 5 and the budget in "NR klienta", which the calculation copies to "CN
// klienta".
void TakeBudget(TKXDataObject& assessment, const AppraisalCodes& codes, double budget) {
  const bool appraiserCosts = GroupHasTrait(TBankTrait::AppraiserCostAssessment, codes.methodologyGroup);
  if (codes.stateClass == kCostNewBuilding) {
    const bool internal = OptionGroup(ogProgram)->GetBool("IsInterni");
    const auto group = std::uint16_t(codes.methodologyGroup);
    assessment.SetByte("Typ konstrukce", DefaultConstructionType(group, codes.stateClass, internal));
    if (appraiserCosts) assessment.SetDouble("CN odhadce", budget);
    assessment.SetDouble("CN klienta", budget);
    assessment.SetBool("IsNakladyManual", true);
    assessment.SetBool("IsStanovitCelkoveNaklady", appraiserCosts);
    assessment.SetBool("IsStanovitNaklady", true);
    return;
  }
  assessment.SetByte("Typ konstrukce", 5);
  if (appraiserCosts) {
    assessment.SetDouble("CN odhadce", budget);
    assessment.SetBool("IsNakladyManual", true);
    assessment.SetBool("IsStanovitCelkoveNaklady", true);
    assessment.SetBool("IsStanovitNaklady", true);
  }
  assessment.SetDouble("NR klienta", budget);
  // Type 5 does not read this line. It holds the whole budget so that a switch to the manual list,
  // type 4, starts from the same sum before demolition costs.
  if (TKXDataObject* line = AppendListRecord(&assessment, "Manualni Vybaveni")) {
    line->SetString("Konstrukce", "Rekonstrukce - celkem");
    line->SetDouble("Cena", budget);
  }
}

void TakeMethodTexts(TKXDataObject& assessment, TKXDataObject& method) {
  assessment.SetDword("RelevantnostRozpoctu", method.GetDword("RelevantnostRozpoctu"));
  assessment.SetString("RelevantnostRozpoctu txt", method.GetString("RelevantnostRozpoctu txt"));
  const std::uint32_t execution = method.GetDword("ZpusobProvedeni");
  // Codes above 3 are not taken over, and the assessment keeps its own value.
  if (execution <= 3) assessment.SetDword("ZpusobProvedeni", execution);
  // Codes 0 and 1 preset the rate. For a new building assessed by the appraiser, the end of the
  // preparation may replace it with a computed one.
  if (execution <= 1) assessment.SetDouble("Stanovena mira", kSelfHelpRate);
  assessment.SetString("ZpusobProvedeni txt", method.GetString("ZpusobProvedeni txt"));
  assessment.SetDword("StavebniRad", method.GetDword("StavebniRad"));
  assessment.SetString("StavebniRad txt", method.GetString("StavebniRad txt"));
  CopyAssessmentRichText(assessment, method, "Zduvodneni");
  CopyAssessmentRichText(assessment, method, "Stanovisko");
}

}  // namespace

// The limits belong to the coarser step. For example, 994 000 gives 99.4, so 990 000; 1 234 567
// gives 24.69, so 25 × 50 000 = 1 250 000; and 12 340 000 gives 123.4, so 12 300 000. An empty
// value fails both comparisons and passes through the last line.
double RoundRecommendedCost(double x) {
  if (x < 1'000'000) return RoundHalfUp(x * 0.0001) * 10'000;
  if (x < 10'000'000) return RoundHalfUp(x * 0.00002) * 50'000;
  return RoundHalfUp(x * 0.00001) * 100'000;
}

void PreparePosouzeniNakladu(TKXReview& review, TKXDataObject& assessment) {
  const AppraisalCodes codes = ReadAppraisalCodes(review.GetRootData());
  if (!MethodologySendInfo(codes.methodology)->costAssessment) {
    // The flag is set here as well, so after a change to a methodology with a cost assessment the
    // next call refreshes instead of filling.
    assessment.SetBool("IsInitialized", true);
    return;
  }
  if (assessment.GetBool("IsInitialized")) {
    RefreshPrepared(review, assessment, codes.stateClass);
    return;
  }
  // Set before the method is looked up: a budget that appears only later is not taken over by a
  // later preparation.
  assessment.SetBool("IsInitialized", true);
  TKXDataObject* method = review.FindMethodData("SG_OBJEKTY", false);
  if (!method) return;
  const double budget = method->GetDouble("Rozpocet");
  const double minimal = method->GetDouble("MinimalniNaklady");
  TakeBudget(assessment, codes, budget);
  TakeMethodTexts(assessment, *method);
  // Needs the type and budget taken above, and must come before "NR odhadce" is read below.
  CalculatePosouzeniNakladu(review, assessment);
  const bool appraiserCosts = GroupHasTrait(TBankTrait::AppraiserCostAssessment, codes.methodologyGroup);
  if (appraiserCosts && codes.stateClass == kCostNewBuilding) {
    const double toCompletion = assessment.GetDouble("NR odhadce");
    // The rate is the share by which the minimal costs fall short of the estimate: 2 000 000 to
    // completion and a minimum of 1 600 000 give 20 %. A minimum above the estimate gives a
    // negative rate. An empty estimate fails the comparison and leaves the rate unchanged.
    if (std::fabs(toCompletion) > kMinimalCostsToCompletion)
      assessment.SetDouble("Stanovena mira", RoundTo2Decimals((toCompletion - minimal) / toCompletion * 100));
  }
}

void CalculatePosouzeniNakladu(TKXReview& review, TKXDataObject& assessment) {
  const AppraisalCodes codes = ReadAppraisalCodes(review.GetRootData());
  // The client step only ever sets the flag of the current type to true, so without this reset the
  // flag of a previously chosen type would remain.
  for (const char* flag : {"IsSimple", "IsCelkoveNaklady", "IsManualniVybaveni", "IsAutomatickeVybaveni",
                           "IsHypotekaProBudoucnost"})
    assessment.SetBool(flag, false);
  // Type 1 stops here, and items the later steps wrote in an earlier calculation keep their
  // values.
  if (!ComputeClientCosts(review, assessment, codes)) return;
  // Other classes, such as a finished building, skip the estimate but still get a recommendation.
  if (codes.stateClass == kCostNewBuilding || codes.stateClass == kCostReconstruction)
    ComputeAppraiserEstimate(review, assessment, codes);
  ComputeRecommendation(assessment, codes);
}

double PosouzeniNakladuClientCost(TKXDataObject& root) {
  TKXDataObject* assessment = root.GetDataObject("Posouzeni nakladu");
  if (!assessment) return 0;
  const std::uint8_t construction = assessment->GetByte("Typ konstrukce");
  // Reads what the last calculation stored. Types 1, 2 and 5 hold the same amount in both items by
  // then, so the choice matters for 0, 3, 4 and 6.
  return assessment->GetDouble(construction == 0 || construction == 1 ? "CN klienta" : "NR klienta");
}

void ForEachValuedObject(TKXReview& review, bool future,
                         const std::function<void(const AnsiString& section, TKXDataObject& method)>& visit) {
  ForEachObject(review, future, [&visit](TKXObject& object) {
    TKXDataClassObject& data = object.GetData();
    // Both flags must be set, and only the first method is visited; an object without one is
    // passed over.
    if (!data.GetBool("Is used") || !data.GetBool("Is active")) return;
    if (TKXMethod* method = object.GetMethod(0)) visit(SectionCodeOf(object), method->GetData());
  });
}

TKXList* OtherStructuresOfState(TKXReview& review, std::uint8_t stateClass) {
  // Null means either a class without such structures or no land method, and callers cannot tell
  // the two apart.
  if (stateClass != kCostNewBuilding && stateClass != kCostReconstruction) return nullptr;
  TKXDataObject* land = review.FindMethodData("SG_POZEMKY", false);
  if (!land) return nullptr;
  return land->GetList(stateClass == kCostNewBuilding ? "Ostatni stavby" : "Ostatni stavby BS");
}
