/*
 * Creates rent rows from floors, flats and unit overviews and keeps the three rents of a row in
 * step. The Append methods for those sources gather a name, an area and a unit rent and pass them
 * to AppendRentRow, which stores and prices the row. After an edit, ApplyRentRowChange recomputes
 * the other rents from the column that changed, while RepriceRentRows renews the unit rents of a
 * whole list from the analysis. An empty number is NaN throughout and stops the calculation that
 * needs it.
 */
#include "document/yield/YieldRentTakeOvers.h"

#include "core/classes/KXBasic.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "document/cost/CostRounding.h"
#include "document/yield/UnitComparisonYieldRecords.h"
#include "document/yield/YieldIncomeKinds.h"
#include "platform/rtl/text/Format.h"

#include <cmath>
#include <string>

namespace {

// Indexed by income kind, so the order must match the kinds; entry 0 is the residential rent.
const char* const usualRentItems[kYieldIncomeKinds] = {
    "Obvykle najemne obytne", "Obvykle najemne kancelar", "Obvykle najemne sklady", "Obvykle najemne provoz",
    "Obvykle najemne vyroba", "Obvykle najemne ostatni", "Obvykle najemne pozemky",
};

constexpr std::uint32_t kResidentialIncome = 0;
constexpr double kMonthsPerYear = 12;

// Passes a null element on as null, which lets the loops below skip it with one test.
TKXDataObject* RentRowRecord(TKXBasic* element) {
  return element ? static_cast<TKXDataObject*>(element->GetInternalData()) : nullptr;
}

bool RentFilled(double value) { return !std::isnan(value); }

// "JCena" from the yearly rent: divided by the area when there is one above 0, else empty.
void UnitRentFromYearly(TKXDataObject& row) {
  const double area = row.GetDouble("Vymera");
  // A yearly rent of 120000 for an area of 50 gives 2400. An area of 0 or none gives an empty unit
  // rent and avoids dividing by zero.
  row.SetDouble("JCena", RentFilled(area) && area > 0 ? row.GetDouble("Hodnota") / area : KX_NaN);
}

const char* FloorItemText(const SelItem* items, std::uint32_t id) {
  // Testing the pointer as well lets a caller pass no table at all; the result is then null, as
  // for an unknown code.
  for (const SelItem* item = items; item && item->id != kSelItemEnd; ++item)
    if (item->id == id) return item->text;
  return nullptr;
}

}  // namespace

// Without an analysis, or for a kind beyond the table, the rent is 0 and not empty, so
// PriceRentRow still prices the row, at 0. The range test also guards the array access.
double UsualRent(TKXDataObject* analysis, std::uint32_t kind) {
  if (!analysis || kind >= kYieldIncomeKinds) return 0;
  return analysis->GetDouble(usualRentItems[kind]);
}

// Goes from unit rent to yearly and monthly rent: 2400 for an area of 50.5 gives 121200 a year and
// 10100 a month. If either input is empty it returns false and leaves the stored rents as they
// were.
bool PriceRentRow(TKXDataObject& row) {
  const double unitRent = row.GetDouble("JCena");
  const double area = row.GetDouble("Vymera");
  if (!RentFilled(unitRent) || !RentFilled(area)) return false;
  const double yearly = RoundTo2Decimals(unitRent * area);
  row.SetDouble("Hodnota", yearly);
  // Taken from the rounded yearly rent, so the two stored amounts agree.
  row.SetDouble("Najem", RoundTo2Decimals(yearly * (1 / kMonthsPerYear)));
  return true;
}

// The edited column is the source and the others follow from it. The unit rent argument matters
// for a change of kind alone.
void ApplyRentRowChange(TKXDataObject& row, RentColumn column, double unitRentOfKind) {
  switch (column) {
    case RentColumn::Kind:
      row.SetDouble("JCena", unitRentOfKind);
      PriceRentRow(row);
      return;
    case RentColumn::Area:
    case RentColumn::UnitRent:
      PriceRentRow(row);
      return;
    case RentColumn::MonthlyRent: {
      const double monthly = row.GetDouble("Najem");
      if (!RentFilled(monthly)) return;
      // The yearly rent must be stored first, because UnitRentFromYearly reads it from the row. A
      // monthly 10000 with an area of 50 gives 120000 a year and a unit rent of 2400.
      row.SetDouble("Hodnota", RoundTo2Decimals(monthly * kMonthsPerYear));
      UnitRentFromYearly(row);
      return;
    }
    case RentColumn::YearlyRent: {
      const double yearly = row.GetDouble("Hodnota");
      // An emptied yearly rent changes nothing else in the row.
      if (!RentFilled(yearly)) return;
      UnitRentFromYearly(row);
      row.SetDouble("Najem", yearly * (1 / kMonthsPerYear));
      return;
    }
  }
}

