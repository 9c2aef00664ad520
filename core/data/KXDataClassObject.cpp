/*
 * Makes, grows, re-classes and tears down records whose item values lie in one raw buffer laid out
 * by the rows of a shared class. A record first attaches to its class, then gets a buffer copied
 * from the class's start buffer, then the init function or another record's values. Teardown runs
 * the other way: the rows are needed to find the values to release, so the class is detached last.
 * Objects that a row does not own by its type or flags are tracked in created_, and some objects
 * live in one block beside the buffer.
 */
#include "core/data/KXDataClassObject.h"

#include "core/data/KXEmptyValues.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "core/data/KXRecordStartImage.h"
#include "core/numbers/KXExpression.h"
#include "platform/wp/RtfStorage.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

// Null until RegisterClass has run; _get_class_desc hands out this pointer.
_class_description* TKXDataClassObject::class_desc = nullptr;

void TKXDataClassObject::RegisterClass() {
  class_desc = TKXClass::RegistryClass("TKXDataClassObject", "TKXDataObject", CreateObj, CopyObj);
}

TKXBasic* TKXDataClassObject::CreateObj() { return new TKXDataClassObject; }

// A source of another type turns into null in the cast and gives a record without class.
TKXBasic* TKXDataClassObject::CopyObj(const TKXBasic* source) {
  return new TKXDataClassObject(dynamic_cast<const TKXDataClassObject*>(source));
}

TKXDataClassObject* TKXDataClassObject::CreateDCO(TKXDataClass* dataClass) {
  return dataClass ? new TKXDataClassObject(dataClass) : nullptr;
}

TKXDataClassObject::TKXDataClassObject(TKXDataClass* dataClass) {
  if (!dataClass) return;
  AttachClass(dataClass);
  // The destructor does not run when this constructor throws, so the values and the class count
  // are given back here, values first.
  try {
    Establish(true);
  } catch (...) {
    PurgeData();
    DetachClass();
    throw;
  }
}

TKXDataClassObject::TKXDataClassObject(const TKXDataClassObject* source) {
  if (!source || !source->dataClass_) return;
  AttachClass(source->dataClass_);
  try {
    Establish(false);
    AssignFrom(*source);
  } catch (...) {
    PurgeData();
    DetachClass();
    throw;
  }
}

TKXDataClassObject::TKXDataClassObject(const TKXDataClassObject& source) : TKXDataClassObject(&source) {}

TKXDataClassObject::~TKXDataClassObject() {
  PurgeData();
  DetachClass();
}

_class_description* TKXDataClassObject::_get_class_desc() const { return class_desc; }

void* TKXDataClassObject::GetInternalData() { return static_cast<TKXDataObject*>(this); }

std::uint16_t TKXDataClassObject::GetVersion() const { return dataClass_ ? dataClass_->GetVersion() : 0xFFFF; }

void TKXDataClassObject::AttachClass(TKXDataClass* dataClass) {
  dataClass_ = dataClass;
  if (dataClass_) dataClass_->AttachObject();
}

// The pointer is cleared before the count drops, because a disposable class is deleted with its
// last record.
void TKXDataClassObject::DetachClass() {
  TKXDataClass* dataClass = std::exchange(dataClass_, nullptr);
  if (dataClass && dataClass->DetachObject()) delete dataClass;
}

// A new record starts as a copy of its class's start buffer, with the objects its items hold
// made for it: the same bytes as initialising each of its items on the zeroed buffer.
void TKXDataClassObject::Establish(bool callInit) {
  AllocateBuffer(dataClass_->GetSize());
  StartFromClassImage();
  if (callInit && dataClass_->GetInitFunction()) dataClass_->GetInitFunction()(this);
}

// Operator new gives storage aligned for every value type; the zeroed bytes make every slot
// a null pointer until it is initialised.
void TKXDataClassObject::AllocateBuffer(std::uint32_t size) {
  // A class without rows still gets one byte, so buffer_ is not null and IsEmpty stays false for
  // it.
  const std::uint32_t capacity = std::max<std::uint32_t>(size, 1);
  buffer_ = static_cast<unsigned char*>(::operator new(capacity));
  std::memset(buffer_, 0, capacity);
  capacity_ = capacity;
}

// Records that grow row by row (read without their class) grow their buffers in steps.
void TKXDataClassObject::GrowBuffer(std::uint32_t size) {
  if (size <= capacity_) return;
  // At least doubles, with a floor of 64: from capacity 1 a size of 20 gives 64, and a size of 70
  // then gives 128. The bytes are moved raw, so held objects stay where they are and only their
  // pointers move; the new tail is zeroed so that added slots start as null.
  const std::uint32_t capacity = std::max<std::uint32_t>({size, capacity_ * 2, 64});
  auto* grown = static_cast<unsigned char*>(::operator new(capacity));
  std::memcpy(grown, buffer_, capacity_);
  std::memset(grown + capacity_, 0, capacity - capacity_);
  ::operator delete(buffer_);
  buffer_ = grown;
  capacity_ = capacity;
}

