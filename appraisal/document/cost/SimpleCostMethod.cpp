/*
 * Sums the costs and the values after wear of a record's other structures, each in full and in the
 * part reached so far. ComputeSimpleCostVariant passes every structure to AddStructure, which adds
 * to one shared set of sums, and then writes the totals to both records.
 */
#include "core/data/KXDataObject.h"
#include "core/data/KXItemKey.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/cost/CostMethodComputation.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/document/cost/Depreciation.h"

#include <cmath>

namespace {

// Below this the wear counts as none.
constexpr double kLeastWear = 0.01;

struct OtherStructureSums {
  long double cost = 0;
  long double costReached = 0;
  long double value = 0;
  long double valueReached = 0;
};

// The items of an other structure, found once for all the structures of a list.
struct OtherStructureKeys {
  TKXItemKey quantity{"Mnozstvi"};
  TKXItemKey unitPrice{"JC"};
  TKXItemKey readiness{"Rozestavenost"};
  TKXItemKey wear{"Opotrebeni"};
};

// A structure fully worn, or whose wear was never assessed, adds its costs but no value.
void AddStructure(OtherStructureSums& sums, OtherStructureKeys& keys, const TKXKeyedRecord& structure) {
  const double quantity = keys.quantity.GetDouble(structure);
  const double unitPrice = keys.unitPrice.GetDouble(structure);
  const double cost =
      std::isnan(quantity) || std::isnan(unitPrice) ? 0.0 : RoundTo2Decimals(double((long double)quantity * unitPrice));
  const double reached = RoundTo2Decimals(double(cost * (long double)keys.readiness.GetDouble(structure) / 100.0L));
  const double wear = keys.wear.GetDouble(structure);
  if (!std::isnan(wear) && wear < kLeastWear) {
    sums.value += cost;
    sums.valueReached += reached;
  } else if (wear >= kLeastWear && wear < kFullWear) {
    // Costs are rounded per structure, but the worn value is added unrounded in extended
    // precision.
    sums.value += cost * (100.0L - wear) / 100.0L;
    sums.valueReached += reached * (100.0L - wear) / 100.0L;
  }
  sums.cost += cost;
  sums.costReached += reached;
}

}  // namespace

double ComputeSimpleCostVariant(TKXDataObject* data, TKXDataObject* results) {
  OtherStructureSums sums;
  // One set of keys per thread, reused between calls; having static storage, it needs no capture
  // in the lambda.
  static thread_local constinit OtherStructureKeys keys;
  ForEachRecord(ItemKey<"Ostatni stavby">().GetList(*data),
                [&sums](TKXDataObject* structure) { AddStructure(sums, keys, TKXKeyedRecord(*structure)); });
  ItemKey<"VHS">().SetDouble(*results, double(sums.valueReached));
  ItemKey<"VHB">().SetDouble(*results, double(sums.value));
  ItemKey<"RCS">().SetDouble(*results, double(sums.costReached));
  ItemKey<"RCB">().SetDouble(*results, double(sums.cost));
  ItemKey<"IsVecnaSimple">().SetBool(*results, true);
  for (TKXItemKey* flag : {&ItemKey<"IsVecnaAC">(), &ItemKey<"IsVecnaTHU">(), &ItemKey<"IsVecnaBudget">()})
    flag->SetBool(*results, false);
  ItemKey<"Rozpocet">().SetDouble(*data, 0.0);
  // The data record receives the reached sums; the full ones go to the results only.
  ItemKey<"Vecna hodnota">().SetDouble(*data, double(sums.valueReached));
  ItemKey<"Reprodukcni cena">().SetDouble(*data, double(sums.costReached));
  return double(sums.valueReached);
}
