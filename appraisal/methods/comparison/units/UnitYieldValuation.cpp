/*
 * Works out the yearly rent, costs, profit and capitalised value of each unit, with one routine
 * for the three kinds of unit. What differs between the kinds sits in constant descriptions:
 * paths, area item, rounding, size bands and the items for the totals. The unit supplies its area,
 * unit rent and "RC", its type row the shares and the rate, and the results go back into the unit.
 * The remaining functions only prepare inputs, so a recalculation has to follow them.
 */
#include "appraisal/methods/comparison/units/UnitYieldValuation.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/methods/comparison/units/UnitOverviewLists.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// How one kind of unit is valued.
struct UnitYieldKind {
  const char* units;
  const char* types;
  const char* areaItem;
  const char* sizeBands;  // null: no size coefficient
  bool onlyValued;        // only the units with "Present"
  // Applies to rent, costs and profit; the value is rounded to whole numbers for each kind.
  double (*round)(double);
  const char* rentTotal;
  const char* profitTotal;
  const char* valueTotal;
};

double UnitYieldTo2Decimals(double x) { return RoundTo2Decimals(x); }
double UnitYieldWhole(double x) { return RoundHalfUp(x); }

const UnitYieldKind kUnitYieldFlats{"Prehled jednotek.Byty", "Prehled jednotek.Typy bytu", "Zapocitatelna plocha",
                                    "Koef byty velikost", true, UnitYieldWhole, "CNB", "CZB", "CVB"};
const UnitYieldKind kUnitYieldNonResidential{"Prehled jednotek.Nebyty", "Prehled jednotek.Typy nebytu",
                                             "Zapocitatelna plocha", "Koef nebyty velikost", false,
                                             UnitYieldTo2Decimals, "CNN", "CZN", "CVN"};
const UnitYieldKind kUnitYieldGarages{"Prehled jednotek.Garaze", "Prehled jednotek.Typy garazi", "Plocha", nullptr,
                                      false, UnitYieldTo2Decimals, "CNG", "CZG", "CVG"};

// The type's figures that the valuation takes, empty ones and a missing type as 0.
struct UnitYieldTerms {
  double costShare = 0;  // of the reproduction price
  double otherCosts = 0; // per m²
  double occupancy = 0;
  double rate = 0;       // %
};

UnitYieldTerms UnitYieldTermsOf(TKXDataObject* type) {
  if (!type) return {};
  // The two percentages become fractions here while the rate stays in percent, which is why the
  // value formula multiplies by 100.
  return {ZeroIfEmpty(type->GetDouble("Naklady P")) / 100, ZeroIfEmpty(type->GetDouble("ON")),
          ZeroIfEmpty(type->GetDouble("Procento pronajmuti")) / 100, ZeroIfEmpty(type->GetDouble("Urok"))};
}

void UnitYieldAddFilled(double& sum, double value) {
  if (!is_NaN(value)) sum += value;
}

void RecalcUnitYieldKind(TKXDataObject& data, const UnitYieldKind& kind) {
  double rentSum = 0;
  double profitSum = 0;
  double valueSum = 0;
  for (TKXDataObject* unit : UnitListRecords(data, kind.units)) {
    if (kind.onlyValued && !unit->GetBool("Present")) {
      // A flat left out loses its value but keeps its earlier rent, costs and profit, and adds
      // nothing to the totals.
      unit->SetDouble("CV", std::numeric_limits<double>::quiet_NaN());
      continue;
    }
    const UnitYieldTerms terms = UnitYieldTermsOf(UnitTypeOf(data, kind.types, *unit));
    const double area = ZeroIfEmpty(unit->GetDouble(kind.areaItem));
    const double unitRent = ZeroIfEmpty(unit->GetDouble("ON"));
    double rent = area * unitRent;
    if (kind.sizeBands) {
      // The fallback is 0 here, so an area outside the bands brings the rent to nought.
      const double size = BandCoefficient(data, kind.sizeBands, area, 0);
      unit->SetDouble("KV", size);
      rent *= size;
    }
    rent = kind.round(rent);
    // Area 50 at 1800 with size 1 gives a rent of 90000; "RC" 2000000 at 1 % plus 50 * 100 gives
    // costs of 25000. At 90 % occupancy the profit is 81000 - 25000 = 56000, and at a rate of 5
    // the value is 1120000.
    const double costs = kind.round(ZeroIfEmpty(unit->GetDouble("RC")) * terms.costShare + area * terms.otherCosts);
    // A loss is stored as a profit of 0, so the value cannot turn negative at a positive rate.
    const double profit = std::max(0.0, kind.round(rent * terms.occupancy - costs));
    // Guards the division; a unit without a type has rate 0 and therefore value 0.
    const double value = terms.rate > 0.001 ? RoundHalfUp(profit * 100 / terms.rate) : 0;
    unit->SetDouble("Najem", rent);
    unit->SetDouble("Naklady", costs);
    unit->SetDouble("Zisk", profit);
    unit->SetDouble("CV", value);
    UnitYieldAddFilled(rentSum, rent);
    UnitYieldAddFilled(profitSum, profit);
    UnitYieldAddFilled(valueSum, value);
  }
  // Written even when no unit was found, in which case the totals become 0.
  data.SetDouble(kind.rentTotal, rentSum);
  data.SetDouble(kind.profitTotal, profitSum);
  data.SetDouble(kind.valueTotal, valueSum);
}

}  // namespace

void RecalcUnitYieldFlats(TKXDataObject& data) { RecalcUnitYieldKind(data, kUnitYieldFlats); }

void RecalcUnitYieldNonResidential(TKXDataObject& data) { RecalcUnitYieldKind(data, kUnitYieldNonResidential); }

void RecalcUnitYieldGarages(TKXDataObject& data) { RecalcUnitYieldKind(data, kUnitYieldGarages); }

bool UnitRentFromMonthlyRent(TKXDataObject& unit, const char* areaItem) {
  const double area = ZeroIfEmpty(unit.GetDouble(areaItem));
  if (std::fabs(area) <= 0.005) return false;
  // Monthly rent of the whole unit to yearly rent per unit of area: 15000 for 60 gives 250 * 12 =
  // 3000.
  unit.SetDouble("ON", ZeroIfEmpty(unit.GetDouble("MN")) / area * 12);
  return true;
}

int ApplyTypeRent(TKXDataObject& data, const char* unitList, const TKXDataObject& type) {
  auto& source = const_cast<TKXDataObject&>(type);
  const std::uint16_t id = source.GetWord("Id");
  int changed = 0;
  for (TKXDataObject* unit : UnitListRecords(data, unitList))
    if (unit->GetWord("Typ prostoru") == id) {
      unit->SetDouble("ON", source.GetDouble("OC"));
      // Counts the matching units, including those that already had this rent.
      ++changed;
    }
  return changed;
}

void ApplyTypeRents(TKXDataObject& data, const char* unitList, const char* typeList) {
  // When two types share an "Id" the later one sets the rent, whereas UnitTypeOf takes the first
  // for the other figures.
  for (TKXDataObject* type : UnitListRecords(data, typeList)) ApplyTypeRent(data, unitList, *type);
}

void MarkAllUnitsValued(TKXDataObject& data, const char* unitList) {
  for (TKXDataObject* unit : UnitListRecords(data, unitList)) unit->SetBool("Present", true);
}
