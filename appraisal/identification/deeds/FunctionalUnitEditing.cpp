/*
 * Takes items out of a functional unit, brings them back or creates them, and finally deletes the
 * removed ones. The state lives in the records: IsUsed, IsManual, FCAddItem and FCDelItem say how
 * an item belongs to the unit, and Index values such as StavbaIdx link items across deeds.
 * RemoveFcItem only marks, so AddFcItemFromCurrentState can still restore the item until
 * DeleteRemovedFcItems runs. An item made by hand starts in NewFcItem and goes through
 * PlaceNewFcItem onto the deed from AddUnnamedFutureLv. Whatever removes or adds an item has to
 * keep the links of the other items in step.
 */
#include "appraisal/identification/deeds/FunctionalUnitEditing.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/numbers/KXFraction.h"
#include "appraisal/identification/deeds/FutureStateItems.h"
#include "appraisal/identification/deeds/IdentificationHousekeeping.h"
#include "appraisal/identification/deeds/PropertyPlace.h"
#include "appraisal/identification/deeds/TitleDeedNumbering.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/identification/search/ItemFinders.h"
#include "appraisal/identification/search/ParcelFinders.h"
#include "platform/rtl/text/AnsiString.h"

#include <set>

namespace {

TKXList* FutureLvs(TKXDataObject& identification) { return identification.GetList("Listy vlastnictvi BS"); }
TKXList* CurrentLvs(TKXDataObject& identification) { return identification.GetList("Listy vlastnictvi"); }

// Calls visit with every item of the named list of every deed of the list.
template <class Visit>
void ForEachFcItem(TKXList* lvs, const char* listName, Visit visit) {
  for (TKXDataObject* lv : titledeed::RecordsOf(lvs))
    for (TKXDataObject* item : titledeed::RecordsOf(lv->GetList(listName))) visit(*item);
}

bool NamesIndex(TKXDataObject& item, const char* key, std::uint32_t index) { return item.GetDword(key) == index; }

// Works on the deeds of either state. The finders' message is dropped, so a caller learns of a
// failed search from the null result alone.
TKXDataObject* FindFcItemByIndex(TKXList* lvs, TFcItemKind kind, std::uint32_t index) {
  AnsiString message;
  switch (kind) {
    case TFcItemKind::parcel:
      return FindParcelByIndexInList(lvs, index, message);
    case TFcItemKind::building:
      return FindBuildingByIndexInList(lvs, index, message);
    case TFcItemKind::unit:
      return FindUnitByIndexInList(lvs, index, message);
    case TFcItemKind::buildingRight:
      return FindBuildingRightByIndexInList(lvs, index, message);
  }
  return nullptr;
}

TKXDataObject* FutureBuilding(TKXDataObject& identification, std::uint32_t index) {
  return FindFcItemByIndex(FutureLvs(identification), TFcItemKind::building, index);
}

// The entry stays in the right's "Pozemky"; just its link is emptied.
void UnlinkParcel(TKXList* future, std::uint32_t index) {
  ForEachFcItem(future, "Prava stavby", [&](TKXDataObject& right) {
    for (TKXDataObject* entry : titledeed::RecordsOf(right.GetList("Pozemky")))
      if (NamesIndex(*entry, "ParcelaIdx", index)) entry->SetDword("ParcelaIdx", kEmptyDword);
  });
}

// Parcels, units and building rights can all name a building. A parcel also holds a "Stavba" text,
// which is cleared with the link, as it would otherwise go on describing a building the parcel no
// longer names.
void UnlinkBuilding(TKXList* future, std::uint32_t index) {
  ForEachFcItem(future, "Pozemky", [&](TKXDataObject& parcel) {
    if (!NamesIndex(parcel, "StavbaIdx", index)) return;
    parcel.SetDword("StavbaIdx", kEmptyDword);
    parcel.SetString("Stavba", "");
  });
  for (const char* listName : {"Jednotky", "Prava stavby"})
    ForEachFcItem(future, listName, [&](TKXDataObject& item) {
      if (NamesIndex(item, "StavbaIdx", index)) item.SetDword("StavbaIdx", kEmptyDword);
    });
}

// Called at final deletion only; a building right that is merely marked as removed keeps its
// parcels' links.
void UnlinkBuildingRight(TKXList* future, std::uint32_t index) {
  ForEachFcItem(future, "Pozemky", [&](TKXDataObject& parcel) {
    if (NamesIndex(parcel, "PravoStavbyIdx", index)) parcel.SetDword("PravoStavbyIdx", kEmptyDword);
  });
}

// The record stays in its deed under the same Index, which is what makes restoring possible.
void SetRemoved(TKXDataObject& item) {
  item.SetBool("IsUsed", false);
  item.SetBool("FCDelItem", true);
}

// Items that come into the unit by hand.
void SetAddedByHand(TKXDataObject& item) {
  item.SetBool("IsUsed", true);
  item.SetBool("IsManual", false);
  item.SetBool("FCAddItem", true);
}

TKXDataClass* FcItemClass(TFcItemKind kind) {
  switch (kind) {
    case TFcItemKind::parcel:
      return &DC_LV_POZEMEK;
    case TFcItemKind::building:
      return &DC_LV_STAVBA;
    case TFcItemKind::unit:
      return &DC_LV_JEDNOTKA;
    case TFcItemKind::buildingRight:
      break;
  }
  // Building rights are answered after the switch, so the function returns a class on every path.
  return &DC_LV_PRAVO_STAVBY;
}

// Expects the unit to have its StavbaIdx already. Parcels of all the future deeds are visited, not
// just those under the unit's building: an unused one becomes used and manual, while one already
// in use becomes manual only if it names the building.
void MarkUnitSurroundings(TKXDataObject& identification, TKXDataObject& unit) {
  const std::uint32_t buildingIndex = unit.GetDword("StavbaIdx");
  if (TKXDataObject* building = FutureBuilding(identification, buildingIndex)) {
    // IsManual has a consequence later: RemoveFcItem takes a manual building along when its parcel
    // is removed.
    building->SetBool("IsUsed", true);
    building->SetBool("IsManual", true);
  }
  ForEachFcItem(FutureLvs(identification), "Pozemky", [&](TKXDataObject& parcel) {
    // A removed parcel must not slip back into use because a unit was added.
    if (parcel.GetBool("FCDelItem")) return;
    if (!parcel.GetBool("IsUsed")) {
      parcel.SetBool("IsUsed", true);
      parcel.SetBool("IsManual", true);
    }
    if (NamesIndex(parcel, "StavbaIdx", buildingIndex)) parcel.SetBool("IsManual", true);
  });
}

}  // namespace

