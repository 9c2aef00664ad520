/*
 * Rewrites copied title deeds in place from the appraisal's internal codes to those of the XML.
 * ConvertCurrentTitleDeed and ConvertFutureTitleDeed each take one deed and go through its owners,
 * buildings, parcels, units and building rights with the shared helpers. Buildings are linked to
 * parcels by searching all deeds of the export target, so every deed must be in its list before
 * the first one is converted. A deed must be converted only once, because codes are overwritten
 * and one flag is inverted.
 */
#include "services/xmlexport/appraisal/TitleDeedConversion.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/PropertyPlace.h"
#include "appraisal/identification/records/CadastreCodeLists.h"
#include "appraisal/identification/records/TitleDeedCodeLists.h"
#include "appraisal/identification/texts/ItemLabels.h"
#include "services/xmlexport/appraisal/AppraisalExportContext.h"
#include "services/xmlexport/appraisal/AppraisalRecordBuilders.h"
#include "services/xmlexport/appraisal/ExportRecordAccess.h"
#include "services/xmlexport/appraisal/ExportValueCodes.h"

#include <cstdint>
#include <vector>

namespace {

// All 64 bits set marks a share as empty, which keeps it apart from a share of 0.
constexpr std::uint64_t kDeedNoShare = ~std::uint64_t(0);
// A number from the basic building types, so it can be compared only after the code has been
// converted.
constexpr std::uint32_t kDeedBuildingWithoutNumber = 3;
constexpr std::uint32_t kDeedSpousesOwnership = 2;

// The item's internal code replaced by the number the cadastre writes; -1 when the list has none.
void ConvertDeedCode(TKXDataObject& item, const char* name, const KnCodeRow* codes) {
  // The lookup reads the very field it overwrites; a second call would take the converted number
  // for an internal code. The cast turns -1 into 4294967295, the export's empty Dword.
  item.SetDword(name, std::uint32_t(KnCodeValue(codes, item.GetDword(name))));
}

void EmptyDeedShares(TKXDataObject& item) {
  item.SetQword("Podil 1", kDeedNoShare);
  item.SetQword("Podil 2", kDeedNoShare);
}

// A deed without number lists items that are not registered yet: none of them is validated.
void MarkDeedItemUnvalidated(TKXDataObject& item) {
  item.SetBool("IsValidated", false);
  item.SetByte("IsPomocnaIdent", 0);
}

bool DeedUnitsAreExported(const AppraisalExportContext& context) {
  return TitleDeedUnitsAreExported(context.propertyTypeGroup, context.propertyType);
}

// In the current state the property type alone decides, so all parcels of a deed get the same
// flag. Buildings and units are instead looked up by their index.
bool DeedParcelIsMainProperty(std::uint8_t propertyTypeGroup) {
  return propertyTypeGroup == 6 || propertyTypeGroup == 15 || propertyTypeGroup == 16;
}

// Cleans the numbers of both owners in a record, then fills the joint name by the kind of
// ownership: kinds 3 to 6 repeat the owner's own name, kind 2 gets a composed one, and the others
// keep what they had.
void ConvertDeedOwners(const AppraisalExportContext& context, TKXDataObject& deed) {
  const bool completed = GroupHasTrait(TBankTrait::CompletedOwnerNumbers, std::uint32_t(context.methodologyGroup));
  ForEachListRecord(deed.GetList("Vlastnici"), [&](TKXDataClassObject& owner) {
    for (const char* number : {"Vlastnik.ICO", "Vlastnik 2.ICO"})
      owner.SetString(number, ExportedOwnerNumber(owner.GetString(number), completed));
    const std::uint32_t kind = owner.GetDword("TypVlastnictviCode");
    if (kind >= 3 && kind <= 6) owner.SetString("NazevSJM", owner.GetString("Nazev"));
    NameSpousesJointly(owner);
  });
}

// The parcel's codes, and the land-register flag turned round: the XML says whether the parcel
// is a land-register parcel, the program whether it is not.
void ConvertDeedParcelCodes(TKXDataObject& parcel) {
  ConvertTitleDeedParcelCodes(parcel);
  // Inverting is its own reverse, so converting a parcel twice would bring back the program's
  // meaning of the flag.
  parcel.SetBool("IsNotGP", !parcel.GetBool("IsNotGP"));
}

void ClearDeedList(TKXDataObject& deed, const char* name) {
  if (TKXList* list = deed.GetList(name)) list->Clear(true);
}

void RemoveMarkedDeedItems(TKXList* list) {
  if (!list) return;
  // Marked items are collected first and removed afterwards, so that the list does not change
  // while it is being walked.
  std::vector<TKXBasic*> marked;
  ForEachListRecord(list, [&](TKXDataClassObject& item) {
    if (item.GetBool("FCDelItem")) marked.push_back(&item);
  });
  for (TKXBasic* item : marked) list->Remove(item);
}

void ConvertCurrentDeedBuildings(const AppraisalExportContext& context, TKXDataObject& deed) {
  ForEachListRecord(deed.GetList("Stavby"), [&](TKXDataClassObject& building) {
    ConvertTitleDeedBuildingCodes(building);
    EmptyDeedShares(building);
    building.SetBool("HlavniNemovitost", IsMainPropertyItem(context.appraisal, false, building.GetDword("Index")));
    // The whole current list is searched because a building's parcel may stand on another deed.
    // References that came with the copied building are not added again.
    LinkBuildingParcels(building, context.target->GetList("Listy vlastnictvi"), true);
  });
}

// Outside the identification mode units are kept only for certain property types, and then only
// their codes are converted; shares and main-property flag stay as copied.
void ConvertCurrentDeedUnits(const AppraisalExportContext& context, bool identMode, TKXDataObject& deed) {
  if (!identMode && !DeedUnitsAreExported(context)) return ClearDeedList(deed, "Jednotky");
  ForEachListRecord(deed.GetList("Jednotky"), [&](TKXDataClassObject& unit) {
    ConvertTitleDeedUnitCodes(unit);
    // Leaves only the handling of this unit; the walk goes on to the next one.
    if (!identMode) return;
    EmptyDeedShares(unit);
    unit.SetBool("HlavniNemovitost", IsMainPropertyItem(context.appraisal, false, unit.GetDword("Index")));
  });
}

// The title page's building-right flag decides only outside the identification mode. Inside it the
// rights are always kept and also get their main-property flag.
void ConvertCurrentDeedBuildingRights(const AppraisalExportContext& context, bool identMode, TKXDataObject& deed) {
  if (!identMode && !context.data->GetBool("Titulni strana.Is pravo stavby"))
    return ClearDeedList(deed, "Prava stavby");
  ForEachListRecord(deed.GetList("Prava stavby"), [&](TKXDataClassObject& right) {
    NumberBuildingRightParcels(right);
    if (identMode)
      right.SetBool("HlavniNemovitost", IsMainPropertyItem(context.appraisal, false, right.GetDword("Index")));
  });
}

// The future-state flags of an item: main property by the objects of the state valued, and
// not validated on a deed without number.
void MarkFutureDeedItem(const AppraisalExportContext& context, bool nameless, TKXDataObject& item) {
  // The state class chooses which objects are asked: only class 3 passes true, while the
  // conversions of the current state pass a fixed false.
  item.SetBool("HlavniNemovitost", IsMainPropertyItem(context.appraisal, context.stateClass == 3, item.GetDword("Index")));
  if (nameless) MarkDeedItemUnvalidated(item);
}

}  // namespace

