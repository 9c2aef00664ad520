/*
 * Keeps the links between parcels and buildings of an identification and looks them up in both
 * directions. Links are stored by index alone, so a lookup also checks that the partner is listed
 * on a title deed in use and passes over links whose partner is not. Linking first removes the
 * parcel's link to another building, then appends the new one.
 */
#include "appraisal/identification/deeds/ParcelBuildingLinks.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/records/TitleDeedClasses.h"

#include <memory>

using titledeed::RecordAt;

namespace {

void RemoveLinksWhere(TKXDataObject& identification, const char* item, std::uint32_t index) {
  TKXList* links = identification.GetList("Vazby");
  if (!links) return;
  std::uint16_t i = 0;
  while (i < links->GetCount()) {
    TKXDataObject* link = RecordAt(links, i);
    // After a removal the next link moves into the same position, so the position advances only
    // when nothing was removed, and the count is read again each time.
    if (link && link->GetDword(item) == index)
      links->Remove(links->GetItem(i));
    else
      ++i;
  }
}

bool StandsOnDeedInUse(TKXDataObject& identification, const char* list, std::uint32_t index) {
  for (TKXDataObject* deed : titledeed::CurrentDeedsInUse(identification))
    for (TKXDataObject* item : titledeed::RecordsOf(deed->GetList(list)))
      if (item->GetDword("Index") == index) return true;
  return false;
}

// Follows the links whose own item is the index to the first partner that stands in the
// partner list of a title deed in use.
std::uint32_t LinkedPartner(TKXDataObject& identification, const char* ownItem, std::uint32_t index,
                            const char* partnerItem, const char* partnerList) {
  for (TKXDataObject* link : titledeed::RecordsOf(identification.GetList("Vazby"))) {
    // If a parcel's first link names building 3, which is on no deed in use, the search goes on to
    // the next link instead of giving up.
    if (link->GetDword(ownItem) != index) continue;
    const std::uint32_t candidate = link->GetDword(partnerItem);
    if (StandsOnDeedInUse(identification, partnerList, candidate)) return candidate;
  }
  return kEmptyDword;
}

}  // namespace

void LinkParcelToBuilding(TKXDataObject& identification, std::uint32_t building, std::uint32_t parcel) {
  TKXList* links = identification.GetList("Vazby");
  if (!links) return;
  std::uint16_t i = 0;
  while (i < links->GetCount()) {
    TKXDataObject* link = RecordAt(links, i);
    if (!link || link->GetDword("IdxParcela") != parcel) {
      ++i;
      continue;
    }
    // The walk ends at a link that already fits, relying on the rule that a parcel has at most
    // one.
    if (link->GetDword("IdxStavba") == building) return;
    links->Remove(links->GetItem(i));
  }
  auto link = std::make_unique<TKXDataClassObject>(&DC_LV_VAZBA);
  link->SetDword("IdxStavba", building);
  link->SetDword("IdxParcela", parcel);
  // The pointer is released only after Insert has returned, so the new link is still freed if
  // Insert throws.
  links->Insert(link.get());
  link.release();
}

bool UnlinkBuilding(TKXDataObject& identification, std::uint32_t building) {
  RemoveLinksWhere(identification, "IdxStavba", building);
  return true;
}

bool UnlinkParcel(TKXDataObject& identification, std::uint32_t parcel) {
  RemoveLinksWhere(identification, "IdxParcela", parcel);
  return true;
}

std::uint32_t BuildingOnParcel(TKXDataObject& identification, std::uint32_t parcel) {
  return LinkedPartner(identification, "IdxParcela", parcel, "IdxStavba", "Stavby");
}

std::uint32_t ParcelUnderBuilding(TKXDataObject& identification, std::uint32_t building) {
  return LinkedPartner(identification, "IdxStavba", building, "IdxParcela", "Pozemky");
}
