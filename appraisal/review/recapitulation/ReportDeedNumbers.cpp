/*
 * Follows the index stored in the cost method to one entry of the title deeds and copies its
 * numbers to the root; when the entry is not found, the root's items keep their previous content.
 */
#include "appraisal/review/recapitulation/ReportDeedNumbers.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/review/records/RecordItems.h"

void FillReportDeedNumbers(TKXDataObject& root, TKXDataObject* buildingData) {
  if (!buildingData) return;
  TKXDataObject* identification = SubRecord(root, "Listy vlastnictvi");
  const std::uint32_t index = buildingData->GetDword("IdxStavbaLV");
  const auto type = std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti"));
  // Required by the finders; its text is not passed on, so a failed lookup shows only as unchanged
  // items.
  AnsiString message;
  if (PropertySubjectCode(type) == psUnit) {
    if (TKXDataObject* unit = FindUnitByIndex(identification, index, message)) {
      root.SetString("PPTH Cislo popisne", unit->GetString("CisloStavby"));
      root.SetString("PPTH Cislo jednotky", unit->GetString("CisloJednotky"));
    }
  } else if (TKXDataObject* building = FindBuildingByIndex(identification, index, message)) {
    root.SetString("PPTH Cislo popisne", building->GetString("CP"));
  }
}
