/*
 * Finds parcels in the "Pozemky" lists of title deeds and formats their numbers. A public function
 * picks the deeds with LvsInUse or AllLvs and a predicate from ByIndexItem or ByText, then passes
 * both to a shared walk. FindParcel stops at the first match and reports a miss, whereas
 * ParcelNumbers and CollectParcelsOfBuildingId go through all the parcels of the range.
 */
#include "appraisal/identification/search/ParcelFinders.h"

#include "appraisal/identification/search/ItemSearch.h"

using namespace itemsearch;

namespace {

auto ByIndexItem(const char* key, std::uint32_t index) {
  return [key, index](TKXDataObject& parcel) { return HasIndex(parcel, key, index); };
}

// The predicate keeps a reference to the text, not a copy, so it must not outlive the caller's
// string. The callers here use it up before they return.
auto ByText(const char* key, const AnsiString& text, bool nonEmpty) {
  return [key, &text, nonEmpty](TKXDataObject& parcel) { return HasText(parcel, key, text, nonEmpty); };
}

template <class Match>
TKXDataObject* FindParcel(const LvRange& lvs, Match match, AnsiString& message) {
  if (TKXDataObject* parcel = FindItem(lvs, "Pozemky", match)) return parcel;
  return NotFound(message, MissingParcelMessage());
}

// "12, 15/3": each matching parcel's stem, with its subdivision after a slash when it has one.
template <class Match>
AnsiString ParcelNumbers(const LvRange& lvs, Match match) {
  AnsiString text;
  ForEachItem(lvs, "Pozemky", [&](TKXDataObject&, TKXDataObject& parcel) {
    if (!match(parcel)) return;
    // The separator depends on text already collected: stem 12 gives "12", then stem 15 with
    // subdivision 3 adds ", " and "15" and finally "/3".
    if (!text.empty()) text += ", ";
    text += parcel.GetString("PCKmen").c_str();
    const TKXString& subdivision = parcel.GetString("PCPoddeleni");
    if (!subdivision.IsEmpty()) text += AnsiString("/") + subdivision.c_str();
  });
  return text;
}

}  // namespace

TKXDataObject* FindParcelById(TKXList* lvs, const AnsiString& id) {
  return FindItem(AllLvs(lvs), "Pozemky", ByText("Id", id, true));
}

TKXDataObject* FindParcelByIdReporting(TKXList* lvs, const AnsiString& id, AnsiString& message) {
  // Has to come before the search, since a null list would otherwise be walked as an empty one and
  // reported as a missing parcel.
  if (!lvs) return NotFound(message, MissingLvListMessage());
  return FindParcel(AllLvs(lvs), ByText("Id", id, true), message);
}

TKXDataObject* FindParcelByKnId(TKXDataObject* lv, const AnsiString& id) {
  return lv ? FirstInList(lv->GetList("Pozemky"), ByText("Id", id, true)) : nullptr;
}

TKXDataObject* FindParcelByIdInLvs(TKXDataObject* identification, const AnsiString& id, AnsiString& message) {
  return FindParcel(LvsInUse(identification), ByText("Id", id, true), message);
}

TKXDataObject* FindParcelByIndex(TKXDataObject* identification, std::uint32_t index, AnsiString& message) {
  // Returns before FindParcel, which would set the missing-parcel text for a null identification.
  if (!identification) return nullptr;
  return FindParcel(LvsInUse(identification), ByIndexItem("Index", index), message);
}

TKXDataObject* FindParcelByIndexInList(TKXList* lvs, std::uint32_t index, AnsiString& message) {
  if (!lvs) return NotFound(message, MissingLvListMessage());
  return FindParcel(AllLvs(lvs), ByIndexItem("Index", index), message);
}

TKXDataObject* FindParcelOfBuilding(TKXDataObject* identification, std::uint32_t buildingIndex, AnsiString& message) {
  return FindParcel(LvsInUse(identification), ByIndexItem("StavbaIdx", buildingIndex), message);
}

TKXDataObject* FindParcelOfBuildingInList(TKXList* lvs, std::uint32_t buildingIndex, AnsiString& message) {
  // No separate test for a null list here: it is searched as empty and ends with the
  // missing-parcel text, not the missing-list one.
  return FindParcel(AllLvs(lvs), ByIndexItem("StavbaIdx", buildingIndex), message);
}

TKXDataObject* FindParcelByNumber(TKXDataObject* identification, std::uint32_t kuCode, const AnsiString& stem,
                                  const AnsiString& subdivision) {
  const LvRange deeds = LvsInUse(identification);
  for (std::uint16_t i = 0; i < deeds.Count(); ++i) {
    TKXDataObject* deed = deeds.At(i);
    // The cadastral area is read from the deed, so a deed of another area is skipped with all its
    // parcels.
    if (!deed || !HasIndex(*deed, "KU code", kuCode)) continue;
    if (TKXDataObject* parcel = FirstInList(deed->GetList("Pozemky"), [&](TKXDataObject& item) {
          // An empty subdivision is compared like any other value: stem 15 with an empty
          // subdivision finds parcel 15 but passes over 15/3.
          return HasText(item, "PCKmen", stem, false) && HasText(item, "PCPoddeleni", subdivision, false);
        }))
      return parcel;
  }
  return nullptr;
}

std::uint32_t CollectParcelsOfBuildingId(TKXDataObject* identification, const AnsiString& buildingId, TKXList& target,
                                         AnsiString& message) {
  std::uint32_t count = 0;
  auto ofBuilding = ByText("IdStavba", buildingId, true);
  ForEachItem(LvsInUse(identification), "Pozemky", [&](TKXDataObject&, TKXDataObject& parcel) {
    if (!ofBuilding(parcel)) return;
    // The target is not emptied first, so parcels it already holds stay in front of the new ones.
    target.InsertRef(&parcel);
    ++count;
  });
  // Judged by the matches of this call alone, so the message is set even when the target already
  // held parcels.
  if (count == 0) message = MissingParcelMessage();
  return count;
}

AnsiString ParcelsOfBuildingIdText(TKXDataObject* identification, const AnsiString& buildingId) {
  // Unlike CollectParcelsOfBuildingId, the predicate accepts empty text, so an empty identifier
  // lists the parcels whose "IdStavba" is empty.
  return ParcelNumbers(LvsInUse(identification), ByText("IdStavba", buildingId, false));
}

AnsiString ParcelsOfBuildingText(TKXDataObject* identification, std::uint32_t buildingIndex) {
  return ParcelNumbers(LvsInUse(identification), ByIndexItem("StavbaIdx", buildingIndex));
}

AnsiString ParcelsOfBuildingTextFc(TKXList* lvs, std::uint32_t buildingIndex) {
  // Covers the whole list: with "LV mode" 0 and two deeds, parcels of the second deed appear here
  // but not in ParcelsOfBuildingText.
  return ParcelNumbers(AllLvs(lvs), ByIndexItem("StavbaIdx", buildingIndex));
}
