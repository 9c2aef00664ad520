/*
 * Spreads a building's reproduction cost over its units by area and carries each unit from cost to
 * value. RecomputeUnitValuation first sums the areas of the units taking part, derives one price
 * from them and then writes the rows. Each row follows the chain "JRC", "RC", "VHB" (after wear),
 * "VHS" (at the current completion). RecomputeUnitValuationRow re-enters that chain at the edited
 * cell and recomputes only what lies after it.
 */
#include "appraisal/methods/cost/areas/UnitCostValuation.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/cost/CostRounding.h"

#include <cmath>

namespace {

// The building name is compared only when the filter says there are several buildings.
bool UnitTakesPart(TKXDataObject& row, const UnitValuationFilter& filter) {
  return !filter.severalBuildings || AnsiString(row.GetString("Objekt").c_str()) == filter.building;
}

const char* UnitAreaItem(bool garage) { return garage ? "Plocha" : "Upravena plocha"; }

// An empty factor makes the product empty (NaN carries through).
void UnitValuesAfterCost(TKXDataObject& row) {
  // Wear and completion are percentages: a cost of 1 000 000 with wear 20 gives "VHB" 800 000, and
  // completion 50 then gives "VHS" 400 000.
  const double value = RoundHalfUp((100 - RoundTo2Decimals(row.GetDouble("Opotrebeni"))) * row.GetDouble("RC") * 0.01);
  row.SetDouble("VHB", value);
  row.SetDouble("VHS", RoundHalfUp(value * RoundTo2Decimals(row.GetDouble("Rozestavenost")) * 0.01));
}

// Starts from the stored "VHB", which must be up to date before the call.
void UnitCurrentValue(TKXDataObject& row) {
  row.SetDouble("VHS", RoundHalfUp(row.GetDouble("VHB") * RoundTo2Decimals(row.GetDouble("Rozestavenost")) * 0.01));
}

}  // namespace

double RecomputeUnitValuation(TKXDataObject& method, const UnitValuationFilter& filter) {
  if (method.TestData("Prehled jednotek") == dtNone || !method.GetDataObject("Prehled jednotek")) return 0;
  TKXDataObject& overview = *method.GetDataObject("Prehled jednotek");
  TKXList* flats = overview.GetList("Byty");
  TKXList* nonResidential = overview.GetList("Nebyty");
  TKXList* garages = overview.GetList("Garaze");
  const double garageCoefficient = overview.GetDouble("Koef garaz");

  double total = 0;
  for (TKXList* list : {flats, nonResidential})
    ForEachRecord(list, [&](TKXDataObject* row) {
      const double area = row->GetDouble("Upravena plocha");
      if (UnitTakesPart(*row, filter) && !std::isnan(area)) total += area;
    });
  // Garages enter the total with their area already weighted by the garage coefficient, matching
  // the weighted price they get below.
  ForEachRecord(garages, [&](TKXDataObject* row) {
    const double area = RoundTo2Decimals(row->GetDouble("Plocha") * garageCoefficient);
    if (UnitTakesPart(*row, filter) && !std::isnan(area)) total += area;
  });

  const double wear = RoundTo2Decimals(method.GetDouble("Opotrebeni.Opotrebeni"));
  const double storedCompletion = method.GetDouble("Rozestavenost");
  // An empty completion counts as a finished building, 100 percent.
  const double completion = std::isnan(storedCompletion) ? 100.0 : RoundTo2Decimals(storedCompletion);
  // A cost of 10 000 000 over 800 m² gives 12 500; with no area to spread over, the price is 0.
  double unitPrice = total > 0 ? RoundHalfUp(method.GetDouble("Reprodukcni cena") / total) : 0.0;
  // The typed price is used as it stands, without rounding.
  if (method.GetBool("Manualni cena jednotky")) unitPrice = method.GetDouble("MCJC");

  auto value = [&](TKXDataObject& row, double unitCost, double cost) {
    row.SetDouble("JRC", unitCost);
    row.SetDouble("RC", cost);
    row.SetDouble("Opotrebeni", wear);
    row.SetDouble("Rozestavenost", completion);
    row.SetDouble("VHB", RoundHalfUp((100 - wear) * cost * 0.01));
    UnitCurrentValue(row);
  };
  // A unit outside the filter or without an area is skipped and keeps its earlier values.
  for (TKXList* list : {flats, nonResidential})
    ForEachRecord(list, [&](TKXDataObject* row) {
      const double area = row->GetDouble("Upravena plocha");
      if (UnitTakesPart(*row, filter) && !std::isnan(area)) value(*row, unitPrice, RoundHalfUp(unitPrice * area));
    });
  ForEachRecord(garages, [&](TKXDataObject* row) {
    const double area = row->GetDouble("Plocha");
    if (!UnitTakesPart(*row, filter) || std::isnan(area)) return;
    // The cost comes from the unrounded product, not from "JRC": with price 12 501, coefficient
    // 0.5 and 10 m², "JRC" is 6 251 but "RC" is 62 505.
    value(*row, RoundHalfUp(unitPrice * garageCoefficient), RoundHalfUp(unitPrice * area * garageCoefficient));
  });
  return unitPrice;
}

void RecomputeUnitValuationRow(TKXDataObject& row, bool garage, UnitValuationEdit edit) {
  switch (edit) {
    case UnitValuationEdit::UnitPrice:
      // Area and price are rounded for the product only; the cells keep what they hold. A garage's
      // "JRC" from the full computation already includes the coefficient, so it is not applied
      // again.
      row.SetDouble("RC", RoundHalfUp(RoundTo2Decimals(row.GetDouble(UnitAreaItem(garage))) *
                                      RoundHalfUp(row.GetDouble("JRC"))));
      UnitValuesAfterCost(row);
      break;
    case UnitValuationEdit::Wear: UnitValuesAfterCost(row); break;
    case UnitValuationEdit::Completion: UnitCurrentValue(row); break;
    case UnitValuationEdit::Other: break;
  }
}

// Takes in every row of the list, with no building filter, and leaves "VHB" as it is.
void SetUnitsCompletion(TKXList* rows, double completion) {
  ForEachRecord(rows, [&](TKXDataObject* row) {
    row->SetDouble("Rozestavenost", completion);
    UnitCurrentValue(*row);
  });
}
