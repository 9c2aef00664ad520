#include "appraisal/document/records/CommonRecordsDefaults.h"

#include "core/data/KXDataClassObject.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// The 32-bit share of the stored record, widened without sign (an empty 32-bit share stays
// 4294967295). A stored record that lacks the item leaves the new record's whole share.
void WidenShareInto(TKXDataClassObject& stored, TKXDataObject* object, const char* narrow, const char* wide) {
  const DataItem* row = stored.GetDataClass()->GetItem(narrow);
  if (row && row->type == dtDword) object->SetQword(wide, stored.GetDword(narrow));
}

}  // namespace

namespace commonrecords {

void InitPerson(TKXDataObject* object) {
  object->SetByte("Forma VP", 1);
  object->SetByte("Vlastnictvi", 0);
  object->SetQword("PodilEx 1", 1);
  object->SetQword("PodilEx 2", 1);
  object->SetDword("Podil 1", 1);
  object->SetDword("Podil 2", 1);
  object->SetString("Stat", "ČR"_cp);
}

bool ConvertPerson(TKXDataObject* stored, TKXDataObject* object) {
  object->Assign(stored);
  auto* record = dynamic_cast<TKXDataClassObject*>(stored);
  if (!record || !record->GetDataClass() || record->GetVersion() != 0) return true;
  WidenShareInto(*record, object, "Podil 1", "PodilEx 1");
  WidenShareInto(*record, object, "Podil 2", "PodilEx 2");
  return true;
}

void InitConstruction(TKXDataObject* object) {
  object->SetDouble("Opotřebení"_cp, 0.0);
  object->SetDouble("Rozestavěnost"_cp, 100.0);
  object->SetDouble("UP", 100.0);
  object->SetInt8("Image idx", -1);
  object->SetByte("Index", 0);
  object->SetByte("Podil100", 100);
}

}  // namespace commonrecords
