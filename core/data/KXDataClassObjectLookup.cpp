#include "core/data/KXDataClassObject.h"

#include "core/data/KXDataSlots.h"
#include "core/data/KXList.h"
#include "core/data/KXRecentRows.h"
#include "core/data/KXRefArray.h"
#include "core/data/KXUnresolvedPaths.h"

namespace {

// The shared holders through which a path that ends at a list element answers a request for
// a slot: the element's record for DataObject and DataLink, the element itself for Basic.
TKXDataObject* elementData = nullptr;
TKXBasic* elementObject = nullptr;

TKXDataObject* InternalData(TKXBasic* element) {
  return element ? static_cast<TKXDataObject*>(element->GetInternalData()) : nullptr;
}

// The element that the path's index component names, or null.
TKXBasic* ElementAt(const TKXList* list, const TRefArray& ref) {
  if (!list || ref.GetCount() < 2 || ref.IsName(1)) return nullptr;
  const std::uint16_t i = ref.Index(1);
  return i < list->GetCount() ? list->GetItem(i) : nullptr;
}

// The answer for an item whose value the path reaches. ListClass is asked of List items only.
void* Answer(std::uint8_t& requested, std::uint8_t type, void* value) {
  if (requested == dtListClass) return nullptr;
  if (requested == 0) requested = type;
  return value;
}

// What the walk answers where the path names nothing the record's class holds, or is of a
// shape its item cannot take: the fallback, after the installed hook has heard of it.
void* Unresolved(const TKXDataClass* dataClass, const char* path, std::uint8_t requested) {
  ReportUnresolvedPath(dataClass, path, requested);
  return nullptr;
}

// The requests that a path ending at a List or Bundle element answers.
bool AsksForElement(std::uint8_t requested) {
  return requested == 0 || requested == dtBasic || requested == dtDataObject || requested == dtDataLink;
}

bool IsList(std::uint8_t type) { return type == dtList || type == dtReserved20 || type == dtBundle; }

bool IsContainer(std::uint8_t type) { return IsList(type) || type == dtDataObject || type == dtDataLink; }

// A path through a List or Bundle element. A path that ends at the element answers: the
// element itself when asked for its type, a slot holding it for Basic, a slot holding its
// record for DataObject and DataLink. A Bundle answers so also for longer paths when asked
// for its type or for Basic.
void* ElementData(TKXList* list, const TRefArray& ref, std::uint8_t& requested, bool bundle) {
  TKXBasic* element = ElementAt(list, ref);
  if (!element) return nullptr;
  const bool atElement = ref.GetCount() == 2;
  if (atElement || (bundle && (requested == 0 || requested == dtBasic))) {
    if (requested == 0) {
      requested = dtBasic;
      return element;
    }
    if (requested == dtBasic) {
      elementObject = element;
      return &elementObject;
    }
    TKXDataObject* data = InternalData(element);
    if (!data || (requested != dtDataObject && requested != dtDataLink)) return nullptr;
    elementData = data;
    return &elementData;
  }
  TKXDataObject* data = InternalData(element);
  return data ? data->GetData(ref.Rest(2), requested, TKXDataObject::kNoIndex) : nullptr;
}

// The answer for a path of one component, which names the whole item.
void* WholeItemData(const DataItem& row, void* value, std::uint8_t& requested) {
  const std::uint8_t type = row.type;
  if (kxdata::IsLeafType(type) || type == dtDataObject || type == dtDataLink || type == dtBasic)
    return Answer(requested, type, value);
  if (!IsList(type)) return nullptr;
  if (requested == dtListClass && type != dtBundle) return row.sub.Class();
  return Answer(requested, type, value);
}

}  // namespace

