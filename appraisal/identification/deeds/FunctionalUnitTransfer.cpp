/*
 * Rebuilds the future state of a functional unit from its current one and collects what could
 * still be added to it. The rebuild uses a copy of the whole identification as its memory of the
 * earlier future state, since the composition empties the list it fills. The offer works on copies
 * too, so neither state is changed by it.
 */
#include "appraisal/identification/deeds/FunctionalUnitTransfer.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/FunctionalUnitLvs.h"
#include "appraisal/identification/deeds/LvOwnersShare.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/records/TitleDeedClasses.h"

namespace {

constexpr const char* kTransferItemLists[] = {"Stavby", "Pozemky", "Jednotky", "Prava stavby"};

TKXList* TransferList(TKXDataObject& record, const char* name) {
  // The type is tested before the list is fetched, so a record without a list of this name gives
  // null, which callers have to expect.
  return record.TestData(name) == dtList ? record.GetList(name) : nullptr;
}

std::unique_ptr<TKXDataClassObject> TransferCopy(TKXDataObject& record) {
  auto* source = dynamic_cast<TKXDataClassObject*>(&record);
  // Gives null for a record of another type; AppendTransferCopy ignores such a copy.
  return source ? std::make_unique<TKXDataClassObject>(*source) : nullptr;
}

void AppendTransferCopy(TKXList& list, std::unique_ptr<TKXDataClassObject> copy) {
  if (!copy) return;
  list.Insert(copy.get());
  copy.release();
}

void OfferUnusedItems(TKXDataObject& lv, TKXList* future, TKXDataObject& offer) {
  const TKXFraction share = OwnersShareOfLv(lv, true, false);
  for (const char* name : kTransferItemLists) {
    TKXList* target = TransferList(offer, name);
    if (!target) continue;
    for (TKXDataObject* item : titledeed::RecordsOf(TransferList(lv, name))) {
      // Held items are recognised by "Index". Without a future list nothing is held, and every
      // unused item is offered.
      if (item->GetBool("IsUsed") || LvListHoldsIndex(future, *item)) continue;
      std::unique_ptr<TKXDataClassObject> copy = TransferCopy(*item);
      if (!copy) continue;
      copy->SetString("LV", lv.GetString("Nazev"));
      copy->SetQword("Podil 1", std::uint64_t(share.GetNumerator()));
      copy->SetQword("Podil 2", std::uint64_t(share.GetDenominator()));
      AppendTransferCopy(*target, std::move(copy));
    }
  }
}

void OfferRemovedItems(TKXDataObject& lv, TKXDataObject& offer) {
  for (const char* name : kTransferItemLists) {
    TKXList* target = TransferList(offer, name);
    if (!target) continue;
    for (TKXDataObject* item : titledeed::RecordsOf(TransferList(lv, name)))
      if (item->GetBool("FCDelItem")) AppendTransferCopy(*target, TransferCopy(*item));
  }
}

}  // namespace

void TransferFunctionalUnitToFuture(TKXDataObject& identification) {
  TKXList* future = TransferList(identification, "Listy vlastnictvi BS");
  // Has to be taken before the composition, which deletes the deeds in future. The reference
  // points into this copy, so it must live until the loop below is done.
  std::unique_ptr<TKXDataClassObject> before = TransferCopy(identification);
  if (!future || !before) return;
  TFunctionalUnitComposition how;
  how.reference = TransferList(*before, "Listy vlastnictvi BS");
  BuildFunctionalUnitLvs(identification, *future, how);
  // The composition works from the current deeds and knows nothing of the earlier deed without a
  // number, so it is copied back from the saved state.
  for (TKXDataObject* lv : titledeed::RecordsOf(how.reference))
    if (lv->GetString("Nazev").IsEmpty()) AppendTransferCopy(*future, TransferCopy(*lv));
}

std::unique_ptr<TKXDataClassObject> CurrentStateOffer(TKXDataObject& identification) {
  auto offer = std::make_unique<TKXDataClassObject>(&DC_LV);
  TKXList* future = TransferList(identification, "Listy vlastnictvi BS");
  for (TKXDataObject* lv : titledeed::RecordsOf(TransferList(identification, "Listy vlastnictvi")))
    OfferUnusedItems(*lv, future, *offer);
  for (TKXDataObject* lv : titledeed::RecordsOf(future)) OfferRemovedItems(*lv, *offer);
  return offer;
}
