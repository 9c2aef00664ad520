/*
 * Builds the export record of the house around a valued unit, drawing on three sources: the title
 * deeds of the future state, the appraisal's findings and the data of the object's first method.
 * Items that only a valued house could fill are marked absent, then the findings give counts,
 * state and energy data, and the method gives type, heating, area and roof. The nested "DataENA"
 * is written by the findings first and by the method's equipment last, so the order of those steps
 * matters.
 */
#include "core/data/KXDataClassObject.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "services/xmlexport/appraisal/AppraisalExportClasses.h"
#include "services/xmlexport/appraisal/AppraisalRecordBuilders.h"
#include "services/xmlexport/appraisal/BuildingEnergyData.h"
#include "services/xmlexport/appraisal/ExportRecordAccess.h"
#include "services/xmlexport/appraisal/ExportValueCodes.h"

namespace {

// The house is not valued: its areas, prices and depreciation are absent.
void MarkHouseValuesAbsent(TKXDataObject& record) {
  // Numbers, codes and texts each have their own mark for an absent value. BuildUnitBuildingRecord
  // writes none of these items again, so an item that gains a source must leave its list or be set
  // after this call.
  for (const char* item :
       {"ObestavenyProstorCelkem", "ZapocitatelnaPlocha", "UzitnaPlocha", "PlochaBytova", "PlochaNebytova",
        "VytapenaPodlahovaPlocha", "PPByt", "PPBalkon", "PPTerasa", "PPSklad", "PPGaraz", "JednotkovaCena",
        "JednotkoveMnozstvi", "Opotrebeni", "Rozestavenost", "VecnaHodnota", "MiraUzitiPodkrovi"})
    record.SetDouble(item, kExportNoDouble);
  for (const char* item :
       {"PocetStani", "Konstrukce", "Stari", "Zivotnost", "GarazVObjektu", "Podsklepeni", "Podkrovi"})
    record.SetDword(item, kExportNoDword);
  record.SetString("Dispozice", TKXString(""));
  record.SetString("Jednotka", TKXString(""));
}

// The house on the title deeds of the future state: the building of the valued unit.
void LinkHouseOnTitleDeeds(TKXDataObject& root, TKXDataObject& data, TKXDataObject& record) {
  // The lookup requires a text argument, which is not read afterwards.
  AnsiString ignored;
  TKXDataObject* unit = FindUnitByIndexInList(root.GetList("Listy vlastnictvi.Listy vlastnictvi BS"),
                                              data.GetDword("IdxStavbaLV"), ignored);
  // The link goes to the building that the found unit belongs to, not to the unit itself. When no
  // unit has the index, the item is left as the new record had it.
  if (unit) record.SetDword("LVItemIndex", unit->GetDword("StavbaIdx"));
}

void SetHouseRoof(TKXDataObject& data, TKXDataObject& record) {
  // 255 stands for no roof entered, so it must be caught before the value is written as a code.
  const std::uint8_t roof = data.GetByte("Strecha");
  if (roof == 255) {
    record.SetDword("TypStrechy", kExportNoDword);
    record.SetDword("ObytnePodkrovi", kExportNoDword);
    return;
  }
  record.SetDword("TypStrechy", roof);
  // A flat roof (3) has no attic.
  record.SetDword("ObytnePodkrovi", roof == 3 ? 0 : data.GetDword("Obytne podkrovi"));
}

}  // namespace

// Returns null when the object has no method, because the method's data are the main source; the
// caller has to expect that.
std::unique_ptr<TKXDataClassObject> BuildUnitBuildingRecord(TKXDataObject& root, TKXObject& object,
                                                            std::uint32_t functionalUnit) {
  TKXMethod* method = FirstMethodOfObject(object);
  if (!method) return nullptr;
  TKXDataObject& data = method->GetData();
  auto record = std::make_unique<TKXDataClassObject>(&DC_XML_VECNA_STAVBA);
  record->SetDword("FCIndex", functionalUnit);
  LinkHouseOnTitleDeeds(root, data, *record);
  MarkHouseValuesAbsent(*record);
  TKXDataObject* findings = root.GetDataObject("Nalez");
  TKXDataObject& ena = *record->GetDataObject("DataENA");
  if (findings) {
    record->SetDword("PocetBytu", WordToDword(findings->GetWord("Pocet bytu")));
    record->SetDword("PocetNebytu", WordToDword(findings->GetWord("Pocet nebytu")));
    record->SetDword("PocetPP", WordToDword(findings->GetWord("Pocet PP")));
    record->SetDword("PocetNP", WordToDword(findings->GetWord("Pocet NP")));
    // Coded as the building record codes the same elements, so that a bank reads one coding.
    FillBuildingStateData(ena, *findings);
    FillCertificateEnergyData(ena, *findings, std::int16_t(root.GetDword("Titulni strana.Metodika")));
  }
  // The export numbering starts one higher than the stored one: a stored 0 is written as 1.
  record->SetDword("DruhStavby", data.GetDword("Druh stavby") + 1);
  record->SetDword("Vytapeni", data.GetDword("Vytapeni"));
  record->SetDouble("ZastavenaPlocha", data.GetDouble("Zastavena plocha BD"));
  SetHouseRoof(data, *record);
  // Both texts are set after the findings and before the equipment, so they are empty even when
  // the method has no "DataENA" of its own.
  ena.SetString("DoplnkovyZdrojVytapeni", TKXString(""));
  ena.SetString("MoznostVyuzitiDZV", TKXString(""));
  if (TKXDataObject* equipment = data.GetDataObject("DataENA"))
    FillEnergyEquipment(ena, *equipment, {false, false, true});
  return record;
}