// The four building codes: the extended ones from the internal codes, then the basic ones; a
// building without number then has no part of the municipality.
void ConvertTitleDeedBuildingCodes(TKXDataObject& building) {
  // The extended codes must be taken first, since they need the internal codes that the two
  // ConvertDeedCode calls below overwrite.
  building.SetDword("TypStavbyCodeEx", std::uint32_t(KnCodeValue(LvBuildingKinds, building.GetDword("TypStavbyCode"))));
  building.SetDword("ZpusobVyuzitiCodeEx",
                    std::uint32_t(KnCodeValue(KnBuildingUses, building.GetDword("ZpusobVyuzitiCode"))));
  ConvertDeedCode(building, "TypStavbyCode", KnBuildingTypesBasic);
  ConvertDeedCode(building, "ZpusobVyuzitiCode", KnBuildingUsesCurrent);
  // Tests the code just converted, not the internal one, so this has to stay after the conversion.
  if (building.GetDword("TypStavbyCode") == kDeedBuildingWithoutNumber) {
    building.SetString("CastObce", TKXString());
    building.SetDword("CastObceCode", kExportNoDword);
  }
}

void ConvertTitleDeedParcelCodes(TKXDataObject& parcel) {
  ConvertDeedCode(parcel, "CislovaniCode", KnParcelNumberingKinds);
  ConvertDeedCode(parcel, "TypParcelyCode", KnParcelTypes);
  ConvertDeedCode(parcel, "PuvodParcelyCode", KnSimplifiedEvidenceOrigins);
  ConvertDeedCode(parcel, "DruhPozemkuCode", KnLandKinds);
  ConvertDeedCode(parcel, "UrceniVymeryCode", KnAreaDeterminationMethods);
  // A parcel without an area is exported with 0 instead of the empty value.
  if (parcel.GetDword("Vymera") == kExportNoDword) parcel.SetDword("Vymera", 0);
}

