/*
 * Finds items, and the deeds that hold them, by the program's "Index" or the cadastre's "Id".
 * Searches that take the identification record go through LvsInUse, those that take a list of
 * deeds mostly through AllLvs, so the same index can be found by one and missed by the other.
 * Small predicates decide whether an item matches, and the walk over deeds and lists applies them.
 * Functions with a message parameter report a miss through it; the results are pointers into the
 * records, except for CopyItemByIndex, which returns a copy.
 */
#include "appraisal/identification/search/ItemFinders.h"

#include "core/data/KXDataClassObject.h"
#include "appraisal/identification/search/ItemSearch.h"
#include "platform/rtl/text/Cp1250Literal.h"

using namespace itemsearch;

namespace {

// The item lists of a deed that hold numbered items, in the order they are searched by index.
constexpr const char* kNumberedLists[] = {"Vlastnici", "Stavby", "Jednotky", "Pozemky", "Prava stavby"};

// Walks deed by deed and returns the first deed with a hit in one of its numbered lists. The order
// of the lists does not affect the result, as a hit in any of them yields the same deed, but the
// order of the deeds does if an index occurs on two of them.
TKXDataObject* LvOfItem(const LvRange& lvs, std::uint32_t index) {
  for (std::uint16_t i = 0; i < lvs.Count(); ++i) {
    TKXDataObject* deed = lvs.At(i);
    // A position in the range can be empty; it is skipped and the search goes on.
    if (!deed) continue;
    for (const char* listName : kNumberedLists) {
      if (FirstInList(deed->GetList(listName), [&](TKXDataObject& item) { return HasIndex(item, "Index", index); }))
        return deed;
    }
  }
  return nullptr;
}

auto ByIndex(std::uint32_t index) {
  return [index](TKXDataObject& item) { return HasIndex(item, "Index", index); };
}

// Keeps a reference to the id, so the predicate must not outlive the caller's string; ByIndex
// holds its number by value. Searches in "Stavby" pass true for nonEmpty, while units, building
// rights and nested buildings pass false.
auto ById(const AnsiString& id, bool nonEmpty) {
  return [&id, nonEmpty](TKXDataObject& item) { return HasText(item, "Id", id, nonEmpty); };
}

// The item of that "Index" in the named list of every deed of the list, reporting a missing
// list and a missing item.
TKXDataObject* InListByIndex(TKXList* lvs, const char* listName, std::uint32_t index, AnsiString& message,
                             const char* missing) {
  // A missing list gets its own message, so the user can tell it from an item that is not on the
  // deeds.
  if (!lvs) return NotFound(message, MissingLvListMessage());
  if (TKXDataObject* item = FindItem(AllLvs(lvs), listName, ByIndex(index))) return item;
  return NotFound(message, missing);
}

// True when an element of the item's nested list of buildings matches.
template <class Match>
bool HoldsBuilding(TKXDataObject& item, const char* listName, Match match) {
  return FirstInList(item.GetList(listName), match) != nullptr;
}

// One deed's steps of the deep search by a building's cadastre identifier.
TKXDataObject* BuildingByIdOnLv(TKXDataObject& deed, const AnsiString& id, bool withUnits) {
  // The building itself is preferred to a parcel, right or unit that contains it. When one of
  // those matches, the holder is returned and not the nested building, so the caller has to check
  // what kind of record it got.
  if (TKXDataObject* building = FirstInList(deed.GetList("Stavby"), ById(id, true))) return building;
  auto partOf = [&id](TKXDataObject& item) {
    // The nested list counts only while the flag says that the building is part of the item;
    // entries left in the list with the flag off do not match.
    return item.GetBool("StavbaJeSoucasti") && HoldsBuilding(item, "StavbySoucasti", ById(id, false));
  };
  if (TKXDataObject* parcel = FirstInList(deed.GetList("Pozemky"), partOf)) return parcel;
  if (TKXDataObject* right = FirstInList(deed.GetList("Prava stavby"), partOf)) return right;
  if (!withUnits) return nullptr;
  // Units have no such flag: a match in their "Budovy" list is enough.
  return FirstInList(deed.GetList("Jednotky"),
                     [&id](TKXDataObject& unit) { return HoldsBuilding(unit, "Budovy", ById(id, false)); });
}

// One deed's steps of the search by a building's index: the building, else a parcel of the
// functional unit that the building is part of.
TKXDataObject* BuildingOrPartOnLv(TKXDataObject& deed, std::uint32_t index) {
  // A building listed on the deed matches by index alone. The conditions on use and deletion below
  // apply only to a parcel that stands in for its building, and here too the parcel is what comes
  // back.
  if (TKXDataObject* building = FirstInList(deed.GetList("Stavby"), ByIndex(index))) return building;
  return FirstInList(deed.GetList("Pozemky"), [index](TKXDataObject& parcel) {
    return parcel.GetBool("IsUsed") && !parcel.GetBool("FCDelItem") && parcel.GetBool("StavbaJeSoucasti") &&
           HoldsBuilding(parcel, "StavbySoucasti", ByIndex(index));
  });
}

}  // namespace