const char* FcItemListName(TFcItemKind kind) {
  switch (kind) {
    case TFcItemKind::parcel:
      return "Pozemky";
    case TFcItemKind::building:
      return "Stavby";
    case TFcItemKind::unit:
      return "Jednotky";
    case TFcItemKind::buildingRight:
      break;
  }
  return "Prava stavby";
}

void RemoveFcItem(TKXDataObject& identification, TFcItemKind kind, TKXDataObject& item) {
  SetRemoved(item);
  const std::uint32_t index = item.GetDword("Index");
  TKXList* future = FutureLvs(identification);
  switch (kind) {
    case TFcItemKind::parcel:
      // The building is only marked here and UnlinkBuilding is not run for it, so units and other
      // parcels go on naming it until DeleteRemovedFcItems empties those links.
      if (TKXDataObject* building = FutureBuilding(identification, item.GetDword("StavbaIdx")))
        if (item.GetBool("StavbaJeSoucasti") || building->GetBool("IsManual")) SetRemoved(*building);
      UnlinkParcel(future, index);
      break;
    case TFcItemKind::building:
      UnlinkBuilding(future, index);
      break;
    // Nothing is unlinked for these two kinds; the links to a removed building right wait for the
    // final deletion.
    case TFcItemKind::unit:
    case TFcItemKind::buildingRight:
      break;
  }
}

