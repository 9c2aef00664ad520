/*
 * Turns lists of deeds into plain vectors of records and decides by "LV mode" how many of them
 * count. CurrentDeedsInUse picks the list, DeedsInUse cuts it, and RecordsOf collects the records
 * through RecordAt. The vectors point at the list's own records, so changes reach the originals.
 */
#include "appraisal/identification/deeds/TitleDeedsInUse.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"

namespace titledeed {

// The list must not be null here; RecordsOf tests that before calling.
TKXDataObject* RecordAt(const TKXList* list, std::uint16_t position) {
  TKXBasic* element = list->GetItem(position);
  return element ? static_cast<TKXDataObject*>(element->GetInternalData()) : nullptr;
}

std::vector<TKXDataObject*> RecordsOf(TKXList* list) {
  std::vector<TKXDataObject*> records;
  if (!list) return records;
  records.reserve(list->GetCount());
  for (std::uint16_t i = 0; i < list->GetCount(); ++i)
    if (TKXDataObject* record = RecordAt(list, i)) records.push_back(record);
  return records;
}

bool IsInFunctionalUnit(TKXDataObject& item) {
  // Removal wins over both other flags.
  return !item.GetBool("FCDelItem") && (item.GetBool("FCAddItem") || item.GetBool("IsUsed"));
}

bool OnlyFirstDeedCounts(TKXDataObject& identification) { return identification.GetByte("LV mode") == 0; }

std::vector<TKXDataObject*> DeedsInUse(TKXDataObject& identification, TKXList* deeds) {
  std::vector<TKXDataObject*> records = RecordsOf(deeds);
  // The size test keeps resize from growing an empty vector to one null record.
  if (OnlyFirstDeedCounts(identification) && records.size() > 1) records.resize(1);
  return records;
}

bool HasDeedNumber(TKXDataObject& deed) { return !deed.GetString("Nazev").IsEmpty(); }

std::vector<TKXDataObject*> CurrentDeedsInUse(TKXDataObject& identification) {
  return DeedsInUse(identification, identification.GetList("Listy vlastnictvi"));
}

}  // namespace titledeed
