/*
 * Finds a title deed by cadastral area and number, and overwrites it with freshly read data while
 * carrying over its identifier and the marks of the items that match.
 */
#include "appraisal/identification/deeds/LvReload.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/search/ItemMatchers.h"

#include <cstring>

namespace {

using LvItemMatcher = TKXDataObject* (*)(TKXDataObject*, TKXDataObject*);

void KeepMatchedLvItems(TKXDataObject& existing, TKXDataObject& old, const char* listName, LvItemMatcher match) {
  for (TKXDataObject* item : titledeed::RecordsOf(existing.GetList(listName))) {
    TKXDataObject* counterpart = match(&old, item);
    // An item new to the deed has no counterpart and keeps the values it came with.
    if (!counterpart) continue;
    item->SetBool("IsUsed", counterpart->GetBool("IsUsed"));
    item->SetDword("Index", counterpart->GetDword("Index"));
  }
}

}  // namespace

TKXDataObject* FindSameLv(TKXList* lvs, TKXDataObject& fresh) {
  for (TKXDataObject* lv : titledeed::RecordsOf(lvs))
    if (lv->GetDword("KU code") == fresh.GetDword("KU code") &&
        std::strcmp(lv->GetString("Nazev").c_str(), fresh.GetString("Nazev").c_str()) == 0)
      return lv;
  return nullptr;
}

void ReloadLv(TKXDataObject& existing, TKXDataObject& fresh) {
  auto* record = dynamic_cast<TKXDataClassObject*>(&existing);
  // The copy below needs the concrete class; any other record stays unchanged.
  if (!record) return;
  const std::uint32_t id = existing.GetDword("Id");
  // This copy must be taken before Assign, because the matchers search the former items in it once
  // the deed itself holds the fresh ones.
  TKXDataClassObject old(*record);
  existing.Assign(&fresh);
  existing.SetDword("Id", id);
  KeepMatchedLvItems(existing, old, "Vlastnici", FindMatchingOwner);
  KeepMatchedLvItems(existing, old, "Stavby", FindMatchingBuilding);
  KeepMatchedLvItems(existing, old, "Pozemky", FindMatchingParcel);
  KeepMatchedLvItems(existing, old, "Jednotky", FindMatchingUnit);
  KeepMatchedLvItems(existing, old, "Prava stavby", FindMatchingBuildingRight);
}
