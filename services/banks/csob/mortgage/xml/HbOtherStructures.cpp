/*
 * Turns one row of the land valuation into an export record and appends it to the list of other
 * structures. The common fields are copied first; kinds 1 and 3 then look up their building or
 * unit in the title deeds by the row's index. Both branches share a helper that fills the building
 * identification and adds the parcel links, so the parcels must have their export numbers before
 * this runs.
 */
#include "services/banks/csob/mortgage/xml/HbOtherStructures.h"

#include "services/banks/csob/mortgage/xml/HbBuildings.h"
#include "services/banks/csob/mortgage/xml/HbCodeTables.h"
#include "services/banks/csob/mortgage/xml/HbExportClasses.h"
#include "services/banks/csob/mortgage/xml/HbParcels.h"
#include "services/banks/csob/mortgage/xml/HbUnits.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/search/ItemFinders.h"

#include <memory>

namespace {

// The building's parcels, when the title deeds hold the building.
void LinkHbOtherStructureBuilding(TKXReview& appraisal, TKXDataObject& titleDeeds, TKXDataObject& record,
                                  TKXDataObject* building, bool forUnit) {
  FillHbBuildingIdent(titleDeeds, record, building, forUnit);
  if (building) AddHbParcelLinks(appraisal, titleDeeds, building->GetDword("Index"), *record.GetList("Pozemky"));
}

}  // namespace

void AddHbOtherStructure(TKXReview& appraisal, TKXDataObject& titleDeeds, TKXList& structures, TKXDataObject& row) {
  auto record = std::make_unique<TKXDataClassObject>(&DC_XHBOstatniStavba);
  const std::uint32_t kind = row.GetDword("DruhOstatniStavby");
  record->SetDword("DruhOstatniStavby", kind);
  record->GetBookCode("Typ") = CodeText(std::int32_t(row.GetDword("Typ stavby")), kHbOtherStructureTypeCodes).c_str();
  record->SetString("Ocenovano", "A");
  record->GetString("Popis") = row.GetString("Popis");
  AnsiString message;
  // Kinds 0 and 2 take neither branch: their schema groups hold just type, description and
  // "Ocenovano".
  if (kind == 1) {
    TKXDataObject* building = FindBuildingByIndex(&titleDeeds, row.GetDword("Index"), message);
    LinkHbOtherStructureBuilding(appraisal, titleDeeds, *record, building, false);
  } else if (kind == 3) {
    TKXDataObject* unit = FindUnitByIndex(&titleDeeds, row.GetDword("Index"), message);
    FillHbUnitIdent(titleDeeds, *record, unit);
    TKXDataObject* building = unit ? FindBuildingByIndex(&titleDeeds, unit->GetDword("StavbaIdx"), message) : nullptr;
    // A unit or building that is not found leaves the building part unfilled here, whereas kind 1
    // calls the helper even with a null building.
    if (building) LinkHbOtherStructureBuilding(appraisal, titleDeeds, *record, building, true);
  }
  structures.Insert(record.release());
}
