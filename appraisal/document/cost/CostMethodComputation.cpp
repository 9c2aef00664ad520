/*
 * Computes the value of a building or unit by the cost method, passing one Run through a fixed
 * sequence of steps. The measuring, pricing and readiness steps come first, because the later ones
 * read the quantity, cost and readiness from the Run. The reproduction cost may then round that
 * cost, and the value after wear is taken from the rounded figure. Results go to the results
 * record, while derived items such as the cost, the wear and the value are also written back to
 * the data.
 */
#include "appraisal/document/cost/CostMethodComputation.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXItemKey.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/cost/CostMethodComputationParts.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/document/yield/ValuationDetail.h"

#include <cmath>

namespace {

using costcomputation::Run;

// "Opotrebeni typ" of the analytic depreciation by construction elements.
constexpr std::uint8_t kAnalyticWear = 2;
// Bits of ValuationDetail's "filled" mask. The first set is marked for every variant computed
// here, bit 16 only for state class 2.
constexpr std::uint64_t kCostDetailFields = (1ull << 2) | (1ull << 4) | (1ull << 5) | (1ull << 14) | (1ull << 23);
constexpr std::uint64_t kUnfinishedDetailField = 1ull << 16;

void WriteVariantFlags(Run& run) {
  const std::uint32_t group = run.codes.propertyGroup;
  const std::int16_t type = run.codes.propertyType;
  const bool variantTypes = (group >= 1 && group <= 4) || type == 81 || type == 83 || type == 85;
  // Written as false too, so a flag from an earlier run does not survive a change of property type
  // or methodology.
  ItemKey<"IsVP">().SetBool(*run.results, variantTypes && run.settings->variantFlag);
  const bool fictitiousYear = GroupHasTrait(TBankTrait::FictitiousBuildYear, run.codes.methodologyGroup);
  ItemKey<"IsFiktivniRokVystavby">().SetBool(*run.results, fictitiousYear);
}

void WriteDeedUnit(Run& run) {
  TKXDataObject* unit = run.context.deedUnit;
  if (!unit) return;
  // The two numbers are joined with a slash: "123" and "4" give "123/4".
  TKXString numbers = unit->GetString("CisloStavby");
  numbers += "/";
  numbers += unit->GetString("CisloJednotky");
  ItemKey<"CpCj">().SetString(*run.results, numbers);
  run.results->SetQword("SPodil 1", unit->GetQword("SPodil 1"));
  run.results->SetQword("SPodil 2", unit->GetQword("SPodil 2"));
}

// With a quantity above 1 the unit price is taken to whole units from the cost, and the cost
// again from that unit price.
double WriteReproductionCost(Run& run) {
  TKXDataObject* data = run.data;
  TKXDataObject* results = run.results;
  double unitPrice = ItemKey<"Jednotkova cena">().GetDouble(*data);
  if (run.quantity > 1) {
    // A cost of 1,000,000 for a quantity of 300 gives 3,333.33, rounded to 3,333, and the cost
    // becomes 999,900. Later steps use this new cost, so that unit price times quantity agrees
    // with it exactly. A quantity of 1 or less skips this, which also avoids dividing by 0, and
    // keeps the stored unit price.
    unitPrice = RoundHalfUp(double(run.cost / run.quantity));
    run.cost = RoundHalfUp(double(unitPrice * run.quantity));
  }
  ItemKey<"Reprodukcni cena">().SetDouble(*data, double(run.cost));
  // Readiness is a percentage: 999,900 at 40 gives 399,960.
  const double finishedCost = RoundHalfUp(double(run.cost * run.readiness / 100.0L));
  ItemKey<"RCS">().SetDouble(*results, finishedCost);
  // Only state class 3 takes the cost of the work done here; other classes take the full cost.
  // "VHB" makes the same choice for the value.
  ItemKey<"RCB">().SetDouble(*results, run.codes.stateClass == 3 ? finishedCost : double(run.cost));
  ItemKey<"JCena">().SetDouble(*results, unitPrice);
  // Left unrounded, unlike the costs: 3,333 at 40 percent gives 1,333.2.
  ItemKey<"JCS">().SetDouble(*results, double(unitPrice * run.readiness / 100.0L));
  return unitPrice;
}

// The analytic wear weighs each element's wear by its share and the part of it concerned.
double WearPercent(TKXDataObject* data) {
  // The sub-record has a key of its own: the wear's and the results' items of the same name
  // keep the two rows of the shared key.
  static thread_local constinit TKXItemKey depreciationRecord("Opotrebeni");
  TKXDataObject* depreciation = depreciationRecord.GetDataObject(*data);
  // With no sub-record or another wear type, the stored percentage is used as it stands and
  // nothing is written.
  if (!depreciation || ItemKey<"Opotrebeni typ">().GetByte(*depreciation) != kAnalyticWear)
    return data->GetDouble("Opotrebeni.Opotrebeni");
  long double wear = 0;
  static thread_local constinit TKXItemKey part("Podil"), share("OP"), elementWear("Opot");
  ForEachRecord(ItemKey<"Items">().GetList(*depreciation), [&wear](TKXDataObject* element) {
    const TKXKeyedRecord item(*element);
    // Three percentages are multiplied and two of them divided out, which leaves percentage
    // points: 50 of a part, 20 of a share and 40 of wear add 50 * 20 * 40 / 100 / 100 = 4.
    wear += (long double)part.GetDouble(item) * share.GetDouble(item) * elementWear.GetDouble(item) / 100.0L /
            100.0L;
  });
  // Stored back so that the sub-record's total matches its elements.
  ItemKey<"Opotrebeni">().SetDouble(*depreciation, double(wear));
  return double(wear);
}

// The value after wear and the value of the state reached, to hundredths; the method's value
// is the latter to whole units.
double WriteValue(Run& run, double wear) {
  TKXDataObject* data = run.data;
  TKXDataObject* results = run.results;
  // Wear of 25 on a cost of 999,900 leaves 749,925.
  const double value = RoundByStep(double((100.0L - wear) * run.cost / 100.0L));
  ItemKey<"Vecna hodnota">().SetDouble(*data, value);
  ItemKey<"Opotrebeni">().SetDouble(*results, wear);
  ItemKey<"Stari">().SetWord(*results, ItemPath<"Opotrebeni", "Stari">().GetWord(*data));
  ItemKey<"Dalsi zivotnost">().SetWord(*results, ItemPath<"Opotrebeni", "Dalsi zivotnost">().GetWord(*data));
  ItemKey<"FiktivniRokVystavby">().SetString(*results, ItemPath<"Opotrebeni", "Rok">().GetString(*data));
  // Starts from the value already rounded, so the stored figures follow from one another: 749,925
  // at a readiness of 40 gives 299,970.
  const double reached = RoundByStep(double(value * run.readiness / 100.0L));
  ItemKey<"VHS">().SetDouble(*results, reached);
  ItemKey<"VHB">().SetDouble(*results, run.codes.stateClass == 3 ? reached : value);
  // The readiness counts here whatever the state class, even where "VHB" holds the full value.
  return RoundByStep2(reached);
}

void FillDetail(const Run& run, ValuationDetail& detail, double unitPrice, double wear, double value) {
  const bool unfinished = run.codes.stateClass == 2;
  // Assigned rather than added, so marks from an earlier use of the detail are dropped. The
  // unfinished readiness is written only together with its bit.
  detail.filled = kCostDetailFields | (unfinished ? kUnfinishedDetailField : 0);
  detail.unitPrice = unitPrice;
  detail.quantity = double(run.quantity);
  detail.area = double(run.areaTotal);
  detail.wear = wear;
  detail.priceVO = value;
  detail.priceBO = value;
  detail.readiness = double(run.readiness);
  if (unfinished) detail.unfinishedReadiness = double(run.readiness);
}

}  // namespace

double ComputeCostVariant(const CostMethodContext& context, TKXDataObject* data, TKXDataObject* results,
                          ValuationDetail* detail) {
  Run run{.context = context, .codes = ReadAppraisalCodes(*context.root), .settings = nullptr, .data = data,
          .results = results};
  // Must come before the variant flags, which read the settings.
  run.settings = CostMethodSettings(run.codes.methodology);
  WriteVariantFlags(run);
  if (run.codes.IsUnitValuation())
    costcomputation::MeasureUnit(run);
  else
    costcomputation::MeasureBuilding(run);
  costcomputation::WriteCommonTexts(run);
  WriteDeedUnit(run);
  costcomputation::PriceElements(run);
  costcomputation::ComputeReadiness(run);
  costcomputation::ComputeDemolition(run);
  // Has to precede the value, since it may replace the cost that the wear is taken from.
  const double unitPrice = WriteReproductionCost(run);
  const double wear = WearPercent(data);
  const double value = WriteValue(run, wear);
  costcomputation::WriteEnergyData(run);
  if (detail) FillDetail(run, *detail, unitPrice, wear, value);
  return value;
}
