/*
 * Turns the cost method of a building into its export record: floors, area sums, building items,
 * attic use, energy data, equipment and depreciation. The floors are walked first, since the
 * attic's share is worked out from the areas found there. The energy step runs after the building
 * items because for one property group it withdraws some of them again. Whether energy data are
 * filled at all depends on a trait of the methodology's group. The equipment and depreciation
 * helpers stand outside the unnamed namespace because the unit records use them too.
 */
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/document/common/FlatLayouts.h"
#include "appraisal/document/methodology/MethodologyGroup.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/xmlexport/appraisal/AppraisalExportClasses.h"
#include "services/xmlexport/appraisal/AppraisalRecordBuilders.h"
#include "services/xmlexport/appraisal/BuildingEnergyData.h"
#include "services/xmlexport/appraisal/ExportRecordAccess.h"
#include "services/xmlexport/appraisal/ExportValueCodes.h"

#include <cmath>

namespace {

// The floor-area sums of a building, in the order of the export's items.
enum BuildingAreaSum { basFlat, basBalcony, basTerrace, basStorage, basGarage, basCount, basNone = basCount };
// Indexed by BuildingAreaSum, so the names must keep the enum's order. A sum added to the enum
// without a name here would leave a null pointer at the end.
const char* const kBuildingAreaItems[basCount] = {"PPByt", "PPBalkon", "PPTerasa", "PPSklad", "PPGaraz"};

// Several room kinds share one sum. Kinds without a case, such as 10, 11, 22 and 23, give basNone
// and count in no sum, though their rooms still belong to the floor.
BuildingAreaSum BuildingAreaSumOfKind(std::uint32_t kind) {
  switch (kind) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 9:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 21:
      return basFlat;
    case 8:
    case 20:
      return basBalcony;
    case 26:
    case 27:
      return basTerrace;
    case 7:
    case 19:
      return basStorage;
    case 24:
    case 25:
      return basGarage;
    default:
      return basNone;
  }
}

// The area is kept as an expression rather than a plain number, so it is read through
// GetExpression and then converted.
double RoomOrFloorArea(TKXDataObject& record, const char* item) { return double(record.GetExpression(item)); }

// The floors and their rooms: copies of the floors, the sums of the room areas by kind, the
// reference floor's area (the last ground floor with an area) and the attic's (the first
// attic with an area).
struct BuildingFloorAreas {
  double sums[basCount] = {0, 0, 0, 0, 0};
  double reference = 0;
  double attic = 0;
};

// One pass over the floors does everything: it copies the floor, notes the reference or attic area
// by the floor's type, and adds up its rooms. Rooms are summed on floors of every type, not just
// types 0 and 1.
BuildingFloorAreas CopyBuildingFloors(TKXDataObject& data, TKXDataObject& record) {
  BuildingFloorAreas areas;
  TKXList* copies = record.GetList("SeznamPodlazi");
  ForEachListRecord(data.GetList("Podlazi"), [&](TKXDataClassObject& floor) {
    AppendExportRecord(copies, std::make_unique<TKXDataClassObject>(floor));
    const std::uint8_t type = floor.GetByte("Typ");
    if (type == 0) {
      const double area = RoomOrFloorArea(floor, "Plocha");
      // A later floor overwrites an earlier one: areas of 80 and then 95 leave 95. A zero area is
      // passed over, so it cannot erase the reference already found.
      if (area > 0) areas.reference = area;
    } else if (type == 1) {
      const double area = RoomOrFloorArea(floor, "Plocha");
      // The first area that is not nearly zero stays: 0, 40 and 55 leave 40. An area that is not a
      // number also ends the search, since NaN compares false; SetAtticUse then takes the ratio as
      // 0.
      if (std::fabs(areas.attic) < 0.01) areas.attic = area;
    }
    ForEachListRecord(floor.GetList("Jednotky"), [&](TKXDataClassObject& room) {
      const BuildingAreaSum sum = BuildingAreaSumOfKind(room.GetDword("Typ_vymery_ex"));
      // basNone equals basCount, one past the end of sums, so this test also keeps the index
      // inside the array.
      if (sum != basNone) areas.sums[sum] += RoomOrFloorArea(room, "Plocha");
    });
  });
  return areas;
}

