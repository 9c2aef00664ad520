/*
 * Copies one record into another, item by item, and tells whether a record is one that such a copy
 * would carry over whole. Assign passes a record source to AssignFrom, which walks this record's
 * rows, pairs them with source rows by name and type, and lets AssignRow settle the flag byte
 * before it picks the copy for the type. Lists and sub-records lead back into Assign, one nesting
 * level deeper each time. The IsAssignedWhole methods mirror these copy paths, so a change to one
 * side needs the matching change on the other.
 */
#include "core/data/KXDataClassObject.h"

#include "core/data/KXDataNesting.h"
#include "core/data/KXDataSlots.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "platform/wp/RtfStorage.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Both arguments are addresses of slots that hold object pointers. The object behind the target
// slot is assigned in place and nothing is created, so a null pointer on either side leaves the
// target as it was.
template <class T>
void CopyObject(void* target, const void* source) {
  T* to = *static_cast<T* const*>(target);
  const T* from = *static_cast<const T* const*>(source);
  if (to && from) *to = *from;
}

// Copies the text inside the storage and keeps the target's own TWPRtfStorage, so pointers to it
// stay valid.
void CopyRichText(void* target, const void* source) {
  TWPRtfStorage* to = *static_cast<TWPRtfStorage* const*>(target);
  const TWPRtfStorage* from = *static_cast<const TWPRtfStorage* const*>(source);
  if (to && from) to->GetRtfText()->Assign(from->GetRtfText());
}

// Copies a value that is not a container: numbers by their bytes, objects by assignment.
void CopyValue(std::uint8_t type, void* target, const void* source) {
  if (kxdata::IsPlainType(type)) {
    std::memcpy(target, source, kxdata::ValueWidth(type));
    return;
  }
  switch (type) {
    case dtString:
    case dtBookCode:
      return CopyObject<TKXString>(target, source);
    case dtExpression:
      return CopyObject<TKXExpression>(target, source);
    case dtFile:
      return CopyObject<TKXFile>(target, source);
    case dtRichString:
    case dtRichText:
    case dtTemplate:
      return CopyRichText(target, source);
    // A single Pointer or DataLink item ends here with its target slot untouched; addresses are
    // copied only as array elements, in AssignArray.
    default:
      return;
  }
}

// The flag byte taken from another record: bit 2 says whether this record owns what its own
// item holds, so it stays this record's.
std::uint8_t MergedFlag(std::uint8_t incoming, std::uint8_t own) {
  return std::uint8_t((incoming & ~kItemFlagNotOwned) | (own & kItemFlagNotOwned));
}

// Removes the elements beyond count, from the last one down; referenced ones stay alive.
void Shorten(TKXList* list, std::uint16_t count) {
  while (list->GetCount() > count) {
    const std::uint16_t last = std::uint16_t(list->GetCount() - 1);
    // The reference mark is looked up by index, so it has to be read before Extract takes the
    // element out.
    const bool referenced = list->IsReference(last);
    TKXBasic* element = list->Extract(last);
    if (!referenced) delete element;
  }
}

// Ownership is given up only after Insert has returned; if Insert raises, the element is still
// deleted here.
void Append(TKXList* list, std::unique_ptr<TKXBasic> element) {
  list->Insert(element.get());
  element.release();
}

}  // namespace

void TKXDataClassObject::Assign(TKXDataObject* source) {
  // A null source resets the record instead of leaving it alone. AssignList relies on this for a
  // source element that is not a TKXDataClassObject.
  if (!source) {
    PurgeData();
    if (dataClass_) Establish(true);
    return;
  }
  // A source of another kind, such as the shared empty record, fails the cast and changes nothing,
  // and neither does assigning a record to itself.
  const auto* record = dynamic_cast<const TKXDataClassObject*>(source);
  if (record && record != this) AssignFrom(*record);
}

void TKXDataClassObject::AssignFrom(const TKXDataClassObject& source) {
  if (IsEmpty() || source.IsEmpty()) return;
  // Held until the whole record is copied, so that nested Assign calls add up. At the depth limit
  // it raises before anything of this level is touched, while outer levels may already be partly
  // copied.
  const DataNesting nesting;
  const bool sameClass = source.dataClass_ == dataClass_;
  for (std::uint32_t i = 0; i < dataClass_->GetCount(); ++i) {
    const DataItem& row = *dataClass_->GetItem(i);
    const DataItem* sourceRow = sameClass ? &row : source.dataClass_->GetItem(row.name);
    // Types must be equal, with no conversion: a Word item is not filled from a Dword item of the
    // same name, and keeps its value and flag.
    if (sourceRow && sourceRow->type == row.type && kxdata::IsKnownType(row.type)) AssignRow(row, source, *sourceRow);
  }
}

