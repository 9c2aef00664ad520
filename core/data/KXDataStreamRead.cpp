#include "core/data/KXDataClassObject.h"

#include "core/data/KXDataNesting.h"
#include "core/data/KXDataSlots.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "core/data/KXRecordWritePlan.h"
#include "core/data/KXStoredEntryHead.h"
#include "core/data/KXStreamIO.h"
#include "core/errors/KXException.h"
#include "core/numbers/KXExpression.h"
#include "core/text/KXStringView.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// An entry holds at least its name's length, its type code and its flag byte.
constexpr std::uint32_t kMinEntryBytes = 6;

template <class T>
T ReadNumber(TStream* stream) {
  T value{};
  ::Read(stream, value);
  return value;
}

// The object an item's slot holds, made first when the slot has none.
template <class T>
T& MadeObjectIn(void* slot) {
  T*& object = *static_cast<T**>(slot);
  if (!object) object = new T;
  return *object;
}

// One value of a type that an Array element may have, into its place in the buffer.
void ReadValue(TStream* stream, std::uint8_t type, void* value) {
  if (type == dtBool) {
    *static_cast<bool*>(value) = ReadNumber<std::uint8_t>(stream) != 0;
    return;
  }
  if (kxdata::IsPlainType(type)) {
    stream->ReadBuffer(value, kxdata::ValueWidth(type));
    return;
  }
  switch (type) {
    case dtString:
    case dtBookCode:
      return ::Read(stream, MadeObjectIn<TKXString>(value));
    case dtRichString:
    case dtRichText:
    case dtTemplate: {
      TWPRtfStorage& storage = MadeObjectIn<TWPRtfStorage>(value);
      storage.Clear();
      return ::Read(stream, &storage);
    }
    case dtExpression:
      return ::Read(stream, MadeObjectIn<TKXExpression>(value));
    case dtFile:
      return ::Read(stream, MadeObjectIn<TKXFile>(value));
    default:
      return;
  }
}

// Whether an entry names the row of a step of its class's plan: the lengths first, then the
// characters. A row's name holds no 0 byte, so a name holding one agrees with no row.
bool StoredEntryIsStep(const TKXRecordWritePlan& plan, const TKXRecordWritePlan::Step& step, std::string_view name) {
  constexpr std::uint32_t kLengthAndTypeBytes = 4 + 1;
  return step.headSize == kLengthAndTypeBytes + name.size() &&
         std::memcmp(plan.Head(step) + 4, name.data(), name.size()) == 0;
}

// How many steps past the last one found an entry is looked for by position: entries are
// written in the order of the plan's steps, leaving out only the few a record's values leave
// out.
constexpr std::uint32_t kStoredEntryLookAhead = 4;

// The row of a declared class that an entry names. A stream written by this class has its
// entries in the order of its plan, whose heads know each name's length, so the steps right
// after the last one found are tried first and the name is hashed only for an entry out of
// that order (a stream of another version). The plan is asked each time: rows added while
// nested records are read would replace it.
const DataItem* StoredEntryRow(const TKXDataClass& dataClass, std::string_view name, std::uint32_t& next) {
  const TKXRecordWritePlan& plan = dataClass.WritePlan();
  const std::vector<TKXRecordWritePlan::Step>& steps = plan.Steps();
  const std::uint32_t end = std::min(std::uint32_t(steps.size()), next + kStoredEntryLookAhead);
  for (std::uint32_t i = next; i < end; ++i) {
    if (StoredEntryIsStep(plan, steps[i], name)) {
      next = i + 1;
      return steps[i].row;
    }
  }
  return dataClass.GetItem(name);
}

// Sets a flag for as long as it lives.
class FlagScope {
 public:
  FlagScope(bool& flag, bool value) : flag_(flag), saved_(std::exchange(flag, value)) {}
  ~FlagScope() { flag_ = saved_; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
  bool saved_;
};

}  // namespace

void TKXDataClassObject::Read(TStream* stream) {
  const DataNesting nesting;
  std::string nameBuffer;
  const std::string_view name = ReadStoredNameInPlace(stream, nameBuffer);
  TKXDataClass* found = TKXDataClass::FindDataClass(name);
  if (!found) {
    if (name != kErrorRecord) throw EKXException("Načítá se neznámá DataClass"_cp);
    ReadNumber<std::uint16_t>(stream);
    SkipEntries(stream);
    return;
  }
  PurgeData();
  DetachClass();
  AttachClass(found);
  Establish(true);
  const auto version = ReadNumber<std::uint16_t>(stream);
  if (version > found->GetVersion())
    throw EKXException("Načítaný soubor je uložen novější verzí programu"_cp);
  if (version < found->GetVersion() && found->GetConvertFunction()) {
    const std::unique_ptr<TKXDataClassObject> old(ReadUnknown(stream, version));
    found->GetConvertFunction()(old.get(), this);
    return;
  }
  ReadEntries(stream, false);
}

