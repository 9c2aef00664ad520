// Step B of the assessment: the client's costs, as the way of giving them ("Typ konstrukce")
// asks. Sums add what the lines hold, so one empty price makes its sum empty.
#include "appraisal/sections/cost/CostAssessmentSteps.h"

#include "appraisal/sections/cost/OtherStructures.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/cost/CostRounding.h"

#include <cmath>

namespace {

// Of the green constructions, the heat pump and the photovoltaics qualify by themselves.
constexpr std::uint16_t kSelfQualifyingGreenLines = 2;
// The other green constructions qualify together when they exceed this share of the total.
constexpr double kGreenShareOfTotal = 0.3;
constexpr double kGreenLineMinimum = 0.1;

// The client's totals of a list of construction lines, started from the demolition costs.
struct ClientLineSums {
  double total;
  double toCompletion;
};

ClientLineSums SumClientLines(TKXList* lines, double demolition, bool allowed) {
  ClientLineSums sums{demolition, demolition};
  ForEachRecord(lines, [&](TKXDataObject* line) {
    const double price = line->GetDouble("Cena");
    const double done = allowed ? line->GetDouble("Rozestavenost") : 0.0;
    sums.total += price;
    sums.toCompletion += (100 - done) * price * 0.01;
  });
  return sums;
}

void StoreBuildingCompletion(TKXDataObject& assessment, const ClientLineSums& sums) {
  if (sums.total > 0)
    assessment.SetDouble("Rozestavenost stavba", (sums.total - sums.toCompletion) / sums.total * 100);
}

// The reconstruction meets the green mortgage's conditions when it holds a heat pump or
// photovoltaics, or when the other green constructions exceed 30 % of the client's total. An
// empty total is no total: the share cannot be judged, and only the first two lines count.
void AssessGreenConstructions(TKXDataObject& assessment, double total) {
  bool green = false;
  double sum = 0;
  std::uint16_t index = 0;
  ForEachRecord(assessment.GetList("Manualni Vybaveni ZH"), [&](TKXDataObject* line) {
    const double price = line->GetDouble("Cena");
    if (!std::isnan(price) && price > kGreenLineMinimum) {
      if (index < kSelfQualifyingGreenLines) green = true;
      sum += price;
    }
    ++index;
  });
  assessment.SetDouble("CN klienta ZH", sum);
  if (!std::isnan(total) && !(total * kGreenShareOfTotal >= sum)) green = true;
  assessment.SetBool("IsZelenejsiHypo", green);
}

void ComputeAutomaticList(TKXDataObject& assessment) {
  const double demolition =
      assessment.GetByte("Typ bourani") == kCostDemolitionStated ? assessment.GetDouble("Cena bourani klienta") : 0.0;
  TKXList* lines = assessment.GetList("Automaticke Vybaveni");
  const ClientLineSums sums = SumClientLines(lines, demolition, assessment.GetBool("IsAllowedRozestavenost"));
  assessment.SetDouble("CN klienta", sums.total);
  assessment.SetDouble("NR klienta", sums.toCompletion);
  assessment.SetDouble("Celkova rozestavenost", WeightedLineCompletion(lines, sums.total));
  StoreBuildingCompletion(assessment, sums);
  AssessGreenConstructions(assessment, sums.total);
  assessment.SetBool("IsAutomatickeVybaveni", true);
}

// Type 6: the lines are typed without VAT, and their prices with VAT follow from the rate.
double AddVatToManualLines(TKXDataObject& assessment, TKXList* lines) {
  const double rate = assessment.GetDouble("SazbaDPH");
  double withoutVat = 0;
  ForEachRecord(lines, [&](TKXDataObject* line) {
    const double price = line->GetDouble("CenaBezDPH");
    withoutVat += price;
    if (price != 0 && !std::isnan(price)) line->SetDouble("Cena", price * (rate + 100) * 0.01);
  });
  assessment.SetDouble("CN klienta bez DPH", withoutVat + assessment.GetDouble("Cena bourani klienta bez DPH"));
  return rate;
}

void ComputeManualList(TKXDataObject& assessment, bool withoutVat, std::uint8_t stateClass) {
  TKXList* lines = assessment.GetList("Manualni Vybaveni");
  const double rate = withoutVat ? AddVatToManualLines(assessment, lines) : 0.0;
  double demolition = 0;
  if (assessment.GetByte("Typ bourani") == kCostDemolitionStated) {
    if (withoutVat)
      assessment.SetDouble("Cena bourani klienta",
                           (rate + 100) * assessment.GetDouble("Cena bourani klienta bez DPH") * 0.01);
    demolition = assessment.GetDouble("Cena bourani klienta");
  }
  // Only a reconstruction may leave the completion of its lines out.
  const bool allowed = stateClass != kCostReconstruction || assessment.GetBool("IsAllowedRozestavenost");
  const ClientLineSums sums = SumClientLines(lines, demolition, allowed);
  assessment.SetDouble("CN klienta", sums.total);
  assessment.SetDouble("NR klienta", sums.toCompletion);
  assessment.SetBool("IsManualniVybaveni", true);
  StoreBuildingCompletion(assessment, sums);
  AssessGreenConstructions(assessment, sums.total);
}

// The costs to completion follow the completion of the valued main buildings. Without a land
// method there are no other structures to weigh; the rest of the computation still runs, so
// that no flag or text stays from an earlier state of the assessment. Without a valued main
// building, unfinished other structures alone leave no costs to completion; with neither, the
// whole total is still to come.
void DeriveCostsToCompletion(TKXReview& review, TKXDataObject& assessment, std::uint8_t stateClass) {
  const double total = assessment.GetDouble("CN klienta");
  double ratio = 100;
  double cost = 0;
  double rest = 0;
  ForEachValuedObject(review, false, [&](const AnsiString& section, TKXDataObject& method) {
    if (section != "SG_OBJEKTY") return;
    cost += method.GetDouble("Reprodukcni cena");
    rest += (100 - RoundTo2Decimals(method.GetDouble("Rozestavenost"))) * 0.01 * method.GetDouble("Vecna hodnota");
  });
  const double unfinishedOthers = SumUnfinishedOtherStructures(OtherStructuresOfState(review, stateClass));
  if (cost + unfinishedOthers > 0) ratio = cost != 0 ? rest / cost * 100 : 0;
  assessment.SetDouble("NR klienta", total * ratio * 0.01);
}

}  // namespace

