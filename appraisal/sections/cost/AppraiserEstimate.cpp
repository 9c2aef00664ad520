// Step C of the assessment: the appraiser's own estimate of the construction or
// reconstruction costs from the results of the valuation. A hall ("Hala (provozní objekt)",
// property group 12) counts its other structures from their valued objects, every other
// property from the land method's list of other structures.
#include "appraisal/sections/cost/CostAssessmentSteps.h"

#include "appraisal/sections/cost/OtherStructures.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/review/model/Posudek.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kHallGroup = 12;
constexpr double kMinimalOtherRest = 0.1;

bool IsOtherStructureOfSection(const AnsiString& section) {
  return section == "SG_OSTATNI" || section == "SG_PRISLUSENSTVI";
}

double RoundedMethodCompletion(TKXDataObject& method) { return RoundTo2Decimals(method.GetDouble("Rozestavenost")); }

// The part of the other structures' value that is already built.
double DoneOfOtherStructure(TKXDataObject& method) {
  return method.GetDouble("Vecna hodnota") * RoundedMethodCompletion(method) * 0.01;
}

// Writes the appraiser's totals unless the user types them.
void StoreNewBuildingEstimate(TKXDataObject& assessment, double total, double toCompletion) {
  if (!assessment.GetBool("IsStanovitCelkoveNaklady")) assessment.SetDouble("CN odhadce", total);
  if (assessment.GetBool("IsStanovitNaklady")) assessment.SetDouble("NR odhadce", toCompletion);
}

void EstimateNewBuilding(TKXReview& review, TKXDataObject& assessment, bool hall) {
  const bool demolitionStated =
      assessment.GetByte("Typ bourani") == kCostDemolitionStated || assessment.GetByte("Typ konstrukce") != 0;
  const double demolition = demolitionStated ? assessment.GetDouble("Cena bourani") : 0.0;
  double costMain = 0;
  double restMain = 0;
  double doneOther = 0;
  ForEachValuedObject(review, false, [&](const AnsiString& section, TKXDataObject& method) {
    if (section == "SG_OBJEKTY") {
      costMain += method.GetDouble("Reprodukcni cena");
      restMain += (100 - RoundedMethodCompletion(method)) * 0.01 * method.GetDouble("Vecna hodnota");
    } else if (IsOtherStructureOfSection(section)) {
      doneOther += DoneOfOtherStructure(method);
    }
  });
  TKXDataObject* main = review.FindMethodData("SG_OBJEKTY", false);
  assessment.SetDouble("Naklady stavba", costMain);
  assessment.SetDouble("Rozestavenost stavba", main ? RoundedMethodCompletion(*main) : 0.0);

  double futureCost = 0;
  double builtCost = 0;
  if (TKXDataObject* land = review.FindMethodData("SG_POZEMKY", false)) {
    ForEachRecord(land->GetList("Ostatni stavby"), [&](TKXDataObject* line) {
      if (!(line->GetDouble("Rozestavenost") < kFinishedStructure)) return;
      futureCost += line->GetDouble("RCB");
      builtCost += line->GetDouble("RC");
    });
  }
  const double restOther = futureCost - builtCost;
  assessment.SetDouble("Naklady ostatni", hall ? doneOther : restOther);
  assessment.SetDouble("Rozestavenost ostatni", restOther > kMinimalOtherRest ? builtCost / restOther * 100 : 100.0);
  StoreNewBuildingEstimate(assessment, hall ? restMain + doneOther + demolition : costMain + restOther + demolition,
                restMain + restOther + demolition);
}

