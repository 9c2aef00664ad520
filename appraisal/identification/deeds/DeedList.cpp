/*
 * Creates, copies and reorders the title deeds of an identification. A copied deed first gets
 * fresh numbers for itself and its items, and the old-to-new map built on the way then redirects
 * the references inside the copy and adds parcel links for it. New and copied deeds are handed to
 * the caller and not put into the list here.
 */
#include "appraisal/identification/deeds/DeedList.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/IdentificationLayout.h"
#include "appraisal/identification/deeds/TitleDeedNumbering.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/records/TitleDeedClasses.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

using titledeed::RecordsOf;

namespace {

// The lists whose items carry an "Index", in the order they are numbered.
constexpr const char* kNumberedLists[] = {"Vlastnici", "Stavby", "Jednotky", "Pozemky", "Prava stavby"};
// The sub-objects of an owner of additional co-ownership: they carry the owner's "Index".
constexpr const char* kOwnerShareObjects[] = {"Pozemek", "Stavba", "Jednotka", "Pravo stavby"};
// References from one item to another of the same identification.
constexpr const char* kItemReferences[] = {"StavbaIdx", "PravoStavbyIdx", "PozemekIdx"};

using IndexMap = std::map<std::uint32_t, std::uint32_t>;

// An index that was not copied maps to itself, so a reference to an item of another deed keeps
// pointing there.
std::uint32_t Mapped(const IndexMap& renumbered, std::uint32_t index) {
  const auto found = renumbered.find(index);
  return found == renumbered.end() ? index : found->second;
}

void NumberCopiedItems(TKXDataObject& identification, TKXDataObject& copy, IndexMap& renumbered) {
  for (const char* list : kNumberedLists) {
    for (TKXDataObject* item : RecordsOf(copy.GetList(list))) {
      const std::uint32_t old = item->GetDword("Index");
      if (std::string_view(list) == "Vlastnici")
        NumberCopiedOwner(identification, *item);
      else
        item->SetDword("Index", TakeNextLvItemIndex(identification));
      // One map serves all the lists, since a reference does not say which list its item is in.
      // Should an old index occur twice, emplace keeps the first pair.
      renumbered.emplace(old, item->GetDword("Index"));
    }
  }
}

// Runs only after all items are numbered: a building may refer to a building right, whose list is
// numbered last. The type test skips references that an item's class does not have.
void FollowCopiedReferences(TKXDataObject& copy, const IndexMap& renumbered, std::uint32_t sourceId,
                            std::uint32_t copyId) {
  for (const char* list : kNumberedLists)
    for (TKXDataObject* item : RecordsOf(copy.GetList(list))) {
      for (const char* reference : kItemReferences)
        if (item->TestData(reference) == dtDword) item->SetDword(reference, Mapped(renumbered, item->GetDword(reference)));
      // Only a reference to the source deed itself moves to the copy; one to another deed stays.
      if (item->TestData("IdxLV") == dtDword && item->GetDword("IdxLV") == sourceId) item->SetDword("IdxLV", copyId);
    }
}

// A parcel is linked to one building at most: only links of copied parcels get a pair, its
// building side following the copy when the building was copied too.
void CopyParcelLinks(TKXDataObject& identification, const IndexMap& renumbered, TKXDataObject& source) {
  TKXList* links = identification.GetList("Vazby");
  if (!links) return;
  std::vector<std::uint32_t> sourceParcels;
  for (TKXDataObject* parcel : RecordsOf(source.GetList("Pozemky"))) sourceParcels.push_back(parcel->GetDword("Index"));
  std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;
  for (TKXDataObject* link : RecordsOf(links)) {
    const std::uint32_t parcel = link->GetDword("IdxParcela");
    if (std::find(sourceParcels.begin(), sourceParcels.end(), parcel) == sourceParcels.end()) continue;
    pairs.emplace_back(Mapped(renumbered, parcel), Mapped(renumbered, link->GetDword("IdxStavba")));
  }
  // The new links are inserted after the old ones have been read, so none of them is taken for a
  // source link. If parcel 5 became 12 and its building 3 was not copied, the link 5-3 gains the
  // pair 12-3.
  for (const auto& [parcel, building] : pairs) {
    auto link = std::make_unique<TKXDataClassObject>(&DC_LV_VAZBA);
    link->SetDword("IdxParcela", parcel);
    link->SetDword("IdxStavba", building);
    links->Insert(link.release());
  }
}

}  // namespace

void NumberCopiedOwner(TKXDataObject& identification, TKXDataObject& owner) {
  const std::uint32_t fresh = TakeNextLvItemIndex(identification);
  owner.SetDword("Index", fresh);
  // The shares carry the owner's number, so they change together with it; an owner numbered 4
  // whose fresh index is 9 has 9 in each share present.
  for (const char* share : kOwnerShareObjects)
    if (owner.TestData(share) == dtDataObject)
      if (TKXDataObject* shared = owner.GetDataObject(share)) shared->SetDword("Index", fresh);
}

std::unique_ptr<TKXDataClassObject> NewListDeed(TKXDataObject& identification) {
  auto deed = std::make_unique<TKXDataClassObject>(&DC_LV);
  CopyLocationToLv(*deed, identification);
  deed->SetDword("Id", TakeNextLvId(identification));
  return deed;
}

std::unique_ptr<TKXDataClassObject> CopyListDeed(TKXDataObject& identification, TKXDataObject& source) {
  auto copy = std::make_unique<TKXDataClassObject>(&DC_LV);
  copy->Assign(&source);
  // Assign has brought over the source's "Id" as well, so a new one must replace it before the
  // references are redirected to the copy.
  copy->SetDword("Id", TakeNextLvId(identification));
  IndexMap renumbered;
  NumberCopiedItems(identification, *copy, renumbered);
  FollowCopiedReferences(*copy, renumbered, source.GetDword("Id"), copy->GetDword("Id"));
  // This writes into the identification's own "Vazby" at once, before the caller has placed the
  // copy in the list.
  CopyParcelLinks(identification, renumbered, source);
  return copy;
}

// At least one deed has to remain, so a single deed cannot be deleted.
bool CanDeleteListDeed(TKXDataObject& identification) {
  TKXList* deeds = identification.GetList("Listy vlastnictvi");
  return deeds && deeds->GetCount() >= 2;
}

bool SwapListDeeds(TKXDataObject& identification, int position, int other) {
  TKXList* deeds = identification.GetList("Listy vlastnictvi");
  const int count = deeds ? deeds->GetCount() : 0;
  // A missing list counts as empty, so every position is refused, two equal ones included.
  if (position < 0 || other < 0 || position >= count || other >= count) return false;
  if (position == other) return true;
  const int low = std::min(position, other);
  const int high = std::max(position, other);
  // The higher position is taken out first so that the lower one does not shift, and put back last
  // so that its place exists again. Swapping 1 and 3 in A B C D leaves A C, then gives A D C and
  // finally A D C B.
  TKXBasic* later = deeds->Extract(std::uint16_t(high));
  TKXBasic* earlier = deeds->Extract(std::uint16_t(low));
  deeds->Insert(later, std::uint16_t(low));
  deeds->Insert(earlier, std::uint16_t(high));
  return true;
}