TKXDataObject* FindLvOfItem(TKXDataObject* identification, std::uint32_t index) {
  return LvOfItem(LvsInUse(identification), index);
}

TKXDataObject* FindLvOfItemInList(TKXList* lvs, std::uint32_t index) { return LvOfItem(AllLvs(lvs), index); }

TKXDataObject* FindLvOfBuilding(TKXDataObject* identification, std::uint32_t buildingIndex, AnsiString& message) {
  // A missing identification gives null and leaves the message as it was, so a caller cannot rely
  // on the message alone to notice a failure.
  if (!identification) return nullptr;
  TKXDataObject* deed = nullptr;
  // The hit only proves that the building exists; the deed delivered through the last argument is
  // the result.
  if (FindItem(LvsInUse(identification), "Stavby", ByIndex(buildingIndex), &deed)) return deed;
  return NotFound(message, MissingBuildingMessage());
}

// Matches on the cadastral area and the number in "Nazev" together, since deed numbers repeat
// between areas: number 12 in area 601527 is not number 12 in another. If lv is itself in the
// list, it can be the record returned.
TKXDataObject* FindLvByKuAndNumber(TKXList* lvs, TKXDataObject* lv) {
  if (!lvs || !lv) return nullptr;
  const std::uint32_t ku = lv->GetDword("KU");
  const AnsiString number = lv->GetString("Nazev");
  return FirstInList(lvs, [&](TKXDataObject& deed) {
    return HasIndex(deed, "KU", ku) && HasText(deed, "Nazev", number, false);
  });
}

TKXDataObject* FindUnitByIndex(TKXDataObject* identification, std::uint32_t index, AnsiString& message) {
  if (TKXDataObject* unit = FindItem(LvsInUse(identification), "Jednotky", ByIndex(index))) return unit;
  return NotFound(message, MissingUnitMessage());
}

TKXDataObject* FindUnitByIndexInList(TKXList* lvs, std::uint32_t index, AnsiString& message) {
  return InListByIndex(lvs, "Jednotky", index, message, MissingUnitMessage());
}

TKXDataObject* FindUnitById(TKXList* lvs, const AnsiString& id) {
  return FindItem(AllLvs(lvs), "Jednotky", ById(id, false));
}

// Returns a unit whose "StavbaIdx" is the building's index; a building with several units still
// yields just one.
TKXDataObject* FindUnitOfBuilding(TKXList* lvs, bool allLvs, std::uint32_t buildingIndex, AnsiString& message) {
  auto inBuilding = [buildingIndex](TKXDataObject& unit) { return HasIndex(unit, "StavbaIdx", buildingIndex); };
  // LvRange takes the opposite flag, hence the negation: allLvs false limits the search.
  if (TKXDataObject* unit = FindItem(LvRange(lvs, !allLvs), "Jednotky", inBuilding)) return unit;
  return NotFound(message, MissingUnitMessage());
}

TKXDataObject* FindBuildingById(TKXList* lvs, const AnsiString& id) {
  return FindItem(AllLvs(lvs), "Stavby", ById(id, true));
}

TKXDataObject* FindBuildingByIdInLvs(TKXDataObject* identification, const AnsiString& id, AnsiString& message) {
  if (TKXDataObject* building = FindItem(LvsInUse(identification), "Stavby", ById(id, true))) return building;
  return NotFound(message, MissingBuildingMessage());
}

