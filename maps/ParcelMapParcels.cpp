/*
 * Sorts the parcels of a valuation into those of the unit, the other parcels of the deeds and the
 * access parcels, and writes moves between the first two back to the deeds. Parcels are matched by
 * their numeric registry identifier, where 0 means there is none and the record is passed over.
 * Writing back changes only "IsUsed" on the deeds' own parcels.
 */
#include "maps/ParcelMapParcels.h"

#include "core/data/KXDataObject.h"
#include "core/text/KXString.h"
#include "identification/deeds/TitleDeedsInUse.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {

bool Holds(const std::vector<std::int64_t>& ids, std::int64_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::int64_t RecordParcelId(TKXDataObject& record) { return ParcelMapId(record.GetString("Id").c_str()); }

// The deed's own parcels are divided by "IsUsed". Parcels referred to by the used units then join
// the unit's list, unless they are already in it.
void CollectDeedParcels(TKXDataObject& deed, TParcelMapParcels& parcels) {
  for (TKXDataObject* parcel : titledeed::RecordsOf(deed.GetList("Pozemky"))) {
    const std::int64_t id = RecordParcelId(*parcel);
    if (id == 0) continue;
    (parcel->GetBool("IsUsed") ? parcels.unit : parcels.deeds).push_back(id);
  }
  for (TKXDataObject* unit : titledeed::RecordsOf(deed.GetList("Jednotky"))) {
    if (!unit->GetBool("IsUsed")) continue;
    for (TKXDataObject* reference : titledeed::RecordsOf(unit->GetList("Pozemky"))) {
      const std::int64_t id = RecordParcelId(*reference);
      if (id != 0 && !Holds(parcels.unit, id)) parcels.unit.push_back(id);
    }
  }
}

}  // namespace

std::int64_t ParcelMapId(const char* text) {
  if (!text) return 0;
  const char* end = text + std::strlen(text);
  std::int64_t id = 0;
  const auto [stop, error] = std::from_chars(text, end, id);
  // The whole text must be a number that fits: "123" gives 123, while "123a", " 123", an empty
  // text and an overflowing one all give 0.
  return error == std::errc() && stop == end ? id : 0;
}

TParcelMapParcels CollectParcelMapParcels(TKXDataObject& root) {
  TParcelMapParcels parcels;
  for (TKXDataObject* deed : titledeed::RecordsOf(root.GetList("Listy vlastnictvi.Listy vlastnictvi")))
    CollectDeedParcels(*deed, parcels);
  for (TKXDataObject* access : titledeed::RecordsOf(root.GetList("Nalez.Pristupove pozemky"))) {
    const std::int64_t id = RecordParcelId(*access);
    // An access parcel counts only once it has been validated.
    if (id != 0 && access->GetBool("IsValidated")) parcels.access.push_back(id);
  }
  return parcels;
}

// Lists the parcels whether used or not, in deed order; one that stands on two deeds appears
// twice.
std::vector<std::int64_t> DeedParcelIds(TKXDataObject& root) {
  std::vector<std::int64_t> ids;
  for (TKXDataObject* deed : titledeed::RecordsOf(root.GetList("Listy vlastnictvi.Listy vlastnictvi")))
    for (TKXDataObject* parcel : titledeed::RecordsOf(deed->GetList("Pozemky")))
      if (const std::int64_t id = RecordParcelId(*parcel); id != 0) ids.push_back(id);
  return ids;
}

void WriteParcelMoves(TKXDataObject& root, const TParcelMapParcels& parcels, const std::vector<std::int64_t>& moved) {
  for (TKXDataObject* deed : titledeed::RecordsOf(root.GetList("Listy vlastnictvi.Listy vlastnictvi")))
    for (TKXDataObject* parcel : titledeed::RecordsOf(deed->GetList("Pozemky"))) {
      const std::int64_t id = RecordParcelId(*parcel);
      // Only moved parcels are touched, and their new state is whether the unit's list holds them.
      // With 5 and 7 moved and only 5 in the unit, 5 becomes used, 7 unused, and a parcel 9 keeps
      // its flag.
      if (id != 0 && Holds(moved, id)) parcel->SetBool("IsUsed", Holds(parcels.unit, id));
    }
}
