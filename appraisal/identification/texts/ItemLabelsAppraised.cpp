#include "appraisal/identification/texts/ItemLabels.h"

#include "appraisal/document/common/ContactFormatting.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/methodology/MethodologyGroup.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/identification/search/ItemSearch.h"
#include "appraisal/identification/texts/ItemLabelParts.h"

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

AnsiString AppraisedPropertyAddress(TKXDataObject* identification, TKXDataObject& titlePage,
                                    TKXDataObject* objectsMethod) {
  const std::uint16_t subject = SubjectOf(titlePage);
  AnsiString houseNumber;
  TKXDataObject* building = nullptr;
  if (objectsMethod) {
    const AppraisedItem item = AppraisedItemOf(identification, subject, *objectsMethod);
    if (item.unit) houseNumber = Text(*item.unit, "CisloStavby");
    const bool fromFutureState =
        GroupHasTrait(TBankTrait::UnitAddressFromFutureDeeds, MethodologyGroupOf(titlePage)) && subject == psUnit;
    building =
        fromFutureState ? FutureStateBuilding(identification) : BuildingInUse(identification, item.buildingIndex);
  }
  if (!building || !identification) return FormatAddressRecord("", "", "", houseNumber, "", "");
  if (subject != psUnit) houseNumber = Text(*building, "CPAll");
  return FormatAddressRecord(Text(*identification, "Ulice"), Text(*identification, "Obec TXT"),
                             Text(*building, "CastObce"), houseNumber, Text(*identification, "Cislo orientacni"),
                             Text(*identification, "PSC"));
}
