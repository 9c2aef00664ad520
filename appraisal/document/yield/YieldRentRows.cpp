/*
 * Keeps the unit, monthly and yearly rents of a rent row in step with its area. PriceRentRow works
 * from the unit rent towards the others, and ApplyRentRowEdit picks the direction by the column
 * edited. The bulk functions fill or refresh rows of "Vynosy" with usual rents and price them
 * through PriceRentRow. The cost basis choices for the frames are built here too.
 */
#include "appraisal/document/yield/YieldRentRows.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/text/KXString.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/document/yield/YieldIncomeKinds.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cmath>
#include <iterator>
#include <optional>
#include <string>

namespace {

// The position is the income kind, so the order must not change and a new kind belongs at the end.
const char* const kRentRowUsualRentItems[] = {
    "Analyza.Obvykle najemne obytne", "Analyza.Obvykle najemne kancelar", "Analyza.Obvykle najemne sklady",
    "Analyza.Obvykle najemne provoz", "Analyza.Obvykle najemne vyroba",   "Analyza.Obvykle najemne ostatni",
    "Analyza.Obvykle najemne pozemky"};

const SelItem kRentRowCostBases[] = {PlainSelItem(0, "% z reprodukční ceny"_cp), PlainSelItem(1, "% z výnosů"_cp),
                                     PlainSelItem(2, "stanoveny částkou"_cp), kSelItemEndRow};

bool RentRowFilled(double value) { return !std::isnan(value); }

// The unit rent of a yearly rent over the area; empty without a positive area.
double RentRowUnitRent(double yearly, double area) { return RentRowFilled(area) && area > 0 ? yearly / area : KX_NaN; }

}  // namespace

double UsualRentOfKind(TKXDataObject* root, std::uint32_t kind) {
  if (kind >= std::size(kRentRowUsualRentItems)) return 0;
  // The type is tested first, so an appraisal that lacks the item gives an empty rent instead of a
  // read of something that is not a double.
  if (!root || root->TestData(kRentRowUsualRentItems[kind]) != dtDouble) return KX_NaN;
  return root->GetDouble(kRentRowUsualRentItems[kind]);
}

bool PriceRentRow(TKXDataObject& row) {
  const double unitRent = row.GetDouble("JCena");
  const double area = row.GetDouble("Vymera");
  if (!RentRowFilled(unitRent) || !RentRowFilled(area)) return false;
  const double yearly = RoundTo2Decimals(unitRent * area);
  row.SetDouble("Hodnota", yearly);
  // The month is taken from the rounded year. A unit rent of 120.5 over 50 m² gives 6025 a year
  // and 502.08 a month.
  row.SetDouble("Najem", RoundTo2Decimals(yearly * (1.0 / 12)));
  return true;
}

RentRowColumns ApplyRentRowEdit(TKXDataObject& row, int column, double usualRent) {
  constexpr RentRowColumns priced = RentRowColumnBit(rrcYearlyRent) | RentRowColumnBit(rrcMonthlyRent);
  switch (column) {
    case rrcKind:
      // The usual rent replaces the old one even when it is empty. PriceRentRow then declines, the
      // other rents stay, and only the unit rent is reported as rewritten.
      row.SetDouble("JCena", usualRent);
      return RentRowColumnBit(rrcUnitRent) | (PriceRentRow(row) ? priced : 0);
    case rrcArea:
    case rrcUnitRent:
      return PriceRentRow(row) ? priced : 0;
    case rrcMonthlyRent: {
      const double monthly = row.GetDouble("Najem");
      if (!RentRowFilled(monthly)) return 0;
      const double yearly = RoundTo2Decimals(monthly * 12);
      row.SetDouble("Hodnota", yearly);
      // A month of 1000 over 50 m² gives 12000 a year and a unit rent of 240. Without a positive
      // area the unit rent becomes empty, which avoids a division by zero.
      row.SetDouble("JCena", RentRowUnitRent(yearly, row.GetDouble("Vymera")));
      return RentRowColumnBit(rrcYearlyRent) | RentRowColumnBit(rrcUnitRent);
    }
    case rrcYearlyRent: {
      const double yearly = row.GetDouble("Hodnota");
      if (!RentRowFilled(yearly)) return 0;
      row.SetDouble("JCena", RentRowUnitRent(yearly, row.GetDouble("Vymera")));
      // The derived rents are stored unrounded here: 10000 a year over 40 m² gives a unit rent of
      // 250 and 833.33… a month.
      row.SetDouble("Najem", yearly * (1.0 / 12));
      return RentRowColumnBit(rrcUnitRent) | RentRowColumnBit(rrcMonthlyRent);
    }
    default:
      return 0;
  }
}

int AppendFloorRentRows(TKXDataObject& yieldData, TKXDataObject& costData, int buildingNumber, TKXDataObject* root) {
  const std::string prefix = "Stavba " + std::to_string(buildingNumber) + ", ";
  int appended = 0;
  ForEachRecord(costData.GetList("Podlazi"), [&](TKXDataObject* floor) {
    const std::string floorText = prefix + floor->GetString("Nazev").c_str() + ", ";
    ForEachRecord(floor->GetList("Jednotky"), [&](TKXDataObject* room) {
      std::uint32_t chosen = room->GetDword("Typ_vymery_ex");
      // A room with no area type chosen is treated as type 0.
      if (is_NaN(chosen)) chosen = 0;
      const std::optional<std::uint32_t> kind = YieldIncomeKindOfArea(chosen);
      // Leaves only the lambda, so the walk continues with the next room.
      if (!kind) return;
      TKXDataObject* row = AppendListRecord(&yieldData, "Vynosy");
      if (!row) return;
      row->SetString("Nazev", (floorText + room->GetString("Nazev").c_str()).c_str());
      row->SetDword("Typ", *kind);
      row->SetDouble("Vymera", room->GetDouble("Prepoctena_plocha"));
      row->SetDouble("JCena", UsualRentOfKind(root, *kind));
      // The result is ignored on purpose of the count: a row lacking a rent or an area is still
      // appended and counted.
      PriceRentRow(*row);
      ++appended;
    });
  });
  return appended;
}

int RepriceRentRows(TKXDataObject& yieldData, TKXDataObject* root) {
  int priced = 0;
  ForEachRecord(yieldData.GetList("Vynosy"), [&](TKXDataObject* row) {
    row->SetDouble("JCena", UsualRentOfKind(root, row->GetDword("Typ")));
    // Only rows that could be priced count, so the answer may be lower than the number of rows.
    if (PriceRentRow(*row)) ++priced;
  });
  return priced;
}

const SelItem* YieldCostBasisItems() { return kRentRowCostBases; }

std::vector<SelItem> YieldCostBasisChoices(bool percentOfReproductionPrice, bool percentOfYields, bool amount) {
  std::vector<SelItem> choices;
  const bool allowed[] = {percentOfReproductionPrice, percentOfYields, amount};
  // The flags and kRentRowCostBases share one order. Allowing the first and the last gives the
  // rows with ids 0 and 2, then the end row.
  for (int basis = 0; basis < 3; ++basis)
    if (allowed[basis]) choices.push_back(kRentRowCostBases[basis]);
  choices.push_back(kSelItemEndRow);
  return choices;
}
