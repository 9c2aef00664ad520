/*
 * Creates a record of a list's element class and hands it over to the list.
 */
#include "appraisal/document/common/ListRecords.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"

#include <memory>

TKXDataObject* AppendListRecord(TKXDataObject* owner, const char* list) {
  TKXDataClass* elementClass = owner->GetListClass(list);
  TKXList* records = owner->GetList(list);
  if (!elementClass || !records) return nullptr;
  auto record = std::make_unique<TKXDataClassObject>(elementClass);
  // The unique_ptr lets go only after Insert, so the record isn't leaked if Insert throws.
  records->Insert(record.get());
  return record.release();
}
