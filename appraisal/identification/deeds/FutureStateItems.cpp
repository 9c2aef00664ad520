/*
 * Places items of a current-state title deed on the matching deed of the future state; the current
 * deed keeps its own record. AddItemToFutureState finds the current deed by the item's "Index",
 * then MoveItem obtains the future deed through FindOrAddFutureStateLv, fills in deed number and
 * share, and inserts the item. Deeds of the two states are paired by "Id", which is why the copy
 * carries it over unchanged. Records travel as unique_ptr until a list has taken them; after that
 * plain pointers are handed back.
 */
#include "appraisal/identification/deeds/FutureStateItems.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "core/numbers/KXFraction.h"
#include "appraisal/identification/deeds/IdentificationHousekeeping.h"
#include "appraisal/identification/deeds/ShareSums.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/identification/search/ItemSearch.h"

#include <cstring>

using itemsearch::FirstInList;
using itemsearch::HasIndex;

namespace {

// The item lists a moved item may come from, in the order they are searched.
constexpr const char* kItemLists[] = {"Pozemky", "Stavby", "Jednotky", "Prava stavby"};

TKXDataObject* LvWithId(TKXList* lvs, std::uint32_t lvId) {
  return FirstInList(lvs, [lvId](TKXDataObject& lv) { return HasIndex(lv, "Id", lvId); });
}

std::unique_ptr<TKXDataClassObject> FutureStateCopy(TKXDataObject& current) {
  auto copy = std::make_unique<TKXDataClassObject>(&DC_LV);
  CopyLvLocation(*copy, current, 1);
  copy->SetDword("Id", current.GetDword("Id"));
  copy->SetDword("Idx", current.GetDword("Idx"));
  copy->SetString("IdKN", current.GetString("IdKN"));
  copy->SetString("Nazev", current.GetString("Nazev"));
  return copy;
}

TKXDataObject* MoveItem(TKXDataObject& identification, TKXDataObject& currentLv, const char* listName,
                        std::unique_ptr<TKXDataClassObject> item) {
  TKXDataObject* futureLv = FindOrAddFutureStateLv(identification, currentLv.GetDword("Id"));
  TKXList* target = futureLv ? futureLv->GetList(listName) : nullptr;
  if (!target) return nullptr;
  item->SetString("LV", futureLv->GetString("Nazev"));
  // A parcel keeps its owners; a building, unit or right goes to the future state's owners.
  const bool isParcel = std::strcmp(listName, "Pozemky") == 0;
  // Summed at the moment of placing, so for a building, unit or right the future deed's owners
  // must already be entered if they are to count. A share of 1/2 is stored as 1 and 2 in the two
  // items below.
  const TKXFraction share = SumUsedOwnerShares(isParcel ? currentLv : *futureLv);
  item->SetQword("Podil 1", std::uint64_t(share.GetNumerator()));
  item->SetQword("Podil 2", std::uint64_t(share.GetDenominator()));
  // release() comes after Insert, so an exception on the way here still frees the item.
  target->Insert(item.get());
  return item.release();
}

}  // namespace

TKXDataObject* FindOrAddFutureStateLv(TKXDataObject& identification, std::uint32_t lvId) {
  TKXList* future = identification.GetList("Listy vlastnictvi BS");
  // Looking here first keeps one future deed per "Id": a second item from the same current deed
  // lands in the copy made for the first.
  if (TKXDataObject* found = LvWithId(future, lvId)) return found;
  TKXDataObject* current = LvWithId(identification.GetList("Listy vlastnictvi"), lvId);
  if (!current || !future) return nullptr;
  std::unique_ptr<TKXDataClassObject> copy = FutureStateCopy(*current);
  future->Insert(copy.get(), 0);
  return copy.release();
}

TKXDataObject* AddItemToFutureState(TKXDataObject& identification, std::unique_ptr<TKXDataClassObject> item) {
  if (!item) return nullptr;
  const std::uint32_t index = item->GetDword("Index");
  for (TKXDataObject* lv : titledeed::RecordsOf(identification.GetList("Listy vlastnictvi"))) {
    for (const char* listName : kItemLists) {
      const bool holds = FirstInList(lv->GetList(listName),
                                     [index](TKXDataObject& element) { return HasIndex(element, "Index", index); });
      // The first match ends the search, so the item is moved from at most once despite the loops.
      if (holds) return MoveItem(identification, *lv, listName, std::move(item));
    }
  }
  return nullptr;
}