TKXDataObject* FindBuildingByIdDeep(TKXList* lvs, const AnsiString& id, AnsiString& message, bool withUnits) {
  if (!lvs) return NotFound(message, MissingLvListMessage());
  const LvRange deeds = AllLvs(lvs);
  // Each deed goes through its full sequence before the next one is tried. If a parcel on the
  // first deed contains the building and the second deed lists the building itself, the parcel is
  // returned.
  for (std::uint16_t i = 0; i < deeds.Count(); ++i) {
    TKXDataObject* deed = deeds.At(i);
    if (TKXDataObject* found = deed ? BuildingByIdOnLv(*deed, id, withUnits) : nullptr) return found;
  }
  return NotFound(message, MissingBuildingMessage());
}

TKXDataObject* FindBuildingByIndex(TKXDataObject* identification, std::uint32_t index, AnsiString& message) {
  if (!identification) return nullptr;
  if (TKXDataObject* building = FindItem(LvsInUse(identification), "Stavby", ByIndex(index))) return building;
  return NotFound(message, MissingBuildingMessage());
}

TKXDataObject* FindBuildingByIndexInList(TKXList* lvs, std::uint32_t index, AnsiString& message) {
  return InListByIndex(lvs, "Stavby", index, message, MissingBuildingMessage());
}

TKXDataObject* FindBuildingOrPartByIndex(TKXList* lvs, std::uint32_t index, AnsiString& message) {
  if (!lvs) return NotFound(message, MissingLvListMessage());
  const LvRange deeds = AllLvs(lvs);
  // As in the deep search by id, an earlier deed's parcel wins over a later deed's building.
  for (std::uint16_t i = 0; i < deeds.Count(); ++i) {
    TKXDataObject* deed = deeds.At(i);
    if (TKXDataObject* found = deed ? BuildingOrPartOnLv(*deed, index) : nullptr) return found;
  }
  return NotFound(message, MissingBuildingMessage());
}

TKXDataObject* FindBuildingRightById(TKXList* lvs, const AnsiString& id) {
  return FindItem(AllLvs(lvs), "Prava stavby", ById(id, false));
}

TKXDataObject* FindBuildingRightByIndexInList(TKXList* lvs, std::uint32_t index, AnsiString& message) {
  return InListByIndex(lvs, "Prava stavby", index, message, MissingBuildingRightMessage());
}

// The caller owns the copy and can change it apart from the list's record. Null means either that
// no item has the index or that the item found is not a class object; the cast passes a null
// pointer through, so one test covers both.
std::unique_ptr<TKXDataClassObject> CopyItemByIndex(const TKXList* items, std::uint32_t index) {
  auto* record = dynamic_cast<TKXDataClassObject*>(FirstInList(items, ByIndex(index)));
  return record ? std::make_unique<TKXDataClassObject>(*record) : nullptr;
}

// Counts buildings, parcels and units with the id on the deeds in use; building rights are not
// counted. The message changes only from the second hit on and is rewritten by each further one:
// with hits on deeds 10, 12 and 15 the count is 3 and the message names 15. Two hits on one deed
// count as a duplicate too.
std::uint32_t CountItemsWithId(TKXDataObject* identification, const AnsiString& id, AnsiString& message) {
  std::uint32_t count = 0;
  const LvRange deeds = LvsInUse(identification);
  for (std::uint16_t i = 0; i < deeds.Count(); ++i) {
    TKXDataObject* deed = deeds.At(i);
    if (!deed) continue;
    for (const char* listName : {"Stavby", "Pozemky", "Jednotky"}) {
      FirstInList(deed->GetList(listName), [&](TKXDataObject& item) {
        // The count rises only when the text matches, because the right-hand side of the condition
        // is not evaluated otherwise.
        if (HasText(item, "Id", id, false) && ++count > 1)
          message = AnsiString("Duplicitní výskyt nemovitostí na LV "_cp) + deed->GetString("Nazev").c_str();
        // Reporting no match keeps FirstInList going to the end of the list, which turns the
        // search into a plain loop; returning true would stop at the first hit and hide
        // duplicates.
        return false;
      });
    }
  }
  return count;
}