// What the constructions of the main building add between the current and the future state:
// each line's change of price and the part of the current line that is demolished or still
// unbuilt. A line that only one state has counts with the other's price 0 (and, missing in
// the current state, as built whole without demolition).
double ConstructionDifference(TKXReview& review) {
  TKXDataObject* current = review.FindMethodData("SG_OBJEKTY", false);
  TKXDataObject* future = review.FindMethodData("SG_OBJEKTY", true);
  if (!current || !future) return 0;
  TKXList* currentLines = current->GetList("Vybaveni");
  TKXList* futureLines = future->GetList("Vybaveni");
  auto count = [](TKXList* lines) { return lines ? lines->GetCount() : std::uint16_t(0); };
  auto record = [](TKXList* lines, std::uint16_t i) {
    TKXBasic* element = lines->GetItem(i);
    return element ? static_cast<TKXDataObject*>(element->GetInternalData()) : nullptr;
  };
  const std::uint16_t currentCount = count(currentLines);
  const std::uint16_t futureCount = count(futureLines);
  double difference = 0;
  for (std::uint16_t i = 0; i < std::max(currentCount, futureCount); ++i) {
    double price = 0, demolished = 0, done = 100, futurePrice = 0;
    if (TKXDataObject* line = i < currentCount ? record(currentLines, i) : nullptr) {
      price = line->GetDouble("Cena");
      demolished = line->GetDouble("Bouraci_prace");
      done = line->GetDouble("Rozestavenost");
    }
    if (TKXDataObject* line = i < futureCount ? record(futureLines, i) : nullptr) futurePrice = line->GetDouble("Cena");
    difference += (futurePrice - price) + price * (demolished + 100 - done) * 0.01;
  }
  return difference;
}

// The future other structures less their current counterparts of the same name and number.
double OtherStructuresDifference(TKXReview& review) {
  TKXDataObject* land = review.FindMethodData("SG_POZEMKY", false);
  if (!land) return 0;
  TKXList* current = land->GetList("Ostatni stavby");
  double difference = 0;
  ForEachRecord(land->GetList("Ostatni stavby BS"), [&](TKXDataObject* line) {
    TKXDataObject* counterpart = FindMatchingOtherStructure(current, *line);
    difference += line->GetDouble("RCB") - (counterpart ? counterpart->GetDouble("RC") : 0.0);
  });
  return difference;
}

// The demolished part of the main building's constructions.
double DemolishedConstructions(TKXDataObject& method) {
  double demolished = 0;
  ForEachRecord(method.GetList("Vybaveni"), [&demolished](TKXDataObject* line) {
    const double share = line->GetDouble("Bouraci_prace");
    if (share > 0) demolished += line->GetDouble("Cena") * (share + 100 - line->GetDouble("Rozestavenost")) * 0.01;
  });
  return demolished;
}

void EstimateReconstruction(TKXReview& review, TKXDataObject& assessment, bool hall) {
  const double demolition =
      assessment.GetByte("Typ bourani") == kCostDemolitionStated ? assessment.GetDouble("Cena bourani") : 0.0;
  double doneMain = 0;
  double doneOther = 0;
  ForEachValuedObject(review, false, [&](const AnsiString& section, TKXDataObject& method) {
    if (section == "SG_OBJEKTY")
      doneMain += method.GetDouble("Reprodukcni cena") * RoundedMethodCompletion(method) * 0.01 - DemolishedConstructions(method);
    else if (IsOtherStructureOfSection(section))
      doneOther += DoneOfOtherStructure(method);
  });
  double costFuture = 0;
  double valueFuture = 0;
  ForEachValuedObject(review, true, [&](const AnsiString& section, TKXDataObject& method) {
    if (section == "SG_OBJEKTY")
      costFuture += method.GetDouble("Reprodukcni cena");
    else if (IsOtherStructureOfSection(section))
      valueFuture += method.GetDouble("Vecna hodnota");
  });
  const double mainCost = costFuture - doneMain;
  const double othersDifference = valueFuture - doneOther;
  assessment.SetDouble("Naklady stavba", mainCost);
  const double othersLand = OtherStructuresDifference(review);
  assessment.SetDouble("Naklady ostatni", hall ? othersDifference : othersLand);
  if (!assessment.GetBool("IsStanovitCelkoveNaklady"))
    assessment.SetDouble("CN odhadce", hall ? demolition + ConstructionDifference(review) + othersDifference
                                            : demolition + mainCost + othersLand);
  if (assessment.GetBool("IsStanovitNaklady")) assessment.SetDouble("NR odhadce", assessment.GetDouble("CN odhadce"));
}

}  // namespace

void ComputeAppraiserEstimate(TKXReview& review, TKXDataObject& assessment, const AppraisalCodes& codes) {
  const bool hall = codes.propertyGroup == kHallGroup;
  if (codes.stateClass == kCostNewBuilding) EstimateNewBuilding(review, assessment, hall);
  if (codes.stateClass == kCostReconstruction) EstimateReconstruction(review, assessment, hall);
}
