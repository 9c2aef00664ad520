/*
 * Builds the export records of a flat or other unit and of other structures from the object's
 * first cost method. A unit gets copies of its rooms with area sums by kind, then its own items,
 * and finally the equipment and depreciation through the helpers shared with the building record.
 * Other structures carry just a quantity, a unit price and depreciation. Both builders return null
 * when the object has no method, and otherwise a record the caller owns.
 */
#include "core/data/KXDataClassObject.h"
#include "core/numbers/KXExpression.h"
#include "services/xmlexport/appraisal/AppraisalExportClasses.h"
#include "services/xmlexport/appraisal/AppraisalRecordBuilders.h"
#include "services/xmlexport/appraisal/BuildingEnergyData.h"
#include "services/xmlexport/appraisal/ExportRecordAccess.h"
#include "services/xmlexport/appraisal/ExportValueCodes.h"

namespace {

// The floor-area sums of a unit, whose kinds differ from a building's.
enum UnitAreaSum { uasFlat, uasBalcony, uasTerrace, uasStorage, uasCount, uasNone = uasCount };
// Indexed by UnitAreaSum, so the order must match the enum. PPGaraz is absent because
// CopyUnitItems sets it from the garage stands and not from rooms.
const char* const kUnitAreaItems[uasCount] = {"PPByt", "PPBalkon", "PPTerasa", "PPSklad"};

// Narrower than the building's mapping: kinds 4, 12 to 18 and 21 count as flat area there but in
// no sum here, and 24 and 25 have no garage sum to go to. The two switches must not be merged.
UnitAreaSum UnitAreaSumOfKind(std::uint32_t kind) {
  switch (kind) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
    case 9:
      return uasFlat;
    case 8:
      return uasBalcony;
    case 26:
      return uasTerrace;
    case 7:
      return uasStorage;
    default:
      return uasNone;
  }
}

void CopyUnitRooms(TKXDataObject& data, TKXDataObject& record) {
  double sums[uasCount] = {0, 0, 0, 0};
  TKXList* copies = record.GetList("PodlahovePlochy");
  ForEachListRecord(data.GetList("Jednotky"), [&](TKXDataClassObject& room) {
    // The room is copied before its kind is looked at, so rooms that count in no sum are still
    // listed in the export.
    AppendExportRecord(copies, std::make_unique<TKXDataClassObject>(room));
    const UnitAreaSum sum = UnitAreaSumOfKind(room.GetDword("Typ_vymery_ex"));
    if (sum != uasNone) sums[sum] += double(room.GetExpression("Plocha"));
  });
  // A sum without rooms is written as 0, unlike the items below that are left out for want of a
  // source.
  for (int sum = 0; sum < uasCount; ++sum) record.SetDouble(kUnitAreaItems[sum], sums[sum]);
}

void CopyUnitItems(TKXDataObject& data, TKXDataObject& record) {
  record.SetDword("Podlazi", data.GetDword("Podlazi bytu"));
  record.SetDword("Dispozice", data.GetDword("Typ bytu"));
  record.SetDword("Orientace", data.GetDword("Orientace"));
  const bool stands = data.GetBool("IsGStani");
  const std::uint16_t standCount = data.GetWord("Pocet stani");
  // A unit that is no set of garage stands has no garage area: left out, not zero.
  record.SetDouble("PPGaraz", stands && standCount != kExportNoWord ? double(standCount) : kExportNoDouble);
  record.SetDouble("PodlahovaPlocha", data.GetDouble("Podlahova plocha"));
  record.SetDouble("ZapocitatelnaPlocha", data.GetDouble("Zapocitatelna plocha"));
  record.SetDouble("JednotkovaCena", data.GetDouble("Jednotkova cena"));
  record.SetString("Jednotka", TKXString("m2"));
  record.SetDword("GarazVObjektu", stands ? 1 : 0);
  // Written whether or not the unit is a set of stands, unlike the building record, which leaves
  // the count out when there is no garage.
  record.SetDword("PocetStani", WordToDword(standCount));
  // Just a stored 1 gives true; 0 and an empty 255 both read as no lift.
  record.SetBool("Vytah", data.GetByte("Vytah") == 1);
  record.SetDword("KonstrukceBudovy", data.GetDword("Konstrukcni charakteristika"));
  record.SetDword("Vytapeni", data.GetDword("Vytapeni"));
  // The low byte is taken with its sign, so 255 becomes -1. That matches no row of the table, and
  // the source is exported as an empty text.
  const std::int32_t supplement = LowSignedByte(data.GetDword("Doplnkovy zdroj vytapeni"));
  record.SetString("DoplnkovyZdrojVytapeni", EnergyCodeText(supplement, kHeatSupplementSources));
  record.SetString("MoznostVyuzitiDZV",
                   supplement != 0
                       ? EnergyCodeText(std::int32_t(data.GetDword("Vyuziti doplnkoveho zdroje")), kHeatSupplementUses)
                       : TKXString(""));
  // Nothing of the unit gives its heated area or front garden: left out, not zero.
  record.SetDouble("VytapenaPodlahovaPlocha", kExportNoDouble);
  record.SetDouble("PlochaPredzahradky", kExportNoDouble);
}

}  // namespace

std::unique_ptr<TKXDataClassObject> BuildCostUnitRecord(TKXObject& object, std::uint32_t functionalUnit) {
  TKXMethod* method = FirstMethodOfObject(object);
  if (!method) return nullptr;
  TKXDataObject& data = method->GetData();
  auto record = std::make_unique<TKXDataClassObject>(&DC_XML_VECNA_JEDNOTKA);
  record->SetDword("FCIndex", functionalUnit);
  record->SetDword("LVItemIndex", data.GetDword("IdxStavbaLV"));
  // Left out on purpose rather than left at its initial value.
  record->SetDword("TypJednotky", kExportNoDword);
  CopyUnitRooms(data, *record);
  CopyUnitItems(data, *record);
  CopyCostEquipment(data, *record);
  CopyCostDepreciation(*method, object, *record);
  return record;
}

// Has no rooms, equipment or energy data, so it goes straight from the few direct items to the
// depreciation.
std::unique_ptr<TKXDataClassObject> BuildOtherStructureRecord(TKXObject& object, std::uint32_t functionalUnit) {
  TKXMethod* method = FirstMethodOfObject(object);
  if (!method) return nullptr;
  TKXDataObject& data = method->GetData();
  auto record = std::make_unique<TKXDataClassObject>(&DC_XML_VECNA_OSTATNI);
  record->SetDword("FCIndex", functionalUnit);
  record->SetDword("LVItemIndex", data.GetDword("IdxStavbaLV"));
  // The quantity is always read from "Obestaveny prostor", whatever unit is named below.
  record->SetDouble("JednotkoveMnozstvi", data.GetDouble("Obestaveny prostor"));
  // The unit is passed on as stored text; there is no unit code to translate as there is for a
  // building.
  record->SetString("Jednotka", data.GetString("Jednotka"));
  record->SetDouble("JednotkovaCena", data.GetDouble("Jednotkova cena"));
  CopyCostDepreciation(*method, object, *record);
  return record;
}
