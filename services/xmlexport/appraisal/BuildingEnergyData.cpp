/*
 * Fills the energy items of one data object, ena, from the state, certificate and equipment
 * objects of a building. Codes are shifted, reduced to flags or turned into texts on the way, and
 * items that do not apply get an empty text or a no-value constant. The functions write separate
 * groups of items and do not depend on each other's order, except that FillEnergyEquipment and
 * ClearEnergyEquipment write the same group, so the later call wins.
 */
#include "services/xmlexport/appraisal/BuildingEnergyData.h"

#include "core/data/KXDataObject.h"
#include "services/xmlexport/appraisal/AppraisalRecordBuilders.h"
#include "services/xmlexport/appraisal/ExportValueCodes.h"

namespace {

// These items have the same name in the certificate and in the target, so one list serves to copy
// them and, without a certificate class, to blank them.
const char* const kCertificateEnergyValues[] = {"Primarni energie", "Energeticky vztazna plocha",
                                                "Merna spotreba energie", "Referencni energie", "Vykon zdroju"};

// Together with the choices below and the two numbers in ClearEnergyEquipment, this list must
// cover each item that FillEnergyEquipment writes; an item left out would keep its old value when
// cleared.
const char* const kEquipmentTexts[] = {"TypSvitidel",
                                       "DZObvodovychSten",
                                       "DZStrechy",
                                       "DZPodlahy",
                                       "VymenaVyplniOtvoru",
                                       "ZdrojTeplaTUV",
                                       "SolarniEnergieProTUV",
                                       "StariInstalaceSTS",
                                       "RozsahPouzitiRV",
                                       "VyuzitiProdukceFotovoltaiky",
                                       "ZpusobVetraniNemovitosti"};
const char* const kEquipmentChoices[] = {"Klimatizace",     "VenkovniStiniciTechnika", "RizeneVetrani",
                                         "Fotovoltaika",    "NadstandardniSpotrebice", "SpotrebiceNaZemniPlyn",
                                         "RekuperaceProTUV"};

void SetEnergyToken(TKXDataObject& ena, const char* item, TKXDataObject& equipment, const char* code,
                    const CodeTextItem* table) {
  // The code is looked up as a signed number, so a stored 0xFFFFFFFF is looked up as -1.
  ena.SetString(item, EnergyCodeText(std::int32_t(equipment.GetDword(code)), table));
}

std::uint32_t EquipmentFlag(TKXDataObject& equipment, const char* item) {
  // Any value other than 0 counts as set: 5 gives 1.
  return equipment.GetDword(item) != 0 ? 1 : 0;
}

}  // namespace

// Drops all but the lowest eight bits and reads them as signed: 0xFF gives -1, 0x101 gives 1.
std::int32_t LowSignedByte(std::uint32_t code) { return std::int8_t(std::uint8_t(code)); }

void FillBuildingStateData(TKXDataObject& ena, TKXDataObject& state) {
  ena.SetString("Datum dokonceni", state.GetString("Datum dokonceni"));
  const std::uint8_t technical = state.GetByte("Technicky stav");
  // The target counts from one higher, so 0 becomes 1. The value 255 is passed on unchanged, as
  // adding 1 would wrap it to 0 in a byte.
  ena.SetByte("Technicky stav", technical == 255 ? technical : std::uint8_t(technical + 1));
  ena.SetDword("Rekonstrukce", ExportReconstructionCode(state.GetDword("Rekonstrukce")));
  ena.SetWord("Rok dilci rekonstrukce", state.GetWord("Rok dilci rekonstrukce"));
  ena.SetWord("Rok celkove rekonstrukce", state.GetWord("Rok celkove rekonstrukce"));
}

void FillCertificateEnergyData(TKXDataObject& ena, TKXDataObject& certificate, std::int16_t methodology) {
  const std::int8_t certificateClass = CertificateClass(&certificate);
  // Written whether or not it is a valid class; a class of -1 is stored as 4294967295.
  ena.SetDword("Energeticky prukaz", std::uint32_t(std::int32_t(certificateClass)));
  // Both branches write the same set of items, so nothing from an earlier fill of ena survives. An
  // item added to one branch needs its counterpart in the other.
  if (IsCertificateClass(certificateClass)) {
    ena.SetString("Energeticky prukaz ze dne", certificate.GetString("Energeticky prukaz ze dne"));
    ena.SetString("Zpracovatel PENB", certificate.GetString("Zpracovatel PENB"));
    for (const char* item : kCertificateEnergyValues) ena.SetDouble(item, certificate.GetDouble(item));
    ena.SetDword("Vyhlaska PENB", CertificateRegulationCode(&certificate, methodology));
    // The reason and its comment apply only without a certificate class, so they are blanked here
    // and read from the certificate object below.
    ena.SetDword("DuvodNezajisteniPENB", kExportNoDword);
    ena.SetString("KomentarNezajisteniPENB", TKXString(""));
    ena.SetDouble("Celkova dodana energie", DeliveredEnergyOf(&certificate));
    return;
  }
  ena.SetDword("DuvodNezajisteniPENB", certificate.GetDword("Duvod nezajisteni"));
  ena.SetString("KomentarNezajisteniPENB", certificate.GetString("Duvod komentar"));
  ena.SetString("Energeticky prukaz ze dne", TKXString(""));
  ena.SetString("Zpracovatel PENB", TKXString(""));
  ena.SetDword("Vyhlaska PENB", kExportNoDword);
  for (const char* item : kCertificateEnergyValues) ena.SetDouble(item, kExportNoDouble);
  ena.SetDouble("Celkova dodana energie", kExportNoDouble);
}

