#include "services/protocols/compute/ProtocolValues.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "services/protocols/compute/ProtocolContext.h"
#include "services/protocols/compute/ProtocolRefresh.h"

#include <cmath>

namespace {

// A row's completion; a row whose completion is not filled in has done nothing yet.
double RowCompletionDone(TKXDataObject& row) {
  const double completion = row.GetDouble("Rozestavenost");
  return is_NaN(completion) ? 0.0 : completion;
}

// A row's weight within its building: its part of a split construction times its share.
double RowWeight(TKXDataObject& row) { return row.GetByte("Podil100") * row.GetDouble("UP") * 0.01; }

TKXDataObject* ConstructionRowAt(TKXList* list, std::uint16_t position) {
  return static_cast<TKXDataObject*>(list->GetItem(position)->GetInternalData());
}

// The main building's completion: the weighted completion of the rows that count, or exactly
// 100 when every counted row is finished (within 0.001), also when no row counts.
double MainBuildingCompletion(TKXDataObject& protocol, bool realisationMode) {
  TKXList* rows = protocol.GetList("Konstrukce P");
  double done = 0.0;
  double share = 0.0;
  bool unfinished = false;
  const std::uint16_t count = rows ? rows->GetCount() : 0;
  for (std::uint16_t i = 0; i < count; ++i) {
    TKXDataObject& row = *ConstructionRowAt(rows, i);
    if (realisationMode && row.GetByte("Realizace") == 0) continue;
    const double completion = RowCompletionDone(row);
    done += RowWeight(row) * completion * 0.01;
    share += RowWeight(row);
    if (std::fabs(completion - 100.0) > 0.001) unfinished = true;
  }
  if (realisationMode && share > 0.0) done = done * 100.0 / share;
  return unfinished ? done : 100.0;
}

// The other buildings' completion: their weighted completion, without the rule of 100.
double OtherBuildingsCompletion(TKXDataObject& protocol) {
  TKXList* rows = protocol.GetList("Ostatni stavby");
  double done = 0.0;
  const std::uint16_t count = rows ? rows->GetCount() : 0;
  for (std::uint16_t i = 0; i < count; ++i) {
    TKXDataObject& row = *ConstructionRowAt(rows, i);
    done += RowWeight(row) * RowCompletionDone(row) * 0.01;
  }
  return done;
}

// The main building's weight in the total: its reproduction cost, for a standalone protocol
// its future building price, and for every protocol of type 2 the budget.
double MainBuildingWeight(TKXDataObject& protocol, const ProtocolContext& context) {
  double weight = protocol.GetDouble("RC stavby");
  if (context.IsStandalone()) weight = protocol.GetDouble("Obvykla cena stavby B");
  if (protocol.GetByte("Typ protokolu") == 2) weight = protocol.GetDouble("Naklady");
  return RoundTo2Decimals(weight);
}

// The total completion weighted by demolition, main building and (but where the methodology's bank
// leaves them out) the other buildings. A formula whose weights add up to nothing keeps the total
// at 100: leaving the other buildings out, the weights may be zero while theirs is not, which
// would divide zero by zero.
double TotalCompletion(TKXDataObject& protocol, const ProtocolContext& context, double mainDone, double otherDone) {
  const double main = MainBuildingWeight(protocol, context);
  const double other = RoundTo2Decimals(protocol.GetDouble("RC ostatni"));
  const double demolition = RoundTo2Decimals(protocol.GetDouble("Bouraci prace"));
  const double demolitionDone = RoundTo2Decimals(protocol.GetDouble("Bourani dokonceno"));
  if (!(demolition + main + other > 0.0)) return 100.0;
  if (BankHasTrait(TBankTrait::CompletionWithoutOtherBuildings, context.methodology)) {
    const double weights = demolition + main;
    if (!(weights > 0.0)) return 100.0;
    return (demolitionDone * demolition + mainDone * main) / weights;
  }
  return (demolitionDone * demolition + mainDone * main + otherDone * other) / (demolition + main + other);
}

// The completion the appraisal started from, weighted by the reproduction costs; 0 when they
// add up to nothing.
double PriorCompletion(TKXDataObject& protocol, double mainPrior, double otherPrior) {
  const double main = protocol.GetDouble("RC stavby");
  const double other = protocol.GetDouble("RC ostatni");
  if (!(main + other > 0.0)) return 0.0;
  return (mainPrior * main + otherPrior * other) / (main + other);
}

bool IsEstimatedCompletion(TKXDataObject& protocol) { return protocol.GetByte("Rozestavenost typ") == 1; }

// The share of the work left at the appraisal that is done now; `finished` is what counts when
// the appraisal already saw the building (nearly) finished.
double RemainingWorkDone(TKXDataObject& protocol, double prior, double finished) {
  const double total = protocol.GetDouble("Rozestavenost");
  if (IsEstimatedCompletion(protocol)) return total;
  if (std::fabs(prior - 100.0) > 0.05) return (total - prior) * 100.0 / (100.0 - prior);
  return finished;
}

// The starting value of the main building's current price, with the completions at the
// appraisal that go with it.
struct PriceStart {
  double base = 0.0;
  double mainPrior = 0.0;
  double otherPrior = 0.0;
};

PriceStart MainBuildingPriceStart(TKXDataObject& protocol, const ProtocolContext& context, double landB) {
  const std::uint8_t kind = protocol.GetByte("Druh posouzeni nakladu");
  const bool fromAppraisal = kind == 3 || ((kind == 4 || kind == 6) && context.buildingClass == 3);
  PriceStart start;
  if (!fromAppraisal) return start;
  const double startPrice = protocol.GetDouble("Obvykla cena S");
  if (protocol.GetBool("IsBouraciPrace")) {
    start.base = (startPrice - landB) -
                 (startPrice - protocol.GetDouble("Obvykla cena Min")) * protocol.GetDouble("Bourani dokonceno") * 0.01;
  } else {
    start.base = startPrice - landB;
    if (start.base < 0.0) start.base = 0.0;
  }
  start.mainPrior = protocol.GetDouble("VRoz stavby");
  start.otherPrior = protocol.GetDouble("VRoz ostatni");
  return start;
}

}  // namespace

