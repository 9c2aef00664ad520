/*
 * Gathers the parcel identifiers the map draws and writes the user's moves back into the deeds.
 * DeedParcelIds and WriteParcelMoves walk the same deeds and their "Pozemky", and both pass over a
 * parcel whose "Id" yields 0.
 */
#include "appraisal/identification/location/ParcelMapParcels.h"

#include "core/data/KXDataObject.h"
#include "core/text/KXString.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"

#include <algorithm>

namespace {

bool Holds(const std::vector<std::int64_t>& ids, std::int64_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::int64_t RecordParcelId(TKXDataObject& record) { return ParcelMapId(record.GetString("Id").c_str()); }

}  // namespace

TParcelMapParcels CollectParcelMapParcels(TKXDataObject& root) {
  ParcelMapIds ids = CollectParcelMapIds(root);
  return {std::move(ids.used), std::move(ids.other), std::move(ids.access)};
}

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
      // Parcels outside the moved list keep their "IsUsed" untouched. The new value comes from the
      // unit's list as it stands after the moves, so a parcel moved there and back ends with the
      // flag of its final place.
      if (id != 0 && Holds(moved, id)) parcel->SetBool("IsUsed", Holds(parcels.unit, id));
    }
}