void ConvertTitleDeedUnitCodes(TKXDataObject& unit) {
  ConvertDeedCode(unit, "TypJednotkyCode", KnUnitTypes);
  ConvertDeedCode(unit, "ZpusobVyuzitiCode", KnUnitUses);
}

// Units belong to whole property groups or to two single types: type 83 qualifies even in a group
// that is not listed.
bool TitleDeedUnitsAreExported(std::uint8_t propertyTypeGroup, std::uint16_t propertyType) {
  switch (propertyTypeGroup) {
    case 2:
    case 3:
    case 7:
    case 9:
      return true;
    default:
      return propertyType == 83 || propertyType == 85;
  }
}

// Composes the printed parcel number from its two parts: "123" and "4" give "123/4", while an
// empty second part leaves "123" without a slash.
void NumberBuildingRightParcels(TKXDataObject& right) {
  ForEachListRecord(right.GetList("Pozemky"), [](TKXDataClassObject& parcel) {
    TKXString number = parcel.GetString("PCKmen");
    const TKXString& subdivision = parcel.GetString("PCPoddeleni");
    if (subdivision.Length() > 0) number = number + "/" + subdivision;
    parcel.SetString("ParcelniCislo", number);
  });
}

void NameSpousesJointly(TKXDataObject& owner) {
  if (owner.GetDword("TypVlastnictviCode") == kDeedSpousesOwnership)
    owner.SetString("NazevSJM", SpousesJointName(owner).c_str());
}

TKXString ExportedOwnerNumber(TKXString number, bool completed) {
  number.RemoveSlashes();
  // The length is measured after RemoveSlashes, so the six characters are those that remain. With
  // completion on, "123456" becomes "1234569999"; numbers of any other length are not extended.
  if (completed && number.Length() == 6) number += "9999";
  return number;
}

// Adds to the building a reference to every parcel that names it, and tells whether there was one.
// For a building with index 12 that already refers to parcel 4, parcels 4 and 9 both naming 12
// lead to one new reference, 9, when duplicates are skipped. A building without a reference list
// gives false.
bool LinkBuildingParcels(TKXDataObject& building, TKXList* deeds, bool skipDuplicates) {
  TKXList* references = building.GetList("Pozemky");
  if (!references) return false;
  const std::uint32_t buildingIndex = building.GetDword("Index");
  bool matched = false;
  ForEachListRecord(deeds, [&](TKXDataClassObject& deed) {
    ForEachListRecord(deed.GetList("Pozemky"), [&](TKXDataClassObject& parcel) {
      if (parcel.GetDword("StavbaIdx") != buildingIndex) return;
      // Set before the duplicate check, so a parcel that is already referenced counts as found and
      // ConvertFutureTitleDeed does not fall back to the current deeds.
      matched = true;
      const std::uint32_t parcelIndex = parcel.GetDword("Index");
      bool present = false;
      if (skipDuplicates)
        ForEachListRecord(references, [&](TKXDataClassObject& reference) {
          present = present || reference.GetDword("Id") == parcelIndex;
        });
      if (present) return;
      auto reference = NewListRecord(building, "Pozemky");
      reference->SetDword("Id", parcelIndex);
      AppendExportRecord(references, std::move(reference));
    });
  });
  return matched;
}