TKXDataClassObject* TKXDataClassObject::ReadUnknown(TStream* stream, std::uint16_t version) {
  auto record = std::make_unique<TKXDataClassObject>();
  record->ReadGeneric(stream, version, false);
  return record.release();
}

TKXDataClassObject* TKXDataClassObject::ReadUnknownEx(TStream* stream) {
  const DataNesting nesting;
  TKXString name;
  ::Read(stream, name);
  ReadNumber<std::uint16_t>(stream);
  ReadGeneric(stream, 0, true);
  return this;
}

// The record gets a private class that grows by a row per entry while the entries are read,
// so the stream is read once.
void TKXDataClassObject::ReadGeneric(TStream* stream, std::uint16_t version, bool generic) {
  PurgeData();
  DetachClass();
  auto* privateClass = new TKXDataClass(nullptr, version, nullptr, 0, nullptr, nullptr, false);
  privateClass->SetDisposable();
  AttachClass(privateClass);
  AllocateBuffer(0);
  if (generic) generic_ = true;
  ReadEntries(stream, generic);
}

// Reads the entry count and the entries. A record whose class is private takes in every
// entry; one of a declared class takes the entries whose names and types match its rows and
// skips the others (unknown names generically, since their classes may be gone).
void TKXDataClassObject::ReadEntries(TStream* stream, bool generic) {
  const bool buildRows = dataClass_->IsDisposable();
  const auto count = ReadNumber<std::uint32_t>(stream);
  RequireStoredRoom(stream, count, kMinEntryBytes);
  StoredEntryHeads heads(stream);
  StoredEntryHead head;
  std::uint32_t nextRow = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    heads.Next(head);
    const std::uint8_t type = head.type;
    const std::uint8_t elementType = head.elementType;
    const std::uint32_t elements = head.elements;
    const DataItem* row = buildRows ? GenericRow(head.name, type, elementType, elements)
                                    : StoredEntryRow(*dataClass_, head.name, nextRow);
    const bool matches = row && row->type == type &&
                         (type != dtArray || (ElementType(*row) == elementType &&
                                              kxdata::IsStreamElementType(elementType)));
    if (matches && kxdata::IsPlainType(type) && heads.TakePlainValue(type, ItemValue(*row))) {
      TakeStoredFlag(*row, head.flag);
      continue;
    }
    if (matches && (type == dtString || type == dtBookCode) &&
        heads.TakeText(MadeObjectIn<TKXString>(ItemValue(*row)))) {
      TakeStoredFlag(*row, head.flag);
      continue;
    }
    heads.Settle();
    if (matches) {
      ReadEntryValue(stream, *row, head.flag, elementType, elements, generic);
    } else {
      const FlagScope scope(generic_, generic_ || !row);
      if (type == dtArray)
        SkipArray(stream, elementType, elements);
      else
        SkipItem(stream, type);
    }
  }
}

DataItem* TKXDataClassObject::GenericRow(std::string_view name, std::uint8_t type, std::uint8_t elementType,
                                         std::uint32_t count) {
  if (name.find('\0') != std::string_view::npos) return nullptr;
  if (DataItem* row = dataClass_->GetItem(name)) return row;
  const auto rowCount = std::uint16_t(std::min<std::uint32_t>(count, 0xFFFF));
  const std::string owned(name);
  InsertItem(owned.c_str(), type, type == dtArray ? DataSub(int(elementType)) : DataSub(), rowCount);
  return dataClass_->GetItem(owned);
}

void TKXDataClassObject::ReadEntryValue(TStream* stream, const DataItem& row, std::uint8_t flag,
                                        std::uint8_t elementType, std::uint32_t count, bool generic) {
  TakeStoredFlag(row, flag);
  if (row.type == dtArray)
    ReadArrayElements(stream, row, elementType, count);
  else
    ReadItemValue(stream, row, generic);
}

void TKXDataClassObject::TakeStoredFlag(const DataItem& row, std::uint8_t flag) {
  if (!kxdata::IsKnownType(row.type)) return;
  std::uint8_t& own = *ItemFlag(row);
  own = std::uint8_t((flag & ~kItemFlagNotOwned) | (own & kItemFlagNotOwned));
}