void TKXDataClassObject::AssignRow(const DataItem& row, const TKXDataClassObject& source, const DataItem& sourceRow) {
  const std::uint8_t flag = *source.ItemFlag(sourceRow);
  *ItemFlag(row) = MergedFlag(flag, *ItemFlag(row));
  // An unmarked source item hands over its flag but no value, so the target keeps the old value,
  // now without the assigned mark.
  if ((flag & kItemFlagAssigned) == 0) return;
  switch (row.type) {
    case dtArray:
      return AssignArray(row, source, sourceRow);
    case dtList:
      return AssignList(row, Slot<TKXList*>(row), source.Slot<TKXList*>(sourceRow));
    case dtBundle:
      // AssignBundle reads its target without a null test, so the test is made here; AssignList
      // makes its own.
      if (TKXList* list = Slot<TKXList*>(row)) AssignBundle(list, source.Slot<TKXList*>(sourceRow));
      return;
    case dtDataObject:
      return AssignSubObject(row, source, sourceRow);
    case dtBasic: {
      const TKXBasic* held = source.Slot<TKXBasic*>(sourceRow);
      // An empty source slot passes null on, so here emptiness is handed over too, unlike in
      // AssignSubObject.
      PutCreated(row, held ? held->Duplicate() : nullptr);
      return;
    }
    default:
      CopyValue(row.type, ItemValue(row), source.ItemValue(sourceRow));
  }
}

void TKXDataClassObject::AssignArray(const DataItem& row, const TKXDataClassObject& source,
                                     const DataItem& sourceRow) {
  const std::uint8_t type = ElementType(row);
  if (type != ElementType(sourceRow)) return;
  // With 5 elements here and 3 in the source, elements 0 to 2 are copied and elements 3 and 4 keep
  // their values.
  const std::uint32_t count = std::min(row.count, sourceRow.count);
  for (std::uint32_t i = 0; i < count; ++i) {
    // The flag byte stands directly before a plain value, so one copy of 1 + width bytes takes
    // both: 5 bytes for a four-byte Dword.
    if (kxdata::IsPlainType(type))
      std::memcpy(ElementFlag(row, i), source.ElementFlag(sourceRow, i), 1 + kxdata::ValueWidth(type));
    else if (type == dtPointer)
      *static_cast<void**>(ElementValue(row, i)) = *static_cast<void* const*>(source.ElementValue(sourceRow, i));
    else
      CopyValue(type, ElementValue(row, i), source.ElementValue(sourceRow, i));
  }
}

// Common elements are copied onto each other, surplus ones removed, further ones added as new
// records of the row's sub-class (of the source element's class when the row names none, as in
// a record read without its class).
void TKXDataClassObject::AssignList(const DataItem& row, TKXList* target, const TKXList* source) {
  if (!target || target == source) return;
  // A null source list counts as an empty one and so empties the target.
  const std::uint16_t count = source ? source->GetCount() : 0;
  const std::uint16_t common = std::min(target->GetCount(), count);
  for (std::uint16_t i = 0; i < common; ++i) {
    auto* to = dynamic_cast<TKXDataObject*>(target->GetItem(i));
    if (to) to->Assign(dynamic_cast<TKXDataObject*>(source->GetItem(i)));
  }
  // With 5 elements here and 3 in the source, three are copied and two removed; with 2 here and 4
  // there, two are copied, none removed and two added below.
  Shorten(target, count);
  for (std::uint16_t i = common; i < count; ++i) {
    auto* from = dynamic_cast<TKXDataClassObject*>(source->GetItem(i));
    TKXDataClass* elementClass = row.sub.Class() ? row.sub.Class() : from ? from->dataClass_ : nullptr;
    auto element = std::make_unique<TKXDataClassObject>(elementClass);
    // The element is filled before it joins the list, so an exception from a deeper level leaves
    // no half-copied element behind.
    element->Assign(from);
    Append(target, std::move(element));
  }
}

// An element whose class cannot be instantiated by name is left out.
void TKXDataClassObject::AssignBundle(TKXList* target, const TKXList* source) {
  if (target == source) return;
  const std::uint16_t count = source ? source->GetCount() : 0;
  const std::uint16_t common = std::min(target->GetCount(), count);
  for (std::uint16_t i = 0; i < common; ++i)
    if (TKXBasic* to = target->GetItem(i)) to->BasicAssign(source->GetItem(i));
  Shorten(target, count);
  for (std::uint16_t i = common; i < count; ++i) {
    TKXBasic* from = source->GetItem(i);
    std::unique_ptr<TKXBasic> element(TKXClass(from).CreateInstance());
    // Later elements move up after a skipped one, so the target can end up shorter than the source
    // and indexes need not match.
    if (!element) continue;
    element->BasicAssign(from);
    Append(target, std::move(element));
  }
}