void RecomputeCompletion(TKXDataObject& protocol, const ProtocolContext& context, ProtocolRefresh& refresh) {
  const double mainDone = RoundTo2Decimals(MainBuildingCompletion(protocol, context.realisationMode));
  const double otherDone = RoundTo2Decimals(OtherBuildingsCompletion(protocol));
  protocol.SetDouble("Rozestavenost HS", mainDone);
  protocol.SetDouble("Rozestavenost OS", otherDone);
  if (protocol.GetByte("Rozestavenost typ") == 0)
    protocol.SetDouble("Rozestavenost", TotalCompletion(protocol, context, mainDone, otherDone));
  RecomputeConstructionCosts(protocol, refresh);
  RecomputeCurrentPrices(protocol, context, refresh);
}

void RecomputeConstructionCosts(TKXDataObject& protocol, ProtocolRefresh& refresh) {
  const bool fromAssessment = protocol.GetByte("Druh posouzeni nakladu") == 2;
  const double prior = fromAssessment
                           ? PriorCompletion(protocol, protocol.GetDouble("VRoz stavby"), protocol.GetDouble("VRoz ostatni"))
                           : PriorCompletion(protocol, 0.0, 0.0);
  const double done = RemainingWorkDone(protocol, prior, 100.0);
  const double costs = protocol.GetDouble("Naklady");
  double built = RoundHalfUp(costs * done * 0.01);
  if (protocol.GetBool("IsAutoProstaveno"))
    protocol.SetDouble("Prostaveno", built);
  else
    built = protocol.GetDouble("Prostaveno");
  if (protocol.GetBool("IsAutoNakladyND")) protocol.SetDouble("NakladyND", RoundHalfUp(costs - built));
  refresh.Add("Prostaveno");
  refresh.Add("NakladyND");
}

void RecomputeCurrentPrices(TKXDataObject& protocol, const ProtocolContext& context, ProtocolRefresh& refresh) {
  const double landB = protocol.GetDouble("Obvykla cena pozemku B");
  double buildingB = protocol.GetDouble("Obvykla cena B") - landB;
  if (is_NaN(buildingB) || buildingB < 0.0) buildingB = 0.0;
  protocol.SetDouble("Obvykla cena stavby B", buildingB);
  refresh.Add("Obvykla cena stavby B");

  PriceStart start = MainBuildingPriceStart(protocol, context, landB);
  double increment;
  if (protocol.GetBool("IsAutoCenaStavby")) {
    const double prior = PriorCompletion(protocol, start.mainPrior, start.otherPrior);
    const double done = RemainingWorkDone(protocol, prior, protocol.GetDouble("Rozestavenost"));
    increment = RoundHalfUp((buildingB - start.base) * done * 0.01);
    protocol.SetDouble("Obvykla cena stavby", RoundHalfUp(start.base + increment));
    refresh.Add("Obvykla cena stavby");
  } else {
    increment = protocol.GetDouble("Obvykla cena stavby");
    start.base = 0.0;
  }
  const double price = RoundHalfUp(start.base + increment + protocol.GetDouble("Obvykla cena pozemku"));
  protocol.SetDouble("Obvykla cena", price);
  refresh.Add("Obvykla cena");
  const double futurePrice = protocol.GetDouble("Obvykla cena B");
  protocol.SetDouble("Obvykla cena bez DPH",
                     futurePrice > 0.0 ? price * protocol.GetDouble("Obvykla cena B bez DPH") / futurePrice : 0.0);
  refresh.Add("Obvykla cena bez DPH");
  refresh.Add("Obvykla cena B bez DPH");
}
