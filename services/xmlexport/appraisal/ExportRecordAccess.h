#pragma once

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "platform/wp/RtfStorage.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

#include <cstdint>
#include <memory>

// How the record builders of the appraisal XML export reach the appraisal's objects and lists.

// The object's first valuation method; null when its "Methods" bundle is missing or empty.
inline TKXMethod* FirstMethodOfObject(TKXObject& object) {
  if (object.GetData().TestData("Methods") != dtBundle || object.MethodCount() == 0) return nullptr;
  return object.GetMethod(0);
}

// The records of a list in order; a missing list has none.
template <typename Visit>
void ForEachListRecord(TKXList* list, Visit&& visit) {
  if (!list) return;
  for (std::uint16_t i = 0; i < list->GetCount(); ++i)
    if (auto* record = dynamic_cast<TKXDataClassObject*>(list->GetItem(i))) visit(*record);
}

// Appends the record to the list, which then owns it.
inline void AppendExportRecord(TKXList* list, std::unique_ptr<TKXDataClassObject> record) {
  if (!list || !record) return;
  list->Insert(record.get());
  record.release();
}

// Appends a copy of every record of the source list to the target list.
inline void AppendRecordCopies(TKXList* source, TKXList* target) {
  ForEachListRecord(source, [&](TKXDataClassObject& record) {
    AppendExportRecord(target, std::make_unique<TKXDataClassObject>(record));
  });
}

// A new record of the class that the list holds.
inline std::unique_ptr<TKXDataClassObject> NewListRecord(TKXDataObject& owner, const char* list) {
  return std::make_unique<TKXDataClassObject>(owner.GetListClass(list));
}

// The rich text of the source copied into the target's item; an absent source empties it.
inline void CopyExportRichText(TKXDataObject& source, const char* from, TKXDataObject& target, const char* to) {
  TWPRtfStorage* text = source.GetRichText(from);
  if (TWPRtfStorage* copy = target.GetRichText(to)) copy->GetRtfText()->Assign(text ? text->GetRtfText() : nullptr);
}

// The cost method's equipment ("Vybaveni") as the export's equipment items.
void CopyCostEquipment(TKXDataObject& data, TKXDataObject& record);
// The depreciation, the value and the object's description of a cost record.
void CopyCostDepreciation(TKXMethod& method, TKXObject& object, TKXDataObject& record);