TKXDataObject* AddFcItemFromCurrentState(TKXDataObject& identification, TFcItemKind kind, TKXDataObject& item) {
  const std::uint32_t index = item.GetDword("Index");
  if (item.GetBool("FCDelItem")) {
    // Restoring changes the two flags and nothing else: links that RemoveFcItem emptied in other
    // items stay empty.
    TKXDataObject* restored = FindFcItemByIndex(FutureLvs(identification), kind, index);
    if (restored) {
      restored->SetBool("IsUsed", true);
      restored->SetBool("FCDelItem", false);
    }
    return restored;
  }
  const char* listName = FcItemListName(kind);
  TKXDataObject* source = nullptr;
  // Starts at 0/1 so that the owners' shares can be added one by one; with no used owner the sum
  // stays zero.
  TKXFraction share(0, 1, true);
  for (TKXDataObject* lv : titledeed::RecordsOf(CurrentLvs(identification))) {
    for (TKXDataObject* held : titledeed::RecordsOf(lv->GetList(listName))) {
      if (!NamesIndex(*held, "Index", index)) continue;
      // The search goes on after a hit. If several current deeds hold the Index, the used owners
      // of each are added to the sum, and the last such deed gives the name and the future deed.
      source = lv;
      for (TKXDataObject* owner : titledeed::RecordsOf(lv->GetList("Vlastnici")))
        if (owner->GetBool("IsUsed"))
          share = share + TKXFraction(std::int64_t(owner->GetQword("Podil 1")), std::int64_t(owner->GetQword("Podil 2")),
                                      true);
    }
  }
  TKXDataObject* futureLv = source ? FindOrAddFutureStateLv(identification, source->GetDword("Id")) : nullptr;
  auto* original = dynamic_cast<TKXDataClassObject*>(&item);
  if (!futureLv || !original) return nullptr;
  // The copy keeps the item's Index, so links by Index and a later restore still find it.
  auto copy = std::make_unique<TKXDataClassObject>(*original);
  copy->SetString("LV", source->GetString("Nazev"));
  // Owners with 1/4 and 1/4 are stored as 1/2.
  share.simplify();
  copy->SetQword("Podil 1", std::uint64_t(share.GetNumerator()));
  copy->SetQword("Podil 2", std::uint64_t(share.GetDenominator()));
  if (kind == TFcItemKind::parcel) copy->SetBool("FCAddItem", true);
  futureLv->GetList(listName)->Insert(copy.get());
  // Ownership passes to the deed's list only after Insert succeeded; the returned pointer is not
  // the caller's to delete.
  return copy.release();
}

// "Nazev" is left unset, which FcUnitBuildingChoices shows as ", budoucí stavba". Each call
// appends another deed, so a caller placing several items should keep the returned one.
TKXDataObject& AddUnnamedFutureLv(TKXDataObject& identification) {
  auto lv = std::make_unique<TKXDataClassObject>(&DC_LV);
  CopyLvLocation(*lv, identification, 1);
  lv->SetDword("Id", TakeNextLvId(identification));
  FutureLvs(identification)->Insert(lv.get());
  return *lv.release();
}

std::unique_ptr<TKXDataClassObject> NewFcItem(TKXDataObject& identification, TFcItemKind kind) {
  auto item = std::make_unique<TKXDataClassObject>(FcItemClass(kind));
  item->SetDword("Index", TakeNextLvItemIndex(identification));
  if (kind == TFcItemKind::building) item->SetDword("Obec", titledeed::ChosenMunicipality(identification, "Obec"));
  // Set here because PlaceNewFcItem leaves a parcel's flags alone; the other kinds get theirs when
  // they are placed.
  if (kind == TFcItemKind::parcel) item->SetBool("FCAddItem", true);
  return item;
}

// Works in two passes around the insertion. The item's own flags are set before it; the
// surroundings follow after it, because the relinking searches the future deeds and would miss a
// building right not yet stored there. The unnamed deed must therefore already belong to the
// identification's future state.
TKXDataObject& PlaceNewFcItem(TKXDataObject& identification, TKXDataObject& unnamedLv, TFcItemKind kind,
                              std::unique_ptr<TKXDataClassObject> item) {
  // Taken before release() empties the pointer; the object itself stays where it is, so the
  // reference remains usable after the insertion.
  TKXDataObject& placed = *item;
  switch (kind) {
    case TFcItemKind::parcel:
      break;
    case TFcItemKind::building:
      placed.SetBool("IsUsed", true);
      placed.SetBool("FCAddItem", true);
      // A building that is part of something else counts as manual, so removing its parcel removes
      // it as well.
      if (placed.GetBool("JeSoucasti")) placed.SetBool("IsManual", true);
      break;
    case TFcItemKind::unit:
    case TFcItemKind::buildingRight:
      SetAddedByHand(placed);
      break;
  }
  unnamedLv.GetList(FcItemListName(kind))->Insert(item.release());
  const std::uint32_t index = placed.GetDword("Index");
  switch (kind) {
    case TFcItemKind::parcel:
      break;
    case TFcItemKind::building:
      ForEachFcItem(FutureLvs(identification), "Pozemky", [&](TKXDataObject& parcel) {
        if (!parcel.GetBool("FCDelItem") && NamesIndex(parcel, "StavbaIdx", index)) parcel.SetBool("IsUsed", true);
      });
      break;
    case TFcItemKind::unit:
      MarkUnitSurroundings(identification, placed);
      break;
    case TFcItemKind::buildingRight:
      RelinkFcBuildingRights(identification, true);
      break;
  }
  return placed;
}

