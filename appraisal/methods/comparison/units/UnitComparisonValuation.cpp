/*
 * Prices the units of an apartment building by comparison: a unit price times table coefficients,
 * written back into the same unit records. For flats the caller must keep an order: first each
 * comparable's adjusted price, then their average into "SJC byty", then the flats, which read that
 * average. The other kinds take the unit price from their type row instead. Each stage is rounded
 * and the rounded figure feeds the next, so moving a rounding changes prices.
 */
#include "appraisal/methods/comparison/units/UnitComparisonValuation.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/methods/comparison/units/UnitOverviewLists.h"

#include <algorithm>

namespace {

// The coefficients of a unit from the size, floor and orientation tables of its kind.
struct UnitPlacementCoefficients {
  double size;
  double floor;
  double orientation;
};

// The last row with the code wins; without one the result is 1, which leaves the price unchanged.
double UnitOrientationCoefficient(TKXDataObject& data, const char* orientations, std::uint16_t orientation) {
  double coefficient = 1;
  for (TKXDataObject* row : UnitListRecords(data, orientations))
    if (row->GetWord("Id") == orientation) coefficient = row->GetDouble("Hodnota");
  return coefficient;
}

UnitPlacementCoefficients UnitPlacementOf(TKXDataObject& data, TKXDataObject& unit, const char* sizes, const char* floors,
                                      const char* orientations) {
  const std::int8_t floor = unit.GetInt8("Podlazi");
  // An empty floor has to be caught while it is still an int8: widened to double it would be an
  // ordinary number that a band could hold.
  return {BandCoefficient(data, sizes, unit.GetDouble("Zapocitatelna plocha"), 1),
          is_NaN(floor) ? 1 : BandCoefficient(data, floors, floor, 1),
          UnitOrientationCoefficient(data, orientations, unit.GetWord("Orientace"))};
}

void StoreUnitPlacement(TKXDataObject& unit, const UnitPlacementCoefficients& placement) {
  unit.SetDouble("Koef velikost", placement.size);
  unit.SetDouble("Koef podlazi", placement.floor);
  unit.SetDouble("Koef orientace", placement.orientation);
}

// "UJC" and "UC" from "KC" and "JC", the garden priced at the kind's garden price.
void PriceComparedUnit(TKXDataObject& unit, double gardenPrice) {
  // Needs "KC" and "JC" stored beforehand. With KC 1.1, JC 50000, area 60 and a garden of 20 at
  // 1000, UJC is 55000 and UC is 60 * 55000 + 20 * 1000 = 3320000; the coefficients do not touch
  // the garden.
  const double adjusted = RoundTo2Decimals(unit.GetDouble("KC") * unit.GetDouble("JC"));
  unit.SetDouble("UJC", adjusted);
  unit.SetDouble("UC",
                 RoundTo2Decimals(unit.GetDouble("Zapocitatelna plocha") * adjusted + gardenPrice * unit.GetDouble("Plocha zahrada")));
}

double ComparedTypeUnitPrice(TKXDataObject& data, const char* typeList, const TKXDataObject& unit) {
  TKXDataObject* type = UnitTypeOf(data, typeList, unit);
  return type ? type->GetDouble("UJC") : 0;
}

}  // namespace

void RecalcUnitComparisonFlats(TKXDataObject& data) {
  const double average = data.GetDouble("SJC byty");
  const double gardenPrice = data.GetDouble("JCP");
  for (TKXDataObject* unit : UnitListRecords(data, "Prehled jednotek.Byty")) {
    unit->SetDouble("JC", average);
    const UnitPlacementCoefficients placement =
        UnitPlacementOf(data, *unit, "Koef byty velikost", "Koef byty podlazi", "Koef byty orientace");
    // Type 1.05, equipment 1, orientation 0.95, size 1.02 and floor 1 give 1.01745, stored as
    // 1.02, and the price is worked from that 1.02.
    unit->SetDouble("KC", RoundTo2Decimals(unit->GetDouble("Koef typu") * unit->GetDouble("Koef vybaveni") *
                                           placement.orientation * placement.size * placement.floor));
    PriceComparedUnit(*unit, gardenPrice);
    StoreUnitPlacement(*unit, placement);
  }
}

