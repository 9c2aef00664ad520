/*
 * Brings a deed into the identification in two steps, so that reading works on a deed still
 * outside it. TakeReceivingLv prepares that deed, the caller fills it, and PlaceReceivedLv either
 * appends it or moves its content into the first deed. "LV mode" is consulted only in the first
 * step; the second follows the replacesFirst flag recorded then. Replacing content also removes
 * the links of items that went with the old content.
 */
#include "appraisal/identification/deeds/TitleDeedImport.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/identification/deeds/IdentificationHousekeeping.h"
#include "appraisal/identification/deeds/ParcelBuildingLinks.h"
#include "appraisal/identification/deeds/TitleDeedNumbering.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/records/TitleDeedClasses.h"

#include <cstdint>
#include <set>

using titledeed::RecordsOf;

namespace {

// An item that is missing or is no list counts as empty; the type is tested before the list is
// fetched.
bool ImportedListEmpty(TKXDataObject& lv, const char* list) {
  TKXList* items = lv.TestData(list) == dtList ? lv.GetList(list) : nullptr;
  return !items || items->GetCount() == 0;
}

std::set<std::uint32_t> ImportedItemIndexes(TKXDataObject& lv, const char* list) {
  std::set<std::uint32_t> indexes;
  for (TKXDataObject* item : RecordsOf(lv.GetList(list))) indexes.insert(item->GetDword("Index"));
  return indexes;
}

// Unlinks each item of the list in the former content whose "Index" the new content lacks.
void UnlinkReplacedItems(TKXDataObject& identification, const std::set<std::uint32_t>& former, TKXDataObject& now,
                         const char* list, bool (*unlink)(TKXDataObject&, std::uint32_t)) {
  // An "Index" found on both sides keeps its links: with former 3 and 5 and new 5 and 8, only 3 is
  // unlinked.
  const std::set<std::uint32_t> kept = ImportedItemIndexes(now, list);
  for (std::uint32_t index : former)
    if (!kept.count(index)) unlink(identification, index);
}

}  // namespace

bool IsLvEmpty(TKXDataObject& lv) {
  for (const char* number : {"Nazev", "LVStavba", "LVPozemek"})
    if (!lv.GetString(number).IsEmpty()) return false;
  for (const char* list : {"Vlastnici", "Stavby", "Jednotky", "Pozemky", "Prava stavby", "Neregistrovane", "Sekce B1",
                           "Sekce C", "Sekce D", "Sekce D1", "Sekce E"})
    if (!ImportedListEmpty(lv, list)) return false;
  return true;
}

void KeepUsedLvItems(TKXDataObject& lv) {
  for (const char* list : {"Vlastnici", "Stavby", "Pozemky", "Jednotky", "Prava stavby"}) {
    TKXList* items = lv.TestData(list) == dtList ? lv.GetList(list) : nullptr;
    if (!items) continue;
    // RecordsOf gives a separate vector, so removing from the list does not disturb the loop.
    for (TKXDataObject* item : RecordsOf(items))
      if (!item->GetBool("IsUsed")) items->Remove(item);
  }
}

std::unique_ptr<TKXDataClassObject> NewNumberedLv(TKXDataObject& identification) {
  auto lv = std::make_unique<TKXDataClassObject>(&DC_LV);
  lv->SetDword("Id", TakeNextLvId(identification));
  return lv;
}

ReceivingLv TakeReceivingLv(TKXDataObject& identification) {
  ReceivingLv receiving;
  if (identification.GetByte("LV mode") != 0) {
    receiving.fresh = NewNumberedLv(identification);
    return receiving;
  }
  // Must come before the first deed's "Id" is read below, which needs a deed to be there.
  EnsureOneLv(identification);
  receiving.fresh = std::make_unique<TKXDataClassObject>(&DC_LV);
  receiving.fresh->SetDword("Id", titledeed::RecordAt(identification.GetList("Listy vlastnictvi"), 0)->GetDword("Id"));
  receiving.replacesFirst = true;
  return receiving;
}

void PlaceReceivedLv(TKXDataObject& identification, ReceivingLv& receiving) {
  // Both ways of placing leave fresh empty, so a second call does nothing.
  if (!receiving.fresh) return;
  if (receiving.replacesFirst) {
    TakeOverFirstLv(identification, *receiving.fresh);
    receiving.fresh.reset();
    return;
  }
  // The list takes over ownership of the deed here.
  identification.GetList("Listy vlastnictvi")->Insert(receiving.fresh.release());
}

void TakeOverFirstLv(TKXDataObject& identification, TKXDataObject& fresh) {
  TKXList* deeds = identification.GetList("Listy vlastnictvi");
  TKXDataObject* first = deeds && deeds->GetCount() > 0 ? titledeed::RecordAt(deeds, 0) : nullptr;
  if (!first || first == &fresh) return;
  // The number and the three index sets are read before Assign, which overwrites the content they
  // come from.
  const std::uint32_t id = first->GetDword("Id");
  const std::set<std::uint32_t> buildings = ImportedItemIndexes(*first, "Stavby");
  const std::set<std::uint32_t> rights = ImportedItemIndexes(*first, "Prava stavby");
  const std::set<std::uint32_t> parcels = ImportedItemIndexes(*first, "Pozemky");
  first->Assign(&fresh);
  // Restores the deed's number after Assign and turns the items naming the assigned deed's number
  // to it.
  SetLvId(*first, id);
  // Building rights are unlinked through the same function as buildings; parcels have their own.
  UnlinkReplacedItems(identification, buildings, *first, "Stavby", UnlinkBuilding);
  UnlinkReplacedItems(identification, rights, *first, "Prava stavby", UnlinkBuilding);
  UnlinkReplacedItems(identification, parcels, *first, "Pozemky", UnlinkParcel);
}

bool WsdpLoginEntered() {
  TKXDataObject* browser = OptionGroup(ogBrowser);
  // Without the browser options group the login counts as not given.
  return browser && !browser->GetString("WSDP Username").IsEmpty() && !browser->GetString("WSDP Password").IsEmpty();
}
