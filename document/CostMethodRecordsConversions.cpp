#include "document/CostMethodRecordsDefaults.h"

#include "core/KXDataClassObject.h"

namespace {

// The stored record as read under its old item table; null when the reader handed over
// anything else.
TKXDataClassObject* StoredRecord(TKXDataObject* stored) {
  auto* record = dynamic_cast<TKXDataClassObject*>(stored);
  return record && record->GetDataClass() ? record : nullptr;
}

// Whether the stored record has the item with exactly this type: the getters do not check.
bool HasItem(const TKXDataClassObject& record, const char* item, std::uint8_t type) {
  const DataItem* row = record.GetDataClass()->GetItem(item);
  return row && row->type == type;
}

// The copy by name leaves out an item whose type has changed: a narrower unsigned value of the
// stored record is taken over as the same number. An empty narrow value stays that number
// rather than turning into the wide empty value.
void WidenDword(TKXDataClassObject& record, TKXDataObject* object, const char* item) {
  if (HasItem(record, item, dtDword)) object->SetQword(item, record.GetDword(item));
}

void WidenByte(TKXDataClassObject& record, TKXDataObject* object, const char* from, const char* to) {
  if (HasItem(record, from, dtByte)) object->SetDword(to, record.GetByte(from));
}

}  // namespace

namespace costmethod {

bool ConvertOwnershipShare(TKXDataObject* stored, TKXDataObject* object) {
  object->Assign(stored);
  if (TKXDataClassObject* record = StoredRecord(stored))
    for (const char* item : {"Podil 1", "Podil 2"}) WidenDword(*record, object, item);
  return true;
}

bool ConvertAreaUnit(TKXDataObject* stored, TKXDataObject* object) {
  object->Assign(stored);
  TKXDataClassObject* record = StoredRecord(stored);
  if (!record) return true;
  if (record->GetDataClass()->GetItem("Typ_vymery_ex"))
    WidenByte(*record, object, "Typ_vymery_ex", "Typ_vymery_ex");
  else if (record->GetVersion() == 0)
    WidenByte(*record, object, "Typ_vymery", "Typ_vymery_ex");
  return true;
}

bool ConvertCostVariant(TKXDataObject* stored, TKXDataObject* object) {
  object->Assign(stored);
  TKXDataClassObject* record = StoredRecord(stored);
  if (!record || record->GetVersion() != 0) return true;
  const bool parkingPlace = HasItem(*record, "IsGStani", dtBool) && record->GetBool("IsGStani");
  object->SetByte("IsGaraz", parkingPlace ? 1 : 0);
  return true;
}

}  // namespace costmethod
