/*
 * Pairs an item of a newly read title deed with its counterpart on the older deed. Each public
 * function gives FirstOnLv the name of an item list and a predicate for that kind of item;
 * FirstOnLv walks the older deed's list and returns the first record the predicate accepts. The
 * predicates compare fields through SameDword and SameText and change neither record. The result
 * is the older list's own record, not a copy.
 */
#include "appraisal/identification/search/ItemMatchers.h"

#include "appraisal/identification/records/TitleDeedCodeLists.h"
#include "appraisal/identification/search/ItemSearch.h"

using namespace itemsearch;

namespace {

bool SameDword(TKXDataObject& a, TKXDataObject& b, const char* key) { return a.GetDword(key) == b.GetDword(key); }

// Two empty texts count as equal, so a parcel 12 without subdivision matches another 12 without
// one, but not 12/1.
bool SameText(TKXDataObject& a, TKXDataObject& b, const char* key) {
  return HasText(a, key, b.GetString(key), false);
}

template <class Match>
TKXDataObject* FirstOnLv(TKXDataObject* oldLv, TKXDataObject* item, const char* listName, Match match) {
  if (!oldLv || !item) return nullptr;
  return FirstInList(oldLv->GetList(listName), [&](TKXDataObject& old) { return match(old, *item); });
}

bool SameOwner(TKXDataObject& old, TKXDataObject& owner) {
  if (!SameDword(old, owner, "TypVlastnictviCode")) return false;
  // Both records have the same kind by now, so reading it from one of them is enough.
  switch (owner.GetDword("TypVlastnictviCode")) {
    case kNaturalPerson:
    case kLegalEntity:
      return SameText(old, owner, "Vlastnik.ICO");
    case kSpouses:
      return SameText(old, owner, "Vlastnik.ICO") && SameText(old, owner, "Vlastnik 2.ICO");
    default:
      return false;
  }
}

bool SameBuilding(TKXDataObject& old, TKXDataObject& building) {
  if (!SameDword(old, building, "CastObceCode") || !SameDword(old, building, "TypStavbyCodeEx")) return false;
  // The type decides which text identifies the building: types 0 and 1 compare "CP", while a type
  // such as 2 compares "IdParcela".
  const std::uint32_t type = building.GetDword("TypStavbyCodeEx");
  const bool numbered = type == kWithHouseNumber || type == kWithRegistrationNumber;
  return SameText(old, building, numbered ? "CP" : "IdParcela");
}

bool SameParcel(TKXDataObject& old, TKXDataObject& parcel) {
  return SameText(old, parcel, "PCKmen") && SameText(old, parcel, "PCPoddeleni") && SameText(old, parcel, "PCDil") &&
         SameDword(old, parcel, "CislovaniCode") && SameDword(old, parcel, "TypParcelyCode");
}

bool SameUnit(TKXDataObject& old, TKXDataObject& unit) {
  return SameDword(old, unit, "CastObceCode") && SameText(old, unit, "CisloStavby") &&
         SameText(old, unit, "CisloJednotky");
}

// A right's cadastre identifier names it for good; a right entered by hand has none and is
// known by the parcel it burdens.
bool SameBuildingRight(TKXDataObject& old, TKXDataObject& right) {
  // Two identifiers that differ settle the answer as no match; the parcel number is not tried
  // then, even if it agrees.
  if (!old.GetString("Id").IsEmpty() && !right.GetString("Id").IsEmpty()) return SameText(old, right, "Id");
  // The stem has to be checked for text first, because SameText would take two rights without a
  // parcel number as equal.
  return !right.GetString("PCKmen").IsEmpty() && SameText(old, right, "PCKmen") &&
         SameText(old, right, "PCPoddeleni");
}

}  // namespace

TKXDataObject* FindMatchingOwner(TKXDataObject* oldLv, TKXDataObject* owner) {
  return FirstOnLv(oldLv, owner, "Vlastnici", SameOwner);
}

TKXDataObject* FindMatchingBuilding(TKXDataObject* oldLv, TKXDataObject* building) {
  return FirstOnLv(oldLv, building, "Stavby", SameBuilding);
}

TKXDataObject* FindMatchingParcel(TKXDataObject* oldLv, TKXDataObject* parcel) {
  return FirstOnLv(oldLv, parcel, "Pozemky", SameParcel);
}

TKXDataObject* FindMatchingUnit(TKXDataObject* oldLv, TKXDataObject* unit) {
  return FirstOnLv(oldLv, unit, "Jednotky", SameUnit);
}

TKXDataObject* FindMatchingBuildingRight(TKXDataObject* oldLv, TKXDataObject* right) {
  return FirstOnLv(oldLv, right, "Prava stavby", SameBuildingRight);
}