void TKXDataClassObject::AssignSubObject(const DataItem& row, const TKXDataClassObject& source,
                                         const DataItem& sourceRow) {
  TKXDataObject* from = source.Slot<TKXDataObject*>(sourceRow);
  // An empty source slot leaves the target's sub-record and its contents in place, although the
  // flag has already been taken over.
  if (!from) return;
  TKXDataObject* to = Slot<TKXDataObject*>(row);
  if (!to) {
    const auto* fromRecord = dynamic_cast<const TKXDataClassObject*>(from);
    TKXDataClass* subClass = row.sub.Class() ? row.sub.Class() : fromRecord ? fromRecord->dataClass_ : nullptr;
    auto* made = new TKXDataClassObject(subClass);
    PutCreated(row, made);
    to = made;
  }
  to->Assign(from);
}

// Most rows hold plain numbers, whose flag alone answers; a method's record and the elements
// of its lists are asked row by row whenever an appraisal is opened.
bool TKXDataClassObject::IsAssignedWhole() const {
  if (IsEmpty() || generic_) return false;
  for (const DataItem* row : dataClass_->rows_) {
    if (kxdata::IsPlainType(row->type)) {
      // Both bits are tested at once: the masked flag must show the assigned mark set and the
      // not-owned bit clear, so an item with both set fails.
      if ((*ItemFlag(*row) & (kItemFlagAssigned | kItemFlagNotOwned)) != kItemFlagAssigned) return false;
    } else if (!IsItemAssignedWhole(*row)) {
      return false;
    }
  }
  return true;
}

// Assign copies a value only under the mark, and keeps the target's own ownership bit.
bool TKXDataClassObject::IsItemAssignedWhole(const DataItem& row) const {
  if (!kxdata::IsKnownType(row.type)) return false;
  const std::uint8_t flag = *ItemFlag(row);
  if ((flag & kItemFlagAssigned) == 0 || (flag & kItemFlagNotOwned) != 0) return false;
  if (kxdata::IsPlainType(row.type)) return true;
  switch (row.type) {
    case dtString:
    case dtBookCode:
    case dtExpression:
    case dtFile:
    case dtRichString:
    case dtRichText:
    case dtTemplate:
      // CopyObject and CopyRichText skip a null source, so an empty slot would not be carried
      // over.
      return Slot<void*>(row) != nullptr;
    case dtArray:
      return IsArrayAssignedWhole(row);
    case dtList:
      return IsListAssignedWhole(row);
    case dtBundle:
      // AssignBundle may leave elements out, so only an empty bundle is sure to arrive whole.
      return Slot<TKXList*>(row) && Slot<TKXList*>(row)->GetCount() == 0;
    case dtDataObject:
      return IsSubObjectAssignedWhole(row);
    case dtPointer:
    case dtDataLink:
    case dtBasic:
      // Addresses are not copied and a Basic object is only duplicated, so only an empty slot
      // counts.
      return Slot<void*>(row) == nullptr;
    default:
      return false;
  }
}

// Of an array of objects or addresses Assign copies the values, and only the first element's
// flag (the item's): the others must still be as the defaults have them.
bool TKXDataClassObject::IsArrayAssignedWhole(const DataItem& row) const {
  const std::uint8_t type = ElementType(row);
  if (kxdata::IsPlainType(type)) return true;
  const bool objects = type == dtString || type == dtBookCode || type == dtExpression || type == dtFile ||
                       type == dtRichString || type == dtRichText || type == dtTemplate;
  // Other element types have no branch in AssignArray or CopyValue that would copy them.
  if (!objects && type != dtPointer) return false;
  for (std::uint32_t i = 0; i < row.count; ++i) {
    if (i > 0 && *ElementFlag(row, i) != kItemFlagInitial) return false;
    if (objects && !*static_cast<void* const*>(ElementValue(row, i))) return false;
  }
  return true;
}

bool TKXDataClassObject::IsListAssignedWhole(const DataItem& row) const {
  const TKXList* list = Slot<TKXList*>(row);
  if (!list || !row.sub.Class()) return false;
  for (std::uint16_t i = 0; i < list->GetCount(); ++i) {
    const auto* element = dynamic_cast<const TKXDataClassObject*>(list->GetItem(i));
    // AssignList builds new records of the row's class, so a referenced element, or one of another
    // class, would not come out the same.
    if (list->IsReference(i) || !element || element->dataClass_ != row.sub.Class() || !element->IsAssignedWhole())
      return false;
  }
  return true;
}

bool TKXDataClassObject::IsSubObjectAssignedWhole(const DataItem& row) const {
  const auto* held = dynamic_cast<const TKXDataClassObject*>(Slot<TKXDataObject*>(row));
  return held && row.sub.Class() && held->dataClass_ == row.sub.Class() && held->IsAssignedWhole();
}