void RecalcUnitComparisonNonResidential(TKXDataObject& data) {
  const double gardenPrice = data.GetDouble("JCPN");
  for (TKXDataObject* unit : UnitListRecords(data, "Prehled jednotek.Nebyty")) {
    unit->SetDouble("JC", ComparedTypeUnitPrice(data, "Prehled jednotek.Typy nebytu", *unit));
    const UnitPlacementCoefficients placement =
        UnitPlacementOf(data, *unit, "Koef nebyty velikost", "Koef nebyty podlazi", "Koef nebyty orientace");
    unit->SetDouble("KC", RoundTo2Decimals(unit->GetDouble("Koef vybaveni") * placement.orientation * placement.size *
                                           placement.floor));
    PriceComparedUnit(*unit, gardenPrice);
    StoreUnitPlacement(*unit, placement);
  }
}

void RecalcUnitComparisonGarages(TKXDataObject& data) {
  for (TKXDataObject* unit : UnitListRecords(data, "Prehled jednotek.Garaze")) {
    unit->SetDouble("JC", ComparedTypeUnitPrice(data, "Prehled jednotek.Typy garazi", *unit));
    unit->SetDouble("KC", RoundTo2Decimals(unit->GetDouble("Koef vybaveni")));
    // No area enters here, so the price of the piece equals its adjusted unit price: 250000 at
    // 0.95 gives 237500 in both items.
    const double adjusted = RoundTo2Decimals(unit->GetDouble("JC") * unit->GetDouble("KC"));
    unit->SetDouble("UJC", adjusted);
    unit->SetDouble("UC", adjusted);
  }
}

void RecomputeComparableFlat(TKXDataObject& comparable) {
  const double area = comparable.GetDouble("Plocha");
  // A missing or negligible area gives 0 instead of a division; 4500000 over 62 gives 72580.65.
  const double unitPrice = area > 0.01 ? RoundTo2Decimals(ZeroIfEmpty(comparable.GetDouble("Cena")) / area) : 0;
  double product = 1;
  // An empty coefficient counts as 0, not 1, so a single gap brings both "KC" and "UJC" to 0.
  for (const char* k : {"K1", "K2", "K3", "K4", "K5", "K6", "K7"}) product *= ZeroIfEmpty(comparable.GetDouble(k));
  const double total = RoundTo2Decimals(product);
  comparable.SetDouble("JC", unitPrice);
  comparable.SetDouble("KC", total);
  comparable.SetDouble("UJC", RoundTo2Decimals(unitPrice * total));
}

void AverageComparableFlats(TKXDataObject& data) {
  const std::vector<TKXDataObject*> comparables = UnitListRecords(data, "Srovnavaci byty");
  double sum = 0;
  for (TKXDataObject* comparable : comparables) sum += ZeroIfEmpty(comparable->GetDouble("UJC"));
  // A comparable without a price still counts in the divisor: 60000, an empty one and 66000
  // average to 42000.
  data.SetDouble("SJC byty", comparables.empty() ? 0 : RoundTo2Decimals(sum / double(comparables.size())));
}

void ApplyTypeUnitPrices(TKXDataObject& data, const char* unitList, const char* typeList) {
  for (TKXDataObject* unit : UnitListRecords(data, unitList))
    unit->SetDouble("JC", ComparedTypeUnitPrice(data, typeList, *unit));
}

std::uint16_t NextOrientationId(TKXDataObject& data, const char* orientationList, const TKXDataObject* added) {
  int greatest = 0;
  for (TKXDataObject* row : UnitListRecords(data, orientationList)) {
    const std::uint16_t id = row->GetWord("Id");
    // Codes from kOrientationIndifferent up are no row numbers and must not raise the maximum: 1,
    // 4 and 65534 lead to 5, an empty table to 1.
    if (row != added && !is_NaN(id) && id < kOrientationIndifferent) greatest = std::max(greatest, int(id));
  }
  return std::uint16_t(greatest + 1);
}

void ClearUnitOrientation(TKXDataObject& data, const char* unitList, std::uint16_t orientationId) {
  // Needed because NextOrientationId can hand out the number of a removed last row again; a unit
  // still holding it would then take the new row's coefficient.
  for (TKXDataObject* unit : UnitListRecords(data, unitList))
    if (unit->GetWord("Orientace") == orientationId) unit->SetWord("Orientace", kEmptyWord);
}