// A path of one component, by far the commonest, is answered without taking it apart. A list
// index beyond the list's count and an empty sub-record slot are states of the data; every
// other null answer is a path the class cannot resolve.
void* TKXDataClassObject::GetData(const char* path, std::uint8_t& requested, std::uint16_t index) {
  if (IsEmpty()) return nullptr;
  if (!path || *path == '%' || *path == '#') return Unresolved(dataClass_, path, requested);
  std::size_t length = 0;
  const DataItem* row = kxrecentrows::LeadingRowFoundBefore(dataClass_, path, length);
  if (!row) row = dataClass_->GetLeadingItem(path, length);
  if (!row) return Unresolved(dataClass_, path, requested);
  if (path[length] == '\0') {
    void* data = WholeItemData(*row, ItemValue(*row), requested);
    // A List declared without element class answers its class with null, as it should.
    const bool answered = data || (requested == dtListClass && row->type != dtBundle && IsList(row->type));
    return answered ? data : Unresolved(dataClass_, path, requested);
  }
  const TRefArray ref(path, index);
  if (ref.GetCount() == 0) return Unresolved(dataClass_, path, requested);
  const std::uint8_t type = row->type;
  if (kxdata::IsLeafType(type)) return Answer(requested, type, ItemValue(*row));
  switch (type) {
    case dtArray:
      if (ref.IsName(1) || ref.Index(1) >= row->count) return Unresolved(dataClass_, path, requested);
      return Answer(requested, ElementType(*row), ElementValue(*row, ref.Index(1)));
    case dtList:
    case dtReserved20:
    case dtBundle:
      if (ref.IsName(1) || (ref.GetCount() == 2 && !AsksForElement(requested)))
        return Unresolved(dataClass_, path, requested);
      return ElementData(Slot<TKXList*>(*row), ref, requested, type == dtBundle);
    case dtDataObject:
    case dtDataLink: {
      TKXDataObject* sub = Slot<TKXDataObject*>(*row);
      return sub ? sub->GetData(ref.Rest(1), requested, index) : nullptr;
    }
    case dtBasic:
      return Answer(requested, type, ItemValue(*row));
    default:
      return Unresolved(dataClass_, path, requested);
  }
}

std::uint8_t* TKXDataClassObject::GetFlagData(const char* path, std::uint8_t& requested, std::uint16_t index) {
  if (IsEmpty() || requested == dtListClass) return nullptr;
  const TRefArray ref(path, index);
  const DataItem* row = ref.GetCount() != 0 && ref.IsName(0) ? dataClass_->GetItem(ref.Name(0)) : nullptr;
  const bool single = ref.GetCount() == 1;
  if (!row || (row->type == dtArray && (single || ref.IsName(1) || ref.Index(1) >= row->count))) {
    ReportUnresolvedPath(dataClass_, path, requested);
    return nullptr;
  }
  const std::uint8_t type = row->type;
  if (type == dtArray) {
    if (requested == 0) requested = ElementType(*row);
    return ElementFlag(*row, ref.Index(1));
  }
  if (kxdata::IsLeafType(type) || type == dtBasic || (single && IsContainer(type))) {
    if (requested == 0) requested = type;
    return ItemFlag(*row);
  }
  if (IsList(type)) {
    TKXDataObject* data = InternalData(ElementAt(Slot<TKXList*>(*row), ref));
    return data && ref.GetCount() > 2 ? data->GetFlagData(ref.Rest(2), requested, kNoIndex) : nullptr;
  }
  if (type == dtDataObject || type == dtDataLink) {
    TKXDataObject* sub = Slot<TKXDataObject*>(*row);
    return sub ? sub->GetFlagData(ref.Rest(1), requested, index) : nullptr;
  }
  return nullptr;
}

std::uint16_t TKXDataClassObject::GetRichTextDefaultEC(const char* path, std::uint16_t index) {
  constexpr std::uint16_t kNone = 0xFFFF;
  if (IsEmpty()) return kNone;
  const TRefArray ref(path, index);
  if (ref.GetCount() == 0 || !ref.IsName(0)) return kNone;
  const DataItem* row = dataClass_->GetItem(ref.Name(0));
  if (!row) return kNone;
  const std::uint8_t type = row->type;
  const bool single = ref.GetCount() == 1;
  if (kxdata::IsLeafType(type) || type == dtArray) return std::uint16_t(row->sub.Number());
  if (type == dtBasic || (single && IsContainer(type))) return kNone;
  if (IsList(type)) {
    TKXBasic* element = ElementAt(Slot<TKXList*>(*row), ref);
    TKXDataObject* data = InternalData(element);
    return data ? data->GetRichTextDefaultEC(ref.Rest(2), kNoIndex) : 0;
  }
  if (type == dtDataObject || type == dtDataLink) {
    TKXDataObject* sub = Slot<TKXDataObject*>(*row);
    return sub ? sub->GetRichTextDefaultEC(ref.Rest(1), index) : kNone;
  }
  return 0;
}

void TKXDataClassObject::CreateDataObject(const char* path, std::uint16_t index) {
  if (IsEmpty()) return;
  const TRefArray ref(path, index);
  if (ref.GetCount() == 0 || !ref.IsName(0)) return;
  const DataItem* row = dataClass_->GetItem(ref.Name(0));
  if (!row || row->type != dtDataObject) {
    ReportUnresolvedPath(dataClass_, path, dtDataObject);
    return;
  }
  if (!row->sub.Class()) return;
  auto* made = new TKXDataClassObject(row->sub.Class());
  ReleaseHeld(*row);
  *ItemFlag(*row) &= std::uint8_t(~kItemFlagNotOwned);
  Slot<TKXDataObject*>(*row) = made;
}
