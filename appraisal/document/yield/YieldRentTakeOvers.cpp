/*
 * Appends residential rent rows for a single flat or for each unit of an overview. Both paths end
 * in AppendResidentialRow, which fills the new row and prices it.
 */
#include "appraisal/document/yield/YieldRentTakeOvers.h"

#include "core/classes/KXBasic.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/yield/YieldRentRows.h"

#include <string>

namespace {

// The kind of every row these take-overs make: residential space.
constexpr std::uint32_t kTakeOverResidential = 0;

const char* TakeOverFloorText(const SelItem* items, std::uint32_t id) {
  // A null table ends the loop at once, and an id the table lacks gives null as well.
  for (const SelItem* item = items; item && item->id != kSelItemEnd; ++item)
    if (item->id == id) return item->text;
  return nullptr;
}

void AppendResidentialRow(TKXDataObject& yieldData, const char* name, double area, double unitRent) {
  TKXDataObject* row = AppendListRecord(&yieldData, "Vynosy");
  if (!row) return;
  row->SetDword("Typ", kTakeOverResidential);
  row->SetString("Nazev", name);
  row->SetDouble("Vymera", area);
  row->SetDouble("JCena", unitRent);
  // Pricing reads the area and the unit rent back from the row, so it has to follow both writes.
  PriceRentRow(*row);
}

}  // namespace

void AppendFlatRentRow(TKXDataObject& yieldData, const char* objectName, TKXDataObject& methodData,
                       const SelItem* floorItems, double unitRent) {
  std::string name = objectName;
  // Without a known floor the row carries the object's name alone, with no trailing comma.
  if (const char* floor = TakeOverFloorText(floorItems, methodData.GetDword("Podlazi bytu")))
    name += std::string(", ") + floor;
  AppendResidentialRow(yieldData, name.c_str(), methodData.GetDouble("Zapocitatelna plocha"), unitRent);
}

void AppendOverviewRentRows(TKXDataObject& yieldData, TKXDataObject& overview, double unitRent) {
  const std::uint32_t type = overview.GetDword("Typ seznamu jednotek");
  const char* listName = type == 1 ? "Jednotky KN" : type == 2 ? "Jednotky" : nullptr;
  if (!listName) return;
  // Every unit gets the same unit rent; only the number and the area differ.
  ForEachRecord(overview.GetList(listName), [&](TKXDataObject* unit) {
    AppendResidentialRow(yieldData, unit->GetString("Cislo jednotky").c_str(), unit->GetDouble("Zapocitatelna plocha"),
                         unitRent);
  });
}
