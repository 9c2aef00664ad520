#include "appraisal/document/records/ObjectPartDefaults.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXItemKey.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// A share that the stored record holds as a 32-bit number becomes the 64-bit number of the same
// value; an empty 32-bit share stays 4294967295 rather than turning into the empty 64-bit value.
void WidenShare(TKXDataClassObject& stored, TKXDataObject* object, const char* item) {
  const DataItem* row = stored.GetDataClass() ? stored.GetDataClass()->GetItem(item) : nullptr;
  if (row && row->type == dtDword) object->SetQword(item, stored.GetDword(item));
}

}  // namespace

namespace objectpart {

// Every object starts outside any part: "Part index" has all bits set. An appraisal being read
// starts each of its objects so, which finds the items by their keys rather than by their names.
void InitObject(TKXDataObject* object) {
  ItemKey<"Part index">().SetDword(*object, 0xFFFFFFFF);
  ItemKey<"Method index">().SetWord(*object, 65535);
  ItemKey<"Variant index">().SetWord(*object, 65535);
  ItemKey<"Is used">().SetBool(*object, true);
  ItemKey<"Is active">().SetBool(*object, true);
  ItemKey<"Ext Data">().SetDword(*object, 0);
}

// A new part lies in Prague, is held whole and has its address and yield records.
void InitPart(TKXDataObject* object) {
  object->SetDword("Id", 1);
  object->SetDouble("Korekce KP", 0.0);
  object->SetDouble("Koeficient K5", 1.0);
  object->SetByte("Index K5", 0);
  object->SetByte("Region", 11);
  object->SetByte("Okres", 0);
  object->SetByte("Prirazka ZP", 0);
  object->SetDword("Obec", 554782);
  object->SetDword("Kód obce"_cp, 110050);
  object->SetBool("Is VPodil", false);
  object->SetQword("Podil 1", 1);
  object->SetQword("Podil 2", 1);
  object->SetBool("Is prirazka ZP", true);
  object->SetBool("Is auto STP", true);
  object->SetString("Stat", "ČR"_cp);
  object->CreateDataObject("Nemovitost", TKXDataObject::kNoIndex);
  object->CreateDataObject("Vynos", TKXDataObject::kNoIndex);
}

void InitObjTmp(TKXDataObject* object) {
  object->SetBool("Tisk popis", true);
  object->SetByte("idx", 1);
  object->SetByte("index", 1);
}

bool ConvertPart(TKXDataObject* stored, TKXDataObject* object) {
  object->Assign(stored);
  auto* record = dynamic_cast<TKXDataClassObject*>(stored);
  if (record && record->GetVersion() == 0)
    for (const char* item : {"Podil 1", "Podil 2"}) WidenShare(*record, object, item);
  return true;
}

}  // namespace objectpart
