#include "appraisal/identification/texts/ItemLabels.h"

#include "appraisal/document/common/ContactFormatting.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/methodology/MethodologyGroup.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/identification/search/ItemSearch.h"
#include "appraisal/identification/texts/ItemLabelParts.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/identification/deeds/PropertyPlace.h"
#include "core/data/KXDataClassObject.h"

using namespace itemlabels;

namespace {

std::uint16_t SubjectOf(TKXDataObject& titlePage) {
  return PropertySubjectCode(std::int16_t(titlePage.GetWord("Typ nemovitosti")));
}

std::uint32_t MethodologyGroupOf(TKXDataObject& titlePage) {
  return MethodologyGroup(std::int16_t(std::uint16_t(titlePage.GetDword("Metodika"))));
}

// What the cost method's "IdxStavbaLV" names: the building, or for a unit appraisal the
// unit on the deeds in use and the building it stands in.
struct AppraisedItem {
  std::uint32_t buildingIndex;
  TKXDataObject* unit;
};

AppraisedItem AppraisedItemOf(TKXDataObject* identification, std::uint16_t subject, TKXDataObject& objectsMethod) {
  AppraisedItem item{objectsMethod.GetDword("IdxStavbaLV"), nullptr};
  if (subject != psUnit) return item;
  AnsiString ignored;
  item.unit = FindUnitByIndex(identification, item.buildingIndex, ignored);
  if (item.unit) item.buildingIndex = item.unit->GetDword("StavbaIdx");
  return item;
}

TKXDataObject* BuildingInUse(TKXDataObject* identification, std::uint32_t index) {
  AnsiString ignored;
  return FindBuildingByIndex(identification, index, ignored);
}

// The last building of the deeds in use that is used and verified or entered by hand.
TKXDataObject* LastUsableBuilding(TKXDataObject* identification) {
  TKXDataObject* last = nullptr;
  itemsearch::ForEachItem(itemsearch::LvsInUse(identification), "Stavby", [&](TKXDataObject&, TKXDataObject& building) {
    if (building.GetBool("IsUsed") && (building.GetBool("IsValidated") || building.GetBool("IsManual")))
      last = &building;
  });
  return last;
}

// The building of the future state's last unit, whose address a unit appraisal takes where its
// bank says so.
TKXDataObject* FutureStateBuilding(TKXDataObject* identification) {
  TKXList* futureLvs = identification ? identification->GetList("Listy vlastnictvi BS") : nullptr;
  TKXDataObject* lastUnit = nullptr;
  itemsearch::ForEachItem(itemsearch::AllLvs(futureLvs), "Jednotky",
                          [&](TKXDataObject&, TKXDataObject& unit) { lastUnit = &unit; });
  if (!lastUnit) return nullptr;
  AnsiString ignored;
  return FindBuildingByIndexInList(futureLvs, lastUnit->GetDword("StavbaIdx"), ignored);
}

}  // namespace

namespace {

TKXDataObject* AppraisedOrLastBuilding(TKXDataObject* identification, TKXDataObject& titlePage,
                                       TKXDataObject* objectsMethod) {
  TKXDataObject* building = nullptr;
  if (objectsMethod)
    building = BuildingInUse(identification,
                             AppraisedItemOf(identification, SubjectOf(titlePage), *objectsMethod).buildingIndex);
  return building ? building : LastUsableBuilding(identification);
}

}  // namespace

AnsiString AppraisedBuildingTownPart(TKXDataObject* identification, TKXDataObject& titlePage,
                                     TKXDataObject* objectsMethod) {
  TKXDataObject* building = AppraisedOrLastBuilding(identification, titlePage, objectsMethod);
  return building ? Text(*building, "CastObce") : AnsiString();
}

AnsiString AppraisedBuildingHouseNumber(TKXDataObject* identification, TKXDataObject& titlePage,
                                        TKXDataObject* objectsMethod) {
  TKXDataObject* building = AppraisedOrLastBuilding(identification, titlePage, objectsMethod);
  return building ? Text(*building, "CPAll") : AnsiString();
}