void TKXDataClassObject::ReadItemValue(TStream* stream, const DataItem& row, bool generic) {
  switch (row.type) {
    case dtList:
    case dtBundle: {
      TKXList*& list = Slot<TKXList*>(row);
      std::uint8_t& flag = *ItemFlag(row);
      if (!list || (flag & kItemFlagNotOwned) != 0) {
        list = new TKXList;
        flag &= std::uint8_t(~kItemFlagNotOwned);
      }
      return list->Read(stream, generic);
    }
    case dtDataObject:
      return ReadSubObject(stream, row, generic);
    case dtBasic:
      return ReadBasic(stream, row);
    default:
      return ReadValue(stream, row.type, ItemValue(row));
  }
}

// Elements beyond the item's count are read past, never stored.
void TKXDataClassObject::ReadArrayElements(TStream* stream, const DataItem& row, std::uint8_t elementType,
                                           std::uint32_t count) {
  const std::uint32_t kept = std::min<std::uint32_t>(count, row.count);
  for (std::uint32_t i = 0; i < kept; ++i) ReadValue(stream, elementType, ElementValue(row, i));
  SkipArray(stream, elementType, count - kept);
}

void TKXDataClassObject::ReadSubObject(TStream* stream, const DataItem& row, bool generic) {
  auto record = std::make_unique<TKXDataClassObject>();
  if (generic)
    record->ReadUnknownEx(stream);
  else
    record->Read(stream);
  PutCreated(row, record.release());
}

// A class name that is not registered raises: the object's bytes cannot be read past
// without it.
void TKXDataClassObject::ReadBasic(TStream* stream, const DataItem& row) {
  TKXString name;
  ::Read(stream, name);
  if (name.IsEmpty()) {
    ReleaseHeld(row);
    return;
  }
  std::unique_ptr<TKXBasic> object = TKXClass::CreateChecked(name, TKXClass(TKXBasic::class_desc));
  object->Read(stream);
  PutCreated(row, object.release());
}

void TKXDataClassObject::SkipItem(TStream* stream, std::uint8_t type) {
  if (kxdata::IsPlainType(type)) {
    ::ReadBuffer(stream, nullptr, kxdata::ValueWidth(type));
    return;
  }
  switch (type) {
    case dtString:
    case dtBookCode: {
      const auto length = ReadNumber<std::uint32_t>(stream);
      RequireStoredRoom(stream, length, 1);
      ::ReadBuffer(stream, nullptr, length);
      return;
    }
    case dtRichString:
    case dtRichText:
    case dtTemplate: {
      TWPRtfStorage storage;
      ::Read(stream, &storage);
      return;
    }
    case dtExpression: {
      TKXExpression expression;
      ::Read(stream, expression);
      return;
    }
    case dtFile: {
      TKXFile file;
      ::Read(stream, file);
      return;
    }
    case dtArray: {
      const DataNesting nesting;
      const auto elementType = ReadNumber<std::uint8_t>(stream);
      const auto count = ReadNumber<std::uint32_t>(stream);
      RequireStoredRoom(stream, count, MinStoredValueBytes(elementType));
      SkipArray(stream, elementType, count);
      return;
    }
    case dtList:
    case dtBundle: {
      TKXList list;
      list.Read(stream, generic_);
      return;
    }
    case dtDataObject: {
      TKXDataClassObject record;
      if (generic_)
        record.ReadUnknownEx(stream);
      else
        record.Read(stream);
      return;
    }
    case dtBasic: {
      TKXString name;
      ::Read(stream, name);
      if (!name.IsEmpty()) TKXClass::CreateChecked(name, TKXClass(TKXBasic::class_desc))->Read(stream);
      return;
    }
    default:
      return;
  }
}

void TKXDataClassObject::SkipArray(TStream* stream, std::uint8_t elementType, std::uint32_t count) {
  const std::uint32_t minBytes = MinStoredValueBytes(elementType);
  if (minBytes == 0 || count == 0) return;
  RequireStoredRoom(stream, count, minBytes);
  if (kxdata::IsPlainType(elementType)) {
    ::ReadBuffer(stream, nullptr, count * minBytes);
    return;
  }
  for (std::uint32_t i = 0; i < count; ++i) SkipItem(stream, elementType);
}

// The entries of a record that is read past (the error record), generically.
void TKXDataClassObject::SkipEntries(TStream* stream) {
  const FlagScope scope(generic_, true);
  const auto count = ReadNumber<std::uint32_t>(stream);
  RequireStoredRoom(stream, count, kMinEntryBytes);
  std::string name;
  for (std::uint32_t i = 0; i < count; ++i) {
    ReadStoredName(stream, name);
    const auto type = ReadNumber<std::uint8_t>(stream);
    ReadNumber<std::uint8_t>(stream);
    SkipItem(stream, type);
  }
}