double WeightedLineCompletion(TKXList* lines, double total) {
  double completion = 0;
  if (!(total > 0)) return completion;
  ForEachRecord(lines, [&](TKXDataObject* line) {
    completion += RoundToDecimals((line->GetDouble("Cena") / total * 100) * line->GetDouble("Rozestavenost") * 0.01, 4);
  });
  return completion;
}

bool ComputeClientCosts(TKXReview& review, TKXDataObject& assessment, const AppraisalCodes& codes) {
  switch (assessment.GetByte("Typ konstrukce")) {
    case 0:
      assessment.SetBool("IsCelkoveNaklady", true);
      if (assessment.GetBool("IsNakladyManual")) DeriveCostsToCompletion(review, assessment, codes.stateClass);
      return true;
    case 1:
      assessment.SetDouble("NR klienta", assessment.GetDouble("CN klienta"));
      assessment.SetBool("IsSimple", true);
      return false;
    case 2:
      assessment.SetDouble("CN klienta", assessment.GetDouble("NR klienta"));
      return true;
    case 3:
      ComputeAutomaticList(assessment);
      return true;
    case 4:
    case 6:
      ComputeManualList(assessment, assessment.GetByte("Typ konstrukce") == 6, codes.stateClass);
      return true;
    case 5:
      assessment.SetDouble("CN klienta", assessment.GetDouble("NR klienta"));
      assessment.SetBool("IsSimple", true);
      return true;
    default:
      return true;
  }
}
