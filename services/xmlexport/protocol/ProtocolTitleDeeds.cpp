/*
 * Fills the export object's deed list in two passes. The first chooses the identification and
 * copies the deeds its "LV mode" allows; the second converts those copies in place for the XML.
 * Because conversion overwrites codes and clears lists, it must work on the copies only, never on
 * the records of the appraisal.
 */
#include "services/xmlexport/protocol/ProtocolTitleDeeds.h"

#include "appraisal/identification/deeds/PropertyPlace.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/ExportCopy.h"
#include "services/xmlexport/appraisal/ExportRecordAccess.h"
#include "services/xmlexport/appraisal/TitleDeedConversion.h"
#include "services/xmlexport/protocol/ProtocolExportContext.h"

#include <cstdint>
#include <memory>

namespace {

constexpr std::int16_t kProtocolDeedUnitSubject = 2003;
constexpr std::uint8_t kProtocolUnitInHouseGroup = 8;

// The identification whose deeds the protocol writes.
TKXDataObject* ProtocolIdentification(const ProtocolExportContext& context) {
  if (context.protocol->GetBool("Prot Identifikace")) return context.protocol->GetDataObject("IdentXML");
  return context.data->GetDataObject("Listy vlastnictvi");
}

// The walk over the list has no early exit, so the null test is what keeps the first deed from
// being replaced by later ones.
TKXDataClassObject* FirstProtocolDeed(TKXList* deeds) {
  TKXDataClassObject* first = nullptr;
  ForEachListRecord(deeds, [&](TKXDataClassObject& deed) {
    if (!first) first = &deed;
  });
  return first;
}

void SelectProtocolDeeds(const ProtocolExportContext& context, TKXDataObject& ident, TKXList& exported) {
  TKXList* source = ident.GetList("Listy vlastnictvi");
  const std::uint8_t lvMode = ident.GetByte("LV mode");
  // A unit with mode 0 gets its first deed through PrepareLvForExport instead of a plain copy.
  // Property type group 8 is excepted: a type 81 gives 81 / 10 = 8 and takes the general path
  // below, which with mode 0 copies the first deed as it stands.
  if (context.subjectCode == kProtocolDeedUnitSubject && lvMode == 0 &&
      context.propertyTypeGroup != kProtocolUnitInHouseGroup) {
    // An identification without deeds gives none to prepare.
    if (TKXDataClassObject* first = FirstProtocolDeed(source)) PrepareLvForExport(exported, *first);
    return;
  }
  bool taken = false;
  ForEachListRecord(source, [&](TKXDataClassObject& deed) {
    // Mode 0 stops after one deed; with another mode each deed is copied.
    if (lvMode == 0 && taken) return;
    taken = true;
    AppendExportRecord(&exported, std::make_unique<TKXDataClassObject>(deed));
  });
}

void ClearProtocolDeedList(TKXDataObject& deed, const char* name) {
  if (TKXList* list = deed.GetList(name)) list->Clear(true);
}

void ConvertProtocolDeed(const ProtocolExportContext& context, TKXDataObject& deed) {
  deed.SetString("Stat", TKXString("CZ"));
  titledeed::ClearPlaceholderPlace(deed);
  ForEachListRecord(deed.GetList("Vlastnici"), [](TKXDataClassObject& owner) {
    // An owner record can hold two persons, so both numbers are converted.
    for (const char* number : {"Vlastnik.ICO", "Vlastnik 2.ICO"})
      owner.SetString(number, ExportedOwnerNumber(owner.GetString(number), false));
    NameSpousesJointly(owner);
  });
  ForEachListRecord(deed.GetList("Stavby"), [](TKXDataClassObject& building) { ConvertTitleDeedBuildingCodes(building); });
  ForEachListRecord(deed.GetList("Pozemky"), [](TKXDataClassObject& parcel) { ConvertTitleDeedParcelCodes(parcel); });
  // Units, like the building rights below, are either converted or removed, so none goes into the
  // XML with unconverted values.
  if (TitleDeedUnitsAreExported(context.propertyTypeGroup, context.propertyType))
    ForEachListRecord(deed.GetList("Jednotky"), [](TKXDataClassObject& unit) { ConvertTitleDeedUnitCodes(unit); });
  else
    ClearProtocolDeedList(deed, "Jednotky");
  if (context.data->GetBool("Titulni strana.Is pravo stavby"))
    ForEachListRecord(deed.GetList("Prava stavby"), [](TKXDataClassObject& right) { NumberBuildingRightParcels(right); });
  else
    ClearProtocolDeedList(deed, "Prava stavby");
}

}  // namespace

void ExportProtocolTitleDeeds(const ProtocolExportContext& context) {
  TKXList* exported = context.target->GetList("Listy vlastnictvi");
  if (!exported) return;
  // Emptying the list first keeps a repeated export into the same object from adding the deeds
  // twice.
  exported->Clear(true);
  if (TKXDataObject* ident = ProtocolIdentification(context)) SelectProtocolDeeds(context, *ident, *exported);
  ForEachListRecord(exported, [&](TKXDataClassObject& deed) { ConvertProtocolDeed(context, deed); });
}
