/*
 * Builds the XML land record of an appraised object from the data of its first method.
 * ReadLandCodes first reduces the appraisal's title page to a few switches, which then steer how
 * parcels and structures are copied and which total is taken. The two Append functions fill lists
 * inside the new record, and BuildLandRecord adds the totals and descriptions before handing the
 * record to the caller.
 */
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/methodology/MethodologyGroup.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/review/model/Posudek.h"
#include "services/xmlexport/appraisal/AppraisalExportClasses.h"
#include "services/xmlexport/appraisal/AppraisalRecordBuilders.h"
#include "services/xmlexport/appraisal/ExportRecordAccess.h"
#include "services/xmlexport/appraisal/ExportValueCodes.h"

#include <cmath>

namespace {

// Read once per record, so that all its parcels and structures follow the same rules.
struct LandCodes {
  // The methodology prices an unpriced parcel at 0 and gives the structures' type.
  bool unpricedAtZero;
  bool structureTypes;
  std::uint32_t propertyGroup;
  std::uint8_t stateClass;
};

LandCodes ReadLandCodes(TKXDataObject& root) {
  LandCodes codes;
  const std::int16_t methodology = std::int16_t(root.GetDword("Titulni strana.Metodika"));
  // The methodology is a signed 16-bit number, so an empty Dword of 4294967295 arrives as -1. The
  // test for a positive number keeps such a value from being widened to a huge unsigned one and
  // looked up.
  codes.unpricedAtZero = methodology > 0 && BankHasTrait(TBankTrait::UnpricedParcelsAtZero, std::uint32_t(methodology));
  // This trait is asked of the methodology's group, whereas the one above is asked of the
  // methodology itself.
  codes.structureTypes = GroupHasTrait(TBankTrait::StructureTypeInXml, MethodologyGroup(methodology));
  codes.propertyGroup = PropertyTypeGroup(std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti")));
  codes.stateClass = BuildingStateClass(std::uint8_t(root.GetDword("Titulni strana.Typ stavby")));
  return codes;
}

// Copies each parcel into a new record that is filled completely before it joins the list. An
// index of the source parcel goes along as "LVItemIndex".
void AppendLandParcels(TKXDataObject& data, const LandCodes& codes, TKXDataObject& record) {
  TKXList* parcels = record.GetList("Parcely");
  ForEachListRecord(data.GetList("Pozemky"), [&](TKXDataClassObject& parcel) {
    auto item = NewListRecord(record, "Parcely");
    item->SetDword("LVItemIndex", parcel.GetDword("Index"));
    item->SetString("ParcelniCislo", parcel.GetString("Parcelni cislo.PC"));
    item->SetString("DruhPozemku", parcel.GetString("Nazev"));
    item->SetDouble("Vymera", parcel.GetDouble("Rozloha"));
    item->SetQword("VlastnickyPodil.Citatel", parcel.GetQword("SPodil 1"));
    item->SetQword("VlastnickyPodil.Jmenovatel", parcel.GetQword("SPodil 2"));
    const double unitPrice = parcel.GetDouble("Jednotkova cena");
    const double price = parcel.GetDouble("Cena");
    // One missing figure zeroes both: a unit price of 120 with a NaN price is exported as 0 and 0.
    // Without the trait the NaN goes through as it is, and the "B" prices below are never
    // replaced.
    const bool unpriced = codes.unpricedAtZero && (std::isnan(unitPrice) || std::isnan(price));
    item->SetDouble("JednotkovaCenaS", unpriced ? 0 : unitPrice);
    item->SetDouble("CenaS", unpriced ? 0 : price);
    item->SetDouble("JednotkovaCenaB", parcel.GetDouble("Jednotkova cena B"));
    item->SetDouble("CenaB", parcel.GetDouble("Cena B"));
    AppendExportRecord(parcels, std::move(item));
  });
}

// A structure of a unit's land is described as a part of the unit (floor, layout, area); any
// other as a structure on its parcel with its quantity.
void AppendLandStructures(TKXDataObject& data, const LandCodes& codes, TKXDataObject& record) {
  TKXList* structures = record.GetList("OstatniStavby");
  const bool unitType = codes.propertyGroup == 2 || codes.propertyGroup == 3;
  ForEachListRecord(data.GetList("Ostatni stavby"), [&](TKXDataClassObject& structure) {
    auto item = NewListRecord(record, "OstatniStavby");
    item->SetString("Nazev", structure.GetString("Nazev"));
    // Both branches write the same descriptive fields, so those that do not apply are explicitly
    // emptied. The source quantity goes to only one place: 24.5 becomes "Vymera" for a unit's
    // structure and "Mnozstvi" for any other.
    if (unitType) {
      item->SetDword("LVItemIndex", structure.GetDword("Index"));
      item->SetDword("Podlazi", structure.GetDword("Podlazi bytu"));
      item->SetDword("Dispozice", structure.GetDword("Dispozice bytu"));
      item->SetDouble("Vymera", structure.GetDouble("Mnozstvi"));
      item->SetString("PozemekPC", TKXString(""));
      item->SetString("Popis", TKXString(""));
      item->SetDouble("Mnozstvi", kExportNoDouble);
    } else {
      item->SetDword("Podlazi", kExportNoDword);
      item->SetDword("Dispozice", kExportNoDword);
      item->SetDouble("Vymera", kExportNoDouble);
      item->SetString("PozemekPC", structure.GetString("PC"));
      item->SetString("Popis", structure.GetString("Popis"));
      item->SetDouble("Mnozstvi", structure.GetDouble("Mnozstvi"));
    }
    // Without the trait the type is exported as empty even if the structure has one.
    item->SetDword("Typ", codes.structureTypes ? structure.GetDword("Typ stavby") : kExportNoDword);
    item->SetDouble("JednotkovaCena", structure.GetDouble("JC"));
    item->SetString("Jednotka", structure.GetString("Jednotka"));
    item->SetDouble("ReprodukcniCena", structure.GetDouble("RC"));
    item->SetDouble("Rozestavenost", structure.GetDouble("Rozestavenost"));
    item->SetDouble("Opotrebeni", structure.GetDouble("Opotrebeni"));
    item->SetDouble("Cena", structure.GetDouble("VH"));
    AppendExportRecord(structures, std::move(item));
  });
}

}  // namespace

// Returns null when the object has no method, so callers must check the result. The caller owns
// the record returned; the object and the appraisal are only read here.
std::unique_ptr<TKXDataClassObject> BuildLandRecord(TKXObject& object, TKXReview& appraisal) {
  TKXMethod* method = FirstMethodOfObject(object);
  if (!method) return nullptr;
  TKXDataObject& data = method->GetData();
  const LandCodes codes = ReadLandCodes(appraisal.GetRootData());
  auto record = std::make_unique<TKXDataClassObject>(&DC_XML_POZEMKY);
  const std::uint32_t part = object.GetData().GetDword("Part index");
  // An object that covers all parts leaves "FCIndex" as the new record came with it.
  if (part != kAllParts) record->SetDword("FCIndex", part);
  AppendLandParcels(data, codes, *record);
  AppendLandStructures(data, codes, *record);
  record->SetDouble("VymeraPozemku", data.GetDouble("Plocha celkem"));
  // State class 1 takes the plain total and every other class the "B" total, while the parcels
  // above carry both sets of prices.
  record->SetDouble("HodnotaPozemku", data.GetDouble(codes.stateClass == 1 ? "Celkova cena" : "Celkova cena B"));
  CopyExportRichText(data, "Popis", *record, "ZakladniPopis");
  CopyExportRichText(data, "Popis srovnatelne", *record, "PopisPorovnatelnychPozemku");
  return record;
}