// Every current deed gets the same street and postcode, which the caller has read from the
// identification. The buildings may be linked before the parcels are converted, because linking
// compares only indices and the conversion leaves those alone.
void ConvertCurrentTitleDeed(const AppraisalExportContext& context, bool identMode, TKXDataObject& deed,
                             const TKXString& street, const TKXString& postcode) {
  deed.SetString("Stat", TKXString("CZ"));
  titledeed::ClearPlaceholderPlace(deed);
  deed.SetString("PSC", postcode);
  deed.SetString("Ulice", street);
  ConvertDeedOwners(context, deed);
  ConvertCurrentDeedBuildings(context, deed);
  ForEachListRecord(deed.GetList("Pozemky"), [&](TKXDataClassObject& parcel) {
    ConvertDeedParcelCodes(parcel);
    EmptyDeedShares(parcel);
    parcel.SetBool("HlavniNemovitost", DeedParcelIsMainProperty(context.propertyTypeGroup));
  });
  ConvertCurrentDeedUnits(context, identMode, deed);
  ConvertCurrentDeedBuildingRights(context, identMode, deed);
}

// Can be repeated without effect: once the marked items are gone, a further call finds nothing.
// ExportFutureTitleDeeds relies on this by running it over all deeds before ConvertFutureTitleDeed
// calls it again.
void RemoveDeletedTitleDeedItems(TKXDataObject& deed) {
  for (const char* list : {"Stavby", "Pozemky", "Jednotky"}) RemoveMarkedDeedItems(deed.GetList(list));
}

void ConvertFutureTitleDeed(const AppraisalExportContext& context, TKXDataObject& ident, TKXDataObject& deed) {
  deed.SetString("Stat", TKXString("CZ"));
  titledeed::ClearPlaceholderPlace(deed);
  // A deed without number marks its items as not validated and may take in the unregistered items
  // at the end.
  const bool nameless = deed.GetString("Nazev").Length() == 0;
  RemoveDeletedTitleDeedItems(deed);
  // The future state is owned as the whole property: one default owner.
  ClearDeedList(deed, "Vlastnici");
  AppendExportRecord(deed.GetList("Vlastnici"), NewListRecord(deed, "Vlastnici"));
  ForEachListRecord(deed.GetList("Stavby"), [&](TKXDataClassObject& building) {
    ConvertTitleDeedBuildingCodes(building);
    MarkFutureDeedItem(context, nameless, building);
    // Parcels of the future state take precedence. Only if none of them names the building are the
    // current deeds searched, and there each match is appended without a look at existing
    // references.
    if (!LinkBuildingParcels(building, context.target->GetList("Listy vlastnictvi BS"), true))
      LinkBuildingParcels(building, context.target->GetList("Listy vlastnictvi"), false);
  });
  ForEachListRecord(deed.GetList("Pozemky"), [&](TKXDataClassObject& parcel) {
    ConvertDeedParcelCodes(parcel);
    MarkFutureDeedItem(context, nameless, parcel);
  });
  // Unlike in the current state, the property type decides here in every case, as no
  // identification mode is passed in.
  if (DeedUnitsAreExported(context))
    ForEachListRecord(deed.GetList("Jednotky"), [&](TKXDataClassObject& unit) {
      ConvertTitleDeedUnitCodes(unit);
      MarkFutureDeedItem(context, nameless, unit);
    });
  else
    ClearDeedList(deed, "Jednotky");
  if (context.data->GetBool("Titulni strana.Is pravo stavby"))
    ForEachListRecord(deed.GetList("Prava stavby"), [&](TKXDataClassObject& right) {
      NumberBuildingRightParcels(right);
      MarkFutureDeedItem(context, nameless, right);
    });
  else
    ClearDeedList(deed, "Prava stavby");
  // The unregistered items go only to a deed without number, and only if the identification says
  // that the future state has some.
  if (nameless && ident.GetBool("IsNeregistrovane BS"))
    AppendRecordCopies(ident.GetList("Neregistrovane BS"), deed.GetList("Neregistrovane"));
}