// An empty byte is 255, which as a dword would look like a real choice. It is therefore changed to
// the dword's own mark for no value: 3 stays 3, 255 becomes kExportNoDword.
std::uint32_t BuildingByteOrNone(std::uint8_t value) { return value == 255 ? kExportNoDword : value; }

// Must run before FillBuildingEnergy, which for property group 7 empties Podkrovi and Podsklepeni
// again; in the other order these values would come back.
void CopyBuildingItems(TKXDataObject& data, TKXDataObject& record) {
  record.SetDouble("ObestavenyProstorCelkem", data.GetDouble("Obestaveny prostor"));
  record.SetDouble("ZapocitatelnaPlocha", data.GetDouble("Zapocitatelna plocha"));
  record.SetDouble("PlochaBytova", data.GetDouble("PP obytna"));
  record.SetDouble("PlochaNebytova", data.GetDouble("PP nebytova"));
  record.SetDouble("ZastavenaPlocha", data.GetDouble("Zastavena plocha"));
  record.SetDouble("VytapenaPodlahovaPlocha", data.GetDouble("Vytapena plocha"));
  // Just the value 1 counts as a garage. With any other value the number of stands is left out,
  // even if the data hold one.
  const bool garage = data.GetByte("IsGaraz") == 1;
  record.SetDword("GarazVObjektu", garage ? 1 : 0);
  record.SetDword("PocetStani", garage ? WordToDword(data.GetWord("Pocet stani")) : kExportNoDword);
  record.SetDword("Konstrukce", data.GetDword("Konstrukcni charakteristika"));
  record.SetDword("Vytapeni", data.GetDword("Vytapeni"));
  record.SetString("Dispozice", FormatFlatLayouts(&data));
  record.SetDword("PocetBytu", data.GetDword("Pocet bytovych jednotek RD"));
  record.SetDword("PocetNebytu", data.GetDword("Pocet nebytovych jednotek"));
  record.SetDword("PocetPP", WordToDword(data.GetWord("Pocet PP")));
  record.SetDword("PocetNP", WordToDword(data.GetWord("Pocet NP")));
  record.SetDouble("JednotkovaCena", data.GetDouble("Jednotkova cena"));
  // The export counts these kinds from 1 and the appraisal from 0, so a stored 4 is written as 5.
  record.SetDword("DruhStavby", data.GetDword("Druh stavby") + 1);
  record.SetDword("TypStrechy", BuildingByteOrNone(data.GetByte("Strecha")));
  record.SetDword("Podkrovi", BuildingByteOrNone(data.GetByte("Podkrovi")));
  // An empty count of underground floors reads as 65535 and counts as a basement.
  record.SetDword("Podsklepeni", data.GetWord("Pocet PP") > 0 ? 1 : 0);
  // The building record has no usable area nor quantity of its own: left out, not zero.
  record.SetDouble("UzitnaPlocha", kExportNoDouble);
  record.SetDouble("JednotkoveMnozstvi", kExportNoDouble);
}