// Old links are wiped first and then rebuilt from the rights, so a parcel or building no right
// names any more loses its mark. A right with Index 20 whose entry has ParcelaIdx 5 gives parcel 5
// the PravoStavbyIdx 20; if two rights name the same parcel, the later one stays.
void RelinkFcBuildingRights(TKXDataObject& identification, bool markBuildingsManual) {
  TKXList* future = FutureLvs(identification);
  ForEachFcItem(future, "Pozemky", [](TKXDataObject& parcel) { parcel.SetDword("PravoStavbyIdx", kEmptyDword); });
  ForEachFcItem(future, "Stavby", [](TKXDataObject& building) {
    building.SetBool("JeSoucasti", false);
    building.SetDword("JeSoucastiCode", 0);
  });
  ForEachFcItem(future, "Prava stavby", [&](TKXDataObject& right) {
    const std::uint32_t rightIndex = right.GetDword("Index");
    for (TKXDataObject* entry : titledeed::RecordsOf(right.GetList("Pozemky"))) {
      const std::uint32_t parcelIndex = entry->GetDword("ParcelaIdx");
      TKXDataObject* parcel = FindFcItemByIndex(future, TFcItemKind::parcel, parcelIndex);
      // A parcel found only in the current state is written there directly; no copy is made for
      // the future state.
      if (!parcel) parcel = FindFcItemByIndex(CurrentLvs(identification), TFcItemKind::parcel, parcelIndex);
      if (parcel) parcel->SetDword("PravoStavbyIdx", rightIndex);
    }
    if (TKXDataObject* building = FutureBuilding(identification, right.GetDword("StavbaIdx"))) {
      building->SetBool("JeSoucasti", true);
      building->SetDword("JeSoucastiCode", 2);
      if (markBuildingsManual) building->SetBool("IsManual", true);
    }
  });
}

// Deletion and unlinking are separate passes, because an item in one deed may be named from
// another. The sets gather the Index values over all deeds, and an Index met twice is unlinked
// once. Units have no set, as none of the links handled here name a unit.
std::uint32_t DeleteRemovedFcItems(TKXDataObject& identification) {
  TKXList* future = FutureLvs(identification);
  std::set<std::uint32_t> parcels, buildings, rights;
  std::uint32_t deleted = 0;
  for (TKXDataObject* lv : titledeed::RecordsOf(future)) {
    for (TFcItemKind kind : {TFcItemKind::building, TFcItemKind::parcel, TFcItemKind::unit, TFcItemKind::buildingRight}) {
      TKXList* items = lv->GetList(FcItemListName(kind));
      // The loop runs over the vector RecordsOf returns, not over the list itself, so Remove does
      // not disturb it.
      for (TKXDataObject* item : titledeed::RecordsOf(items)) {
        if (!item->GetBool("FCDelItem")) continue;
        // Read before Remove, after which the item is not touched again.
        const std::uint32_t index = item->GetDword("Index");
        if (kind == TFcItemKind::parcel) parcels.insert(index);
        if (kind == TFcItemKind::building) buildings.insert(index);
        if (kind == TFcItemKind::buildingRight) rights.insert(index);
        items->Remove(item);
        ++deleted;
      }
    }
  }
  for (std::uint32_t index : parcels) UnlinkParcel(future, index);
  for (std::uint32_t index : buildings) UnlinkBuilding(future, index);
  for (std::uint32_t index : rights) UnlinkBuildingRight(future, index);
  return deleted;
}