void TKXDataClassObject::StartFromClassImage() {
  if (IsEmpty()) return;
  const TKXRecordStartImage& image = dataClass_->StartImage();
  std::memcpy(buffer_, image.Bytes().data(), std::min<std::size_t>(capacity_, image.Bytes().size()));
  if (image.BlockBytes() != 0) {
    objectBlock_ = static_cast<unsigned char*>(::operator new(image.BlockBytes()));
    objectBlockBytes_ = image.BlockBytes();
  }
  // The copied bytes cannot supply objects of the record's own, so each listed slot gets one here:
  // a separate allocation, or a place at its offset in the shared block.
  for (const TKXRecordStartImage::Made& value : image.MadeValues()) {
    if (value.inBlock == TKXRecordStartImage::kOwnAllocation)
      InitializeItemValue(value.type, buffer_ + value.at, value.element);
    else
      PlaceItemObject(value.type, buffer_ + value.at, objectBlock_ + value.inBlock);
  }
}

// The block's bounds go along because an object placed in the block has no allocation of its own;
// its memory goes with the block in PurgeData. Without a block both bounds are null.
void TKXDataClassObject::ReleaseValue(std::uint8_t type, void* value) {
  ReleaseItemObject(type, value, objectBlock_, objectBlock_ + objectBlockBytes_);
}

void TKXDataClassObject::InitializeRow(const DataItem& row) {
  if (row.type == dtArray) {
    const auto elementType = std::uint8_t(row.sub.Number());
    *ElementFlag(row, 0) = kItemFlagInitial;
    // Element i has its flag at row.offset + i * stride and its value one byte later, so element
    // 0's flag is also the item's flag byte.
    for (std::uint32_t i = 0; i < row.count; ++i) {
      *ElementFlag(row, i) = kItemFlagInitial;
      InitializeItemValue(elementType, ElementValue(row, i), true);
    }
    return;
  }
  if (!kxdata::IsKnownType(row.type) || row.type == dtListClass) return;
  *ItemFlag(row) = kItemFlagInitial;
  InitializeItemValue(row.type, ItemValue(row), false);
}

// The order matters: both release steps read pointers from the buffer, and objects in the block
// must be released before its memory goes. A second call finds no buffer and does nothing.
void TKXDataClassObject::PurgeData() {
  if (!buffer_) return;
  ReleaseCreated();
  if (dataClass_) ReleaseRows();
  ::operator delete(buffer_);
  buffer_ = nullptr;
  capacity_ = 0;
  ::operator delete(objectBlock_);
  objectBlock_ = nullptr;
  objectBlockBytes_ = 0;
}

// Only the rows that hold objects, as the class's start buffer lists them: most of a large
// record's rows are numbers. A class whose rows changed since it made its buffer has every row
// walked, so that purging never makes anything.
void TKXDataClassObject::ReleaseRows() {
  if (const TKXRecordStartImage* image = dataClass_->MadeStartImage()) {
    for (const DataItem* row : image->HeldRows()) ReleaseRow(*row);
    return;
  }
  for (std::uint32_t i = 0; i < dataClass_->GetCount(); ++i) ReleaseRow(*dataClass_->GetItem(i));
}

void TKXDataClassObject::ReleaseRow(const DataItem& row) {
  switch (row.type) {
    case dtArray: {
      const auto elementType = std::uint8_t(row.sub.Number());
      for (std::uint32_t i = 0; i < row.count; ++i) ReleaseValue(elementType, ElementValue(row, i));
      return;
    }
    case dtList:
    case dtBundle:
      if ((*ItemFlag(row) & kItemFlagNotOwned) == 0) DeleteItemObject<TKXList>(ItemValue(row));
      return;
    case dtDataObject:
      if (OwnsSubObject(row)) DeleteItemObject<TKXDataObject>(ItemValue(row));
      return;
    default:
      ReleaseValue(row.type, ItemValue(row));
  }
}

bool TKXDataClassObject::OwnsSubObject(const DataItem& row) const {
  return row.type == dtDataObject && row.sub.Class() && (*ItemFlag(row) & kItemFlagNotOwned) == 0;
}

namespace {

// The object a Basic or DataObject item holds, as the common base.
TKXBasic* HeldIn(std::uint8_t type, void* value) {
  if (type == dtDataObject) return *static_cast<TKXDataObject**>(value);
  return *static_cast<TKXBasic**>(value);
}

}  // namespace