// A habitable attic of 90 % of the reference floor or more is a full storey (1); a smaller one
// is reported with its share (2).
void SetAtticUse(TKXDataObject& data, const BuildingFloorAreas& areas, TKXDataObject& record) {
  // An attic of 92 over a reference floor of 100 gives 92 and so a full storey; one of 60 gives
  // code 2 with the share 60. Without a reference floor the ratio is 0, which also avoids the
  // division by zero.
  const double ratio = !std::isnan(areas.attic) && areas.reference > 0 ? areas.attic / areas.reference * 100 : 0;
  // Set before the tests, so that the early return below leaves a definite "none" behind.
  record.SetDword("ObytnePodkrovi", 0);
  if (!data.GetBool("IsPodkrovi") || data.GetByte("Podkrovi") == 0) return;
  if (ratio >= 90) {
    record.SetDword("ObytnePodkrovi", 1);
    // The share goes with code 2 alone, so a full storey leaves it out.
    record.SetDouble("MiraUzitiPodkrovi", kExportNoDouble);
  } else {
    record.SetDword("ObytnePodkrovi", 2);
    record.SetDouble("MiraUzitiPodkrovi", ratio);
  }
}

// The property group decides both where the state and certificate come from and which equipment is
// reported. The source records may be absent; their part of the energy data is then left as it
// was.
void FillBuildingEnergy(TKXDataObject& root, TKXDataObject& data, TKXDataObject& record) {
  TKXDataObject& ena = *record.GetDataObject("DataENA");
  const std::int16_t methodology = std::int16_t(root.GetDword("Titulni strana.Metodika"));
  const std::int16_t propertyType = std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti"));
  const std::uint32_t propertyGroup = PropertyTypeGroup(propertyType);
  TKXDataObject* findings = root.GetDataObject("Nalez");
  // Group 12 keeps state and certificate with each building. Elsewhere both come from the
  // appraisal's common findings, so all its buildings export the same ones.
  TKXDataObject* state = propertyGroup == 12 ? data.GetDataObject("TechnickyStav") : findings;
  TKXDataObject* certificate = propertyGroup == 12 ? data.GetDataObject("PENB") : findings;
  if (state) FillBuildingStateData(ena, *state);
  if (certificate) FillCertificateEnergyData(ena, *certificate, methodology);
  const std::int32_t supplement = LowSignedByte(data.GetDword("Doplnkovy zdroj vytapeni"));
  ena.SetString("DoplnkovyZdrojVytapeni", EnergyCodeText(supplement, kHeatSupplementSources));
  // Source 0 means no supplementary heating, so its use stays empty even when the data hold one.
  // For any other source the use is looked up, and a code the table lacks gives an empty text.
  ena.SetString("MoznostVyuzitiDZV",
                supplement != 0
                    ? EnergyCodeText(std::int32_t(data.GetDword("Vyuziti doplnkoveho zdroje")), kHeatSupplementUses)
                    : TKXString(""));
  TKXDataObject* equipment = data.GetDataObject("DataENA");
  if (propertyGroup == 1 || propertyType == 81) {
    // The flags go by position: heat recovery and appliances are taken from the data, the kind of
    // ventilation is not.
    if (equipment) FillEnergyEquipment(ena, *equipment, {true, true, false});
  } else if (propertyGroup == 7) {
    // Overrides what CopyBuildingItems and SetAtticUse have already written for this building;
    // ObytnePodkrovi keeps its code.
    record.SetDword("Podkrovi", kExportNoDword);
    record.SetDouble("MiraUzitiPodkrovi", kExportNoDouble);
    record.SetDword("Podsklepeni", kExportNoDword);
    if (equipment) FillEnergyEquipment(ena, *equipment, {false, true, true});
  } else {
    // These groups report no equipment, even if the building's data carry some.
    ClearEnergyEquipment(ena);
  }
}

// Outside the HS group the energy data stay unfilled; their numbers are left out, not zero.
void LeaveOutEnergyValues(TKXDataObject& record) {
  TKXDataObject& ena = *record.GetDataObject("DataENA");
  for (const char* item : {"Celkova dodana energie", "Primarni energie", "Energeticky vztazna plocha",
                           "Merna spotreba energie", "Referencni energie", "Vykon zdroju", "VykonFotovoltaiky"})
    ena.SetDouble(item, kExportNoDouble);
}

