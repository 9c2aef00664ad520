// Step D of the assessment: what the bank's group asks for, self-help, the costs recommended
// to the bank, the relevance of the client's budget, the totals of the construction lines and
// the texts of the chosen codes.
#include "appraisal/sections/cost/CostAssessment.h"
#include "appraisal/sections/cost/CostAssessmentSteps.h"
#include "appraisal/sections/cost/CostAssessmentTables.h"

#include "core/classes/KXBasic.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"

#include <cmath>

namespace {

// These equal the codes in ZpusobStanoveniItems. The computation picks 0 or 2 by itself; 1 is used
// only when the way is set manually.
constexpr std::uint32_t kRecommendFromClient = 0;
constexpr std::uint32_t kRecommendWithoutSelfHelp = 1;
constexpr std::uint32_t kRecommendMinimal = 2;
constexpr std::uint32_t kPermitProceedings = 2;
constexpr std::uint32_t kPermitSubmitted = 1;

// A NaN would make every comparison false and spoil the ratio, so it counts as no cost.
double CostOrZero(double value) { return std::isnan(value) ? 0.0 : value; }

bool IsSelfHelpExecution(TKXDataObject& assessment) { return (assessment.GetDword("ZpusobProvedeni") & 0xFF) <= 1; }

// Without self-help the rate is cleared; the rate takes both totals down.
void ApplySelfHelp(TKXDataObject& assessment) {
  // The rate is a percentage: with 20, an "NR odhadce" of 1,000,000 gives an "NR mira" of 800,000.
  // Without self-help it stays 0 and both amounts pass unreduced.
  double rate = 0;
  const bool selfHelp = IsSelfHelpExecution(assessment);
  if (selfHelp)
    rate = assessment.GetDouble("Stanovena mira");
  else
    assessment.SetDouble("Stanovena mira", 0.0);
  assessment.SetBool("IsSvepomoc", selfHelp);
  assessment.SetDouble("NR mira", assessment.GetDouble("NR odhadce") * (100 - rate) * 0.01);
  assessment.SetDouble("CN mira", assessment.GetDouble("CN odhadce") * (100 - rate) * 0.01);
}

void StoreRecommendedCosts(TKXDataObject& assessment, std::uint8_t construction) {
  // With type 2 the client gives only the cost of completion, so the total is taken from the
  // appraiser's side.
  const double clientTotal =
      construction == 2 ? assessment.GetDouble("CN mira") : assessment.GetDouble("CN klienta");
  switch (assessment.GetDword("ZpusobStanoveni") & 0xFF) {
    case kRecommendFromClient:
      assessment.SetDouble("CN doporucene", clientTotal);
      assessment.SetDouble("NR doporucene", assessment.GetDouble("NR klienta"));
      break;
    case kRecommendWithoutSelfHelp: {
      const double rate = IsSelfHelpExecution(assessment) ? assessment.GetDouble("Stanovena mira") : 0.0;
      assessment.SetDouble("CN doporucene", (100 - rate) * clientTotal * 0.01);
      // At a rate of 10, an "NR klienta" of 500,000 is recommended as 450,000.
      assessment.SetDouble("NR doporucene", (100 - rate) * assessment.GetDouble("NR klienta") * 0.01);
      break;
    }
    case kRecommendMinimal:
      assessment.SetDouble("CN doporucene", RoundRecommendedCost(assessment.GetDouble("CN mira")));
      assessment.SetDouble("NR doporucene", RoundRecommendedCost(assessment.GetDouble("NR mira")));
      break;
    // The manual way lands here and keeps the amounts stored before.
    default:
      break;
  }
}

// Each bound belongs to the class below it.
std::uint32_t BudgetRelevanceClass(double ratio) {
  if (ratio > 1.2) return 4;
  if (ratio > 1.1) return 3;
  if (ratio > 0.9) return 2;
  if (ratio > 0.8) return 1;
  return 0;
}

void StoreLineTotals(TKXDataObject& assessment) {
  TKXList* lines = assessment.GetList("Manualni Vybaveni");
  double total = 0;
  ForEachRecord(lines, [&total](TKXDataObject* line) { total += line->GetDouble("Cena"); });
  assessment.SetDouble("Celkova cena", total);
  // The sum must be complete first, as each line weighs by its share of it. Lines of 300,000 at 50
  // % and 100,000 at 100 % give 62.5 %. Without lines the total is 0 and so is the completion.
  assessment.SetDouble("Celkova rozestavenost", WeightedLineCompletion(lines, total));
}

// A code missing from its table leaves the text as it was.
void StoreAssessmentCodeText(TKXDataObject& assessment, const char* item, const SelItem* table) {
  // The text goes to the field named after the code with " txt" added, such as "StavebniRad txt".
  if (const SelItem* row = FindSelItem(assessment.GetDword(item), table))
    assessment.SetString((AnsiString(item) + " txt").c_str(), row->text);
}

}  // namespace

