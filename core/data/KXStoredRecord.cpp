/*
 * Narrows a stored object to a record that has a class, so the item check can use that class
 * without a null test.
 */
#include "core/data/KXStoredRecord.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"

TKXDataClassObject* StoredRecord(TKXDataObject* stored) {
  auto* record = dynamic_cast<TKXDataClassObject*>(stored);
  return record && record->GetDataClass() ? record : nullptr;
}

bool StoredRecordHasItem(const TKXDataClassObject& record, const char* item, std::uint8_t type) {
  const DataItem* row = record.GetDataClass()->GetItem(item);
  return row && row->type == type;
}