void FillEnergyEquipment(TKXDataObject& ena, TKXDataObject& equipment, EnergyEquipmentParts parts) {
  SetEnergyToken(ena, "TypSvitidel", equipment, "Typ svitidel", kLightingKinds);
  SetEnergyToken(ena, "DZObvodovychSten", equipment, "Zatepleni sten", kWallInsulations);
  SetEnergyToken(ena, "DZStrechy", equipment, "Zatepleni strech", kRoofInsulations);
  SetEnergyToken(ena, "DZPodlahy", equipment, "Zatepleni podlahy", kFloorInsulations);
  SetEnergyToken(ena, "VymenaVyplniOtvoru", equipment, "Vymena otvoru", kOpeningReplacements);
  SetEnergyToken(ena, "ZdrojTeplaTUV", equipment, "Zdroj ohrevu TV", kHotWaterSources);
  // Unlike the other codes, this one is cut to its low byte before use, so 0x101 counts as 1 both
  // in the text and in the test below.
  const std::int32_t solar = LowSignedByte(equipment.GetDword("Solar pro TV"));
  ena.SetString("SolarniEnergieProTUV", EnergyCodeText(solar, kHotWaterSolarKinds));
  // Only code 1 carries an installation age and a panel count; for any other code both are
  // blanked.
  if (solar == 1) {
    SetEnergyToken(ena, "StariInstalaceSTS", equipment, "Stari solaru", kSolarInstallationAges);
    ena.SetWord("PocetPaneluSTS", equipment.GetWord("Pocet solaru"));
  } else {
    ena.SetString("StariInstalaceSTS", TKXString(""));
    ena.SetWord("PocetPaneluSTS", kExportNoWord);
  }
  // These two are copied as stored, not reduced to 0 or 1 like the flags below.
  ena.SetDword("Klimatizace", equipment.GetDword("Klimatizace"));
  ena.SetDword("VenkovniStiniciTechnika", equipment.GetDword("Stinici technika"));
  // When this part is off, neither item is written and ena keeps what it held; the same goes for
  // the appliances below. A caller that wants them blank has to clear them first.
  if (parts.controlledVentilation) {
    const bool recovery = equipment.GetDword("Rekuperace") != 0;
    // The target flag is derived from the "Rekuperace" item, and the range is looked up only when
    // that is set.
    ena.SetDword("RizeneVetrani", recovery ? 1 : 0);
    if (recovery)
      SetEnergyToken(ena, "RozsahPouzitiRV", equipment, "Pouziti rekuperace", kRecoveryRanges);
    else
      ena.SetString("RozsahPouzitiRV", TKXString(""));
  }
  const bool photovoltaic = equipment.GetDword("Fotovoltaika") != 0;
  ena.SetDword("Fotovoltaika", photovoltaic ? 1 : 0);
  // The use and the output are taken over only with the flag set, so values left in the source
  // from an earlier choice do not reach the target.
  if (photovoltaic) {
    SetEnergyToken(ena, "VyuzitiProdukceFotovoltaiky", equipment, "Vyuziti fotovoltaiky", kPhotovoltaicUses);
    ena.SetDouble("VykonFotovoltaiky", equipment.GetDouble("Vykon fotovoltaiky"));
  } else {
    ena.SetString("VyuzitiProdukceFotovoltaiky", TKXString(""));
    ena.SetDouble("VykonFotovoltaiky", kExportNoDouble);
  }
  if (parts.appliances) {
    ena.SetDword("NadstandardniSpotrebice", equipment.GetDword("Spotrebic nadstandard"));
    ena.SetDword("SpotrebiceNaZemniPlyn", equipment.GetDword("Spotrebic zemni"));
  }
  if (parts.ventilationKind) {
    ena.SetDword("RekuperaceProTUV", EquipmentFlag(equipment, "Rekuperace pro TUV"));
    SetEnergyToken(ena, "ZpusobVetraniNemovitosti", equipment, "Zpusob vetrani nemovitosti", kVentilationKinds);
  } else {
    // Unlike the other two optional parts, this one blanks its items when it is off.
    ena.SetDword("RekuperaceProTUV", kExportNoDword);
    ena.SetString("ZpusobVetraniNemovitosti", TKXString(""));
  }
}

void ClearEnergyEquipment(TKXDataObject& ena) {
  for (const char* item : kEquipmentTexts) ena.SetString(item, TKXString(""));
  for (const char* item : kEquipmentChoices) ena.SetDword(item, kExportNoDword);
  // The panel count and the output are a word and a double, so they stand outside the two lists.
  ena.SetWord("PocetPaneluSTS", kExportNoWord);
  ena.SetDouble("VykonFotovoltaiky", kExportNoDouble);
}
