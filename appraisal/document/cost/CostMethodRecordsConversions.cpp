#include "appraisal/document/cost/CostMethodRecordsDefaults.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXStoredRecord.h"

namespace {

// The copy by name leaves out an item whose type has changed: a narrower unsigned value of the
// stored record is taken over as the same number. An empty narrow value stays that number
// rather than turning into the wide empty value.
void WidenDword(TKXDataClassObject& record, TKXDataObject* object, const char* item) {
  if (StoredRecordHasItem(record, item, dtDword)) object->SetQword(item, record.GetDword(item));
}

void WidenByte(TKXDataClassObject& record, TKXDataObject* object, const char* from, const char* to) {
  if (StoredRecordHasItem(record, from, dtByte)) object->SetDword(to, record.GetByte(from));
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
  const bool parkingPlace = StoredRecordHasItem(*record, "IsGStani", dtBool) && record->GetBool("IsGStani");
  object->SetByte("IsGaraz", parkingPlace ? 1 : 0);
  return true;
}

}  // namespace costmethod