namespace {

// The appraised building or unit as its address names it: its house number (the unit's building
// number for a unit, else, or where none was typed for the unit, the building's "CPAll"; where no
// building of the valuation is found, the last usable one's) and the building's part of town, the building of the future-state deeds
// where the bank's group takes a unit's address from them.
struct AddressBuilding {
  AnsiString houseNumber;
  AnsiString townPart;
};

AddressBuilding AppraisedAddressBuilding(TKXDataObject* identification, TKXDataObject& titlePage,
                                         TKXDataObject* objectsMethod) {
  const std::uint16_t subject = SubjectOf(titlePage);
  AddressBuilding found;
  TKXDataObject* building = nullptr;
  if (objectsMethod) {
    const AppraisedItem item = AppraisedItemOf(identification, subject, *objectsMethod);
    if (item.unit) found.houseNumber = Text(*item.unit, "CisloStavby");
    const bool fromFutureState =
        GroupHasTrait(TBankTrait::UnitAddressFromFutureDeeds, MethodologyGroupOf(titlePage)) && subject == psUnit;
    building =
        fromFutureState ? FutureStateBuilding(identification) : BuildingInUse(identification, item.buildingIndex);
  }
  if (building) {
    // A unit whose building number nobody typed stands in its building, under that number.
    if (subject != psUnit || found.houseNumber.empty()) found.houseNumber = Text(*building, "CPAll");
    found.townPart = Text(*building, "CastObce");
  } else if (found.houseNumber.empty()) {
    found.houseNumber = AppraisedBuildingHouseNumber(identification, titlePage, objectsMethod);
  }
  return found;
}

bool HoldsAddress(TKXDataObject* address) {
  return address && (!address->GetString("Ulice").IsEmpty() || !address->GetString("Mesto").IsEmpty());
}

}  // namespace

std::unique_ptr<TKXDataClassObject> AppraisedAddressRecord(TKXDataObject* identification, TKXDataObject* titlePage,
                                                           TKXDataObject* objectsMethod) {
  auto address = std::make_unique<TKXDataClassObject>(&DC_ADRESA);
  TKXDataObject* typedOnTitlePage =
      titlePage && titlePage->HasItem("Nemovitost", dtDataObject) ? titlePage->GetDataObject("Nemovitost") : nullptr;
  if (HoldsAddress(typedOnTitlePage)) {
    address->Assign(typedOnTitlePage);
    return address;
  }
  if (!titlePage || !identification) return nullptr;
  // The street, numbers and postal code are the ones typed on the identification page, beside the
  // place, whatever a deed holds of them; the town is the chosen place's, never the placeholder's
  // that nobody chose.
  TKXDataObject* place = titledeed::FirstPropertyPlace(*identification);
  TKXDataObject& typed = titledeed::PropertyAddressRecord(*identification);
  const AddressBuilding building = AppraisedAddressBuilding(identification, *titlePage, objectsMethod);
  const AnsiString street = Text(typed, "Ulice");
  address->SetString("Ulice", street);
  address->SetString("CP", building.houseNumber);
  address->SetString("CO", typed.GetString("Cislo orientacni"));
  address->SetString("PSC", typed.GetString("PSC"));
  // After a street the town names its part as a postal address does ("Kolín - Lhota"); without
  // a street the town begins the line and stands alone.
  AnsiString town = place ? Text(*place, "Obec TXT") : AnsiString();
  if (!street.empty() && !town.empty() && building.townPart != town)
    AppendWithSeparator(town, " - ", building.townPart);
  address->SetString("Mesto", town);
  // The place's town alone, with no street or number typed, names no address of the property.
  if (street.empty() && building.houseNumber.empty() && Text(typed, "Cislo orientacni").empty()) return nullptr;
  if (!HoldsAddress(address.get())) return nullptr;
  return address;
}

PropertyAddressLines AddressLinesOf(TKXDataObject* address) {
  PropertyAddressLines lines;
  if (!address) return lines;
  lines.street = FormatStreetLine(address);
  const AnsiString postcode = Text(*address, "PSC");
  const AnsiString town = Text(*address, "Mesto");
  // Without a street the town begins the street line: the postal line follows only with a
  // postcode, and then names the town after it as a postal address does.
  if (postcode.empty() && (Text(*address, "Ulice").empty() || town.empty())) return lines;
  lines.postal = postcode;
  AppendWithSeparator(lines.postal, postcode.empty() ? "" : " ", town);
  return lines;
}

AnsiString AppraisedPropertyAddress(TKXDataObject* identification, TKXDataObject& titlePage,
                                    TKXDataObject* objectsMethod) {
  const std::unique_ptr<TKXDataClassObject> address = AppraisedAddressRecord(identification, &titlePage, objectsMethod);
  const PropertyAddressLines lines = AddressLinesOf(address.get());
  AnsiString text = lines.street;
  if (text.empty()) return lines.postal;
  AppendWithSeparator(text, ", ", lines.postal);
  return text;
}