// The order of the steps counts: ApplySelfHelp writes the "mira" amounts that the comparison
// reads, and the way of setting the costs must be settled before StoreRecommendedCosts follows it.
void ComputeRecommendation(TKXDataObject& assessment, const AppraisalCodes& codes) {
  // The flag is only switched on; when the conditions fail, the stored value stays.
  if (codes.stateClass == kCostReconstruction && CostGreenMortgage(codes.methodologyGroup) && codes.subject != psLand &&
      PropertyKindCode(codes.propertyType) != pkCommercial)
    assessment.SetBool("IsHypotekaProBudoucnost", true);
  assessment.SetBool("IsPosouzeniText5Vet", CostFiveSentences(codes.methodologyGroup));
  const std::uint8_t construction = assessment.GetByte("Typ konstrukce");
  assessment.SetBool("IsManualniBezDPH", construction == 6);
  ApplySelfHelp(assessment);

  const bool reconstruction = codes.stateClass == kCostReconstruction;
  // A reconstruction is compared by its "CN" amounts, every other class by its "NR" amounts.
  const double client = CostOrZero(assessment.GetDouble(reconstruction ? "CN klienta" : "NR klienta"));
  const double minimal = CostOrZero(assessment.GetDouble(reconstruction ? "CN mira" : "NR mira"));
  // Both sides are rounded first, so a difference that vanishes in rounding does not count, and a
  // tie goes to the client's budget. Unless the way is manual, a stored code 1 or 3 is overwritten
  // here.
  if (!assessment.GetBool("IsDoporuceneManual"))
    assessment.SetDword("ZpusobStanoveni", RoundRecommendedCost(minimal) > RoundRecommendedCost(client)
                                               ? kRecommendMinimal
                                               : kRecommendFromClient);
  StoreRecommendedCosts(assessment, construction);
  // The test of minimal also guards the division. A client's 850,000 against 1,000,000 gives 0.85
  // and class 1; a manual class or type 5 keeps what is stored.
  if (!assessment.GetBool("IsRelevantnostRozpoctuManual") && construction != 5 && minimal > 0)
    assessment.SetDword("RelevantnostRozpoctu", BudgetRelevanceClass(client / minimal));
  // Type 3 takes its costs from the equipment, so the manual lines are not summed for it.
  if (construction != 3) StoreLineTotals(assessment);

  // The texts come after the relevance is classed, so that they match the new code.
  StoreAssessmentCodeText(assessment, "ZpusobProvedeni", ZpusobProvedeniItems);
  StoreAssessmentCodeText(assessment, "RelevantnostRozpoctu", RelevantnostRozpoctuItems);
  StoreAssessmentCodeText(assessment, "StavebniRad", StavebniRadItems);
  assessment.SetBool("IsZahajeniRizeni", assessment.GetDword("StavebniRad") == kPermitProceedings &&
                                             assessment.GetDword("StavebniPovoleniPredlozeno") == kPermitSubmitted);
}