// Code 4 stands for a unit typed in as text, which is passed on as it is. Codes beyond 4, an empty
// 255 among them, fall back to m3, the same as code 2.
TKXString UnitOfQuantity(TKXDataObject& data) {
  switch (data.GetByte("Jednotka typ")) {
    case 0:
      return TKXString("m");
    case 1:
      return TKXString("m2");
    case 2:
      return TKXString("m3");
    case 3:
      return TKXString("ks");
    case 4:
      return data.GetString("Jednotka");
    default:
      return TKXString("m3");
  }
}

}  // namespace

// Called for units as well as buildings, so both the source data and the record must have a
// "Vybaveni" list with these items.
void CopyCostEquipment(TKXDataObject& data, TKXDataObject& record) {
  TKXList* equipment = record.GetList("Vybaveni");
  ForEachListRecord(data.GetList("Vybaveni"), [&](TKXDataClassObject& element) {
    auto item = NewListRecord(record, "Vybaveni");
    // This source name has Czech letters and is therefore written as a _cp literal; the lookup
    // goes by the text, so its encoding has to match the stored name.
    item->SetString("Nazev", element.GetString("Název konstrukce"_cp));
    item->SetDouble("ObjemovyPodil", element.GetDouble("UP"));
    item->SetString("Popis", element.GetString("Popis"));
    item->SetDouble("Rozestavenost", element.GetDouble("Rozestavenost"));
    AppendExportRecord(equipment, std::move(item));
  });
}

// The 16-bit age and lifetime widen without sign, so an empty one is 65535.
void CopyCostDepreciation(TKXMethod& method, TKXObject& object, TKXDataObject& record) {
  TKXDataObject& data = method.GetData();
  record.SetDword("Stari", data.GetWord("Opotrebeni.Stari"));
  record.SetDword("Zivotnost", data.GetWord("Opotrebeni.Dalsi zivotnost"));
  record.SetDouble("Opotrebeni", data.GetDouble("Opotrebeni.Opotrebeni"));
  record.SetDouble("Rozestavenost", data.GetDouble("Rozestavenost"));
  // The value comes from the method's results, not its input data, and the description below from
  // the object itself, which is why all three are passed in.
  record.SetDouble("VecnaHodnota", method.GetResultData().GetDouble("VHB"));
  CopyExportRichText(object.GetData(), "Description", record, "Popis");
}

std::unique_ptr<TKXDataClassObject> BuildCostBuildingRecord(TKXDataObject& root, TKXObject& object,
                                                            std::uint32_t functionalUnit) {
  TKXMethod* method = FirstMethodOfObject(object);
  if (!method) return nullptr;
  TKXDataObject& data = method->GetData();
  auto record = std::make_unique<TKXDataClassObject>(&DC_XML_VECNA_STAVBA);
  record->SetDword("FCIndex", functionalUnit);
  record->SetDword("LVItemIndex", data.GetDword("IdxStavbaLV"));
  AppendRecordCopies(data.GetList("OP"), record->GetList("ObestavenyProstor"));
  // Kept for two later uses: the five sums are written next, and the reference and attic areas go
  // to SetAtticUse.
  const BuildingFloorAreas areas = CopyBuildingFloors(data, *record);
  for (int sum = 0; sum < basCount; ++sum) record->SetDouble(kBuildingAreaItems[sum], areas.sums[sum]);
  CopyBuildingItems(data, *record);
  SetAtticUse(data, areas, *record);
  // The trait belongs to a group of methodologies, so the appraisal's methodology is first mapped
  // to its group.
  const std::uint32_t methodologyGroup = MethodologyGroup(std::int16_t(root.GetDword("Titulni strana.Metodika")));
  if (GroupHasTrait(TBankTrait::BuildingEnergyInXml, methodologyGroup))
    FillBuildingEnergy(root, data, *record);
  else
    LeaveOutEnergyValues(*record);
  record->SetString("Jednotka", UnitOfQuantity(data));
  CopyCostEquipment(data, *record);
  CopyCostDepreciation(*method, object, *record);
  return record;
}