void TKXDataClassObject::ReleaseHeld(const DataItem& row) {
  TKXBasic* held = HeldIn(row.type, ItemValue(row));
  // A recorded object is deleted only while the slot still holds it. If a caller has put another
  // object there, that one is left alone and just the entry is dropped.
  const auto made = std::find_if(created_.begin(), created_.end(),
                                 [&](const CreatedObject& c) { return c.offset == row.offset; });
  if (made != created_.end()) {
    if (made->object == held) delete held;
    created_.erase(made);
  } else if (OwnsSubObject(row)) {
    delete held;
  }
  if (row.type == dtDataObject)
    Slot<TKXDataObject*>(row) = nullptr;
  else
    Slot<TKXBasic*>(row) = nullptr;
}

void TKXDataClassObject::PutCreated(const DataItem& row, TKXBasic* object) {
  ReleaseHeld(row);
  if (row.type == dtDataObject) {
    Slot<TKXDataObject*>(row) = static_cast<TKXDataObject*>(object);
    // ReleaseRow deletes what such a row holds; an entry in created_ as well would give the object
    // two owners.
    if (OwnsSubObject(row)) return;
  } else {
    Slot<TKXBasic*>(row) = object;
  }
  if (object) created_.push_back(CreatedObject{row.offset, object});
}

void TKXDataClassObject::ReleaseCreated() {
  if (!dataClass_) {
    created_.clear();
    return;
  }
  while (!created_.empty()) {
    const CreatedObject made = created_.back();
    // The entry is removed before the delete, so the list no longer names the object while its
    // destructor runs.
    created_.pop_back();
    for (std::uint32_t i = 0; i < dataClass_->GetCount(); ++i) {
      const DataItem& row = *dataClass_->GetItem(i);
      if (row.offset != made.offset || (row.type != dtBasic && row.type != dtDataObject)) continue;
      if (HeldIn(row.type, ItemValue(row)) == made.object) delete made.object;
      break;
    }
  }
}

// The block and the created_ list must travel with the buffer, since its slots point into the one
// and the other refers to its offsets. The class counts stay right because each attachment moves
// along with its pointer.
void TKXDataClassObject::TakeOver(TKXDataClassObject& other) {
  std::swap(buffer_, other.buffer_);
  std::swap(capacity_, other.capacity_);
  std::swap(dataClass_, other.dataClass_);
  std::swap(created_, other.created_);
  std::swap(objectBlock_, other.objectBlock_);
  std::swap(objectBlockBytes_, other.objectBlockBytes_);
}

void TKXDataClassObject::SetDataClass(TKXDataClass* dataClass) {
  if (!dataClass) {
    PurgeData();
    DetachClass();
    return;
  }
  // Setting the same class again keeps the values and does not run the init function.
  if (dataClass == dataClass_) return;
  // The temporary keeps the old values and their class alive until AssignFrom has copied them; its
  // destructor then releases both. The copy comes after the init function, so matching old values
  // replace what that function set.
  TKXDataClassObject old;
  old.TakeOver(*this);
  AttachClass(dataClass);
  Establish(true);
  if (!old.IsEmpty()) AssignFrom(old);
}

void TKXDataClassObject::SetDataClass(const TKXDataClassObject* other) {
  SetDataClass(other ? other->dataClass_ : nullptr);
}

std::uint32_t TKXDataClassObject::InsertItem(DataItem* row) {
  if (!dataClass_) return 0;
  // The one record allowed is this one, whose buffer is grown below; another record of the class
  // would keep a buffer that is too short.
  dataClass_->RequireNoObjects(1);
  const DataItem* added = dataClass_->AddRow(row);
  // A refused name still takes up bytes in the class, so the buffer grows in either case, but only
  // a row that was added gets an initial value.
  if (buffer_) {
    GrowBuffer(dataClass_->GetSize());
    if (added) InitializeRow(*added);
  }
  return std::uint32_t(row->offset);
}

std::uint32_t TKXDataClassObject::InsertItem(const char* name, std::uint8_t type, DataSub sub, std::uint16_t count) {
  if (!dataClass_) return 0;
  dataClass_->RequireNoObjects(1);
  const DataItem* row = dataClass_->AddRuntimeRow(name, type, sub, count);
  if (buffer_) {
    GrowBuffer(dataClass_->GetSize());
    // AddRuntimeRow returns the row even when its name was taken, so a lookup by name decides
    // whether it is initialised.
    if (dataClass_->IsVisible(row)) InitializeRow(*row);
  }
  return std::uint32_t(row->offset);
}
