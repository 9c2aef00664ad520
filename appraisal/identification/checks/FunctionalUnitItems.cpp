/*
 * Answers whether an index is in use by an active item of the functional unit, in the current or
 * the future state. Each deed's buildings, units and parcels are compared by their own index, then
 * the parcels once more by the buildings that are part of them.
 */
#include "appraisal/identification/checks/FunctionalUnitChecks.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"
#include "appraisal/identification/search/ItemSearch.h"

namespace {

// The added mark wins: an item marked both added and removed is active.
bool IsActiveFcItem(TKXDataObject& item) {
  return item.GetBool("FCAddItem") || (item.GetBool("IsUsed") && !item.GetBool("FCDelItem"));
}

bool IsActiveWithIndex(TKXDataObject& item, std::uint32_t index) {
  return IsActiveFcItem(item) && itemsearch::HasIndex(item, "Index", index);
}

bool HoldsPartBuilding(TKXDataObject& parcel, std::uint32_t index) {
  // The parcel must be active, but the building inside it is matched by index alone, without
  // looking at its own marks.
  if (!IsActiveFcItem(parcel) || parcel.TestData("StavbySoucasti") != dtList) return false;
  return itemsearch::FirstInList(parcel.GetList("StavbySoucasti"), [index](TKXDataObject& building) {
           return itemsearch::HasIndex(building, "Index", index);
         }) != nullptr;
}

bool DeedHolds(TKXDataObject& deed, std::uint32_t index) {
  auto any = [&](const char* list, auto match) {
    // The type is tested before the list is fetched, so a deed without this list simply holds no
    // match.
    return deed.TestData(list) == dtList && itemsearch::FirstInList(deed.GetList(list), match) != nullptr;
  };
  auto active = [index](TKXDataObject& item) { return IsActiveWithIndex(item, index); };
  return any("Stavby", active) || any("Jednotky", active) || any("Pozemky", active) ||
         any("Pozemky", [index](TKXDataObject& parcel) { return HoldsPartBuilding(parcel, index); });
}

}  // namespace

bool FunctionalUnitHasItems(TKXDataObject* identification, std::uint32_t index) {
  if (!identification) return false;
  for (const char* lists : {"Listy vlastnictvi", "Listy vlastnictvi BS"}) {
    if (identification->TestData(lists) != dtList) continue;
    const itemsearch::LvRange deeds = itemsearch::AllLvs(identification->GetList(lists));
    // An empty position among the deeds is skipped; the first deed that matches ends the search.
    for (std::uint16_t i = 0; i < deeds.Count(); ++i)
      if (TKXDataObject* deed = deeds.At(i); deed && DeedHolds(*deed, index)) return true;
  }
  return false;
}