void RepriceRentRows(TKXList& rows, TKXDataObject* analysis) {
  for (std::uint16_t i = 0; i < rows.GetCount(); ++i) {
    TKXDataObject* row = RentRowRecord(rows.GetItem(i));
    if (!row) continue;
    // Replaces the unit rent in every row, including one typed in by the user.
    row->SetDouble("JCena", UsualRent(analysis, row->GetDword("Typ")));
    PriceRentRow(*row);
  }
}

// Returns a reference to the row now held by the list, so it is valid as long as the row stays
// there.
TKXDataObject& AppendRentRow(TKXList& rows, std::uint32_t kind, const char* name, double area, double unitRent) {
  auto* row = new TKXDataClassObject(&DC_VYNOS_ITEM);
  rows.Insert(row);
  row->SetDword("Typ", kind);
  row->SetString("Nazev", name);
  row->SetDouble("Vymera", area);
  row->SetDouble("JCena", unitRent);
  // Pricing reads area and unit rent from the row, so both must be set before this call.
  PriceRentRow(*row);
  return *row;
}

std::optional<std::uint32_t> IncomeKindOfFloorUnit(TKXDataObject& unit) {
  // The extended kind takes precedence; the byte "Typ_vymery" is used when the extended one is
  // empty.
  const std::uint32_t space = unit.GetDword("Typ_vymery_ex");
  return YieldIncomeKindOfArea(is_NaN(space) ? unit.GetByte("Typ_vymery") : space);
}

// Adds a row for each unit on each floor whose area kind maps to an income kind; units of other
// kinds produce no rent row.
void AppendFloorRentRows(TKXList& rows, TKXDataObject& methodData, int objectNumber, const RentSource& rents) {
  TKXList* floors = methodData.GetList("Podlazi");
  if (!floors) return;
  for (std::uint16_t f = 0; f < floors->GetCount(); ++f) {
    TKXDataObject* floor = RentRowRecord(floors->GetItem(f));
    TKXList* units = floor ? floor->GetList("Jednotky") : nullptr;
    if (!units) continue;
    for (std::uint16_t u = 0; u < units->GetCount(); ++u) {
      TKXDataObject* unit = RentRowRecord(units->GetItem(u));
      if (!unit) continue;
      const std::optional<std::uint32_t> kind = IncomeKindOfFloorUnit(*unit);
      if (!kind) continue;
      // Building number, floor and unit are joined so that rows of several buildings can be told
      // apart, as in "Stavba 2, Podlazi 1, Byt".
      const std::string name = Format("Stavba %d, ", objectNumber).c_str() + std::string(floor->GetString("Nazev").c_str()) +
                               ", " + unit->GetString("Nazev").c_str();
      AppendRentRow(rows, *kind, name.c_str(), unit->GetDouble("Prepoctena_plocha"), rents.UnitRent(*kind));
    }
  }
}

void AppendFlatRentRow(TKXList& rows, const char* objectName, TKXDataObject& methodData, const SelItem* floorItems,
                       const RentSource& rents) {
  std::string name = objectName;
  // A floor code without a text leaves the object's name alone, with no trailing comma.
  if (const char* floor = FloorItemText(floorItems, methodData.GetDword("Podlazi bytu"))) name += std::string(", ") + floor;
  AppendRentRow(rows, kResidentialIncome, name.c_str(), methodData.GetDouble("Zapocitatelna plocha"),
                rents.UnitRent(kResidentialIncome));
}

void AppendOverviewRentRows(TKXList& rows, TKXDataObject& overview, const RentSource& rents) {
  const std::uint32_t type = overview.GetDword("Typ seznamu jednotek");
  // Type 1 and type 2 select their own list; with any other type no rows are added.
  const char* listName = type == 1 ? "Jednotky KN" : type == 2 ? "Jednotky" : nullptr;
  TKXList* units = listName ? overview.GetList(listName) : nullptr;
  if (!units) return;
  for (std::uint16_t i = 0; i < units->GetCount(); ++i) {
    TKXDataObject* unit = RentRowRecord(units->GetItem(i));
    if (!unit) continue;
    AppendRentRow(rows, kResidentialIncome, unit->GetString("Cislo jednotky").c_str(),
                  unit->GetDouble("Zapocitatelna plocha"), rents.UnitRent(kResidentialIncome));
  }
}
