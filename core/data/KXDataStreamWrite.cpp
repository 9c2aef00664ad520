#include "core/data/KXDataClassObject.h"

#include "core/data/KXDataNesting.h"
#include "core/data/KXDataSlots.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "core/data/KXStreamIO.h"
#include "core/numbers/KXExpression.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// Bytes of a plain number in the record format (its in-memory width).
std::uint32_t PlainWidth(std::uint8_t type) { return kxdata::ValueWidth(type); }

template <class T>
T* ObjectIn(const void* slot) {
  return *static_cast<T* const*>(slot);
}

// A Basic can be stored when a reader can make it again by its class name.
bool IsStorableBasic(const TKXBasic* object) {
  const _class_description* record = object ? object->_get_class_desc() : nullptr;
  return !object || (record && record->create);
}

// Entries the format cannot carry are left out, and the entry count says so: the code 0,
// ListClass and DataLink, Arrays of elements without a stream form, empty DataObject items
// (a reader would expect a nested record) and Basic objects that no reader could create.
bool IsWritable(const TKXDataClassObject& record, const DataItem& row) {
  switch (row.type) {
    case dtListClass:
    case dtDataLink:
      return false;
    case dtArray:
      return kxdata::IsStreamElementType(ElementType(row));
    case dtDataObject:
      return dynamic_cast<TKXDataClassObject*>(record.Slot<TKXDataObject*>(row)) != nullptr;
    case dtBasic:
      return IsStorableBasic(record.Slot<TKXBasic*>(row));
    default:
      return kxdata::IsKnownType(row.type);
  }
}

void WriteEmptyList(TStream* stream) {
  ::Write(stream, std::uint16_t(0));
  ::Write(stream, std::uint16_t(0));
}

// One value of a type that an Array element may have.
void WriteValue(TStream* stream, std::uint8_t type, const void* value) {
  if (kxdata::IsPlainType(type)) {
    stream->WriteBuffer(value, PlainWidth(type));
    return;
  }
  switch (type) {
    case dtString:
    case dtBookCode:
      if (const TKXString* text = ObjectIn<TKXString>(value))
        ::Write(stream, *text);
      else
        ::Write(stream, TKXString());
      return;
    case dtRichString:
    case dtRichText:
    case dtTemplate:
      ::Write(stream, ObjectIn<TWPRtfStorage>(value));
      return;
    case dtExpression:
      if (const TKXExpression* expression = ObjectIn<TKXExpression>(value))
        ::Write(stream, *expression);
      else
        ::Write(stream, TKXExpression());
      return;
    case dtFile:
      if (const TKXFile* file = ObjectIn<TKXFile>(value))
        ::Write(stream, *file);
      else
        ::Write(stream, TKXFile());
      return;
    default:
      return;
  }
}

void WriteArray(TStream* stream, const TKXDataClassObject& record, const DataItem& row) {
  const std::uint8_t type = ElementType(row);
  ::Write(stream, type);
  ::Write(stream, std::uint32_t(row.count));
  for (std::uint32_t i = 0; i < row.count; ++i) WriteValue(stream, type, record.ElementValue(row, i));
}

void WriteBasic(TStream* stream, TKXBasic* object) {
  if (!object) {
    ::Write(stream, std::uint32_t(0));
    return;
  }
  ::Write(stream, object->_get_class_desc()->name, 0xFFFFFFFF);
  object->Write(stream);
}

void WriteItemValue(TStream* stream, const TKXDataClassObject& record, const DataItem& row) {
  switch (row.type) {
    case dtArray:
      return WriteArray(stream, record, row);
    case dtList:
    case dtBundle:
      if (TKXList* list = record.Slot<TKXList*>(row))
        list->Write(stream);
      else
        WriteEmptyList(stream);
      return;
    case dtDataObject:
      return record.Slot<TKXDataObject*>(row)->Write(stream);
    case dtBasic:
      return WriteBasic(stream, record.Slot<TKXBasic*>(row));
    default:
      return WriteValue(stream, row.type, record.ItemValue(row));
  }
}

void WriteEntry(TStream* stream, const TKXDataClassObject& record, const DataItem& row) {
  ::Write(stream, row.name, 0xFFFFFFFF);
  ::Write(stream, row.type);
  ::Write(stream, *record.ItemFlag(row));
  WriteItemValue(stream, record, row);
}

std::uint64_t TextSize(const char* text) { return 4 + (text ? std::strlen(text) : 0); }

std::uint64_t ValueSize(std::uint8_t type, const void* value) {
  if (kxdata::IsPlainType(type)) return PlainWidth(type);
  switch (type) {
    case dtString:
    case dtBookCode: {
      const TKXString* text = ObjectIn<TKXString>(value);
      return 4 + (text ? text->Length() : 0);
    }
    case dtRichString:
    case dtRichText:
    case dtTemplate: {
      TMemoryStream saved;
      ::Write(&saved, ObjectIn<TWPRtfStorage>(value));
      return std::uint64_t(saved.GetSize());
    }
    case dtExpression: {
      const TKXExpression* expression = ObjectIn<TKXExpression>(value);
      return 8 + (expression ? std::uint64_t(expression->Length()) + expression->BlockSize() : 0);
    }
    case dtFile: {
      TKXFile* file = ObjectIn<TKXFile>(value);
      if (!file || file->FileName().empty()) return 4;
      return 8 + file->FileName().size() + std::uint64_t(file->GetFile()->GetSize());
    }
    default:
      return 0;
  }
}

std::uint64_t ListSize(const TKXList* list);

// An object's own figure; a list has none of its own and is counted here.
std::uint64_t ObjectSize(TKXBasic* object) {
  if (const auto* list = dynamic_cast<const TKXList*>(object)) return ListSize(list);
  return object->WriteGetSize();
}

std::uint64_t ListSize(const TKXList* list) {
  std::uint64_t size = 4;
  for (std::uint16_t i = 0; list && i < list->GetCount(); ++i) {
    TKXBasic* element = list->GetItem(i);
    if (element) size += TextSize(element->_get_class_desc() ? element->_get_class_desc()->name : nullptr) +
                         ObjectSize(element);
  }
  return size;
}

std::uint64_t ItemSize(const TKXDataClassObject& record, const DataItem& row) {
  switch (row.type) {
    case dtArray: {
      std::uint64_t size = 5;
      for (std::uint32_t i = 0; i < row.count; ++i) size += ValueSize(ElementType(row), record.ElementValue(row, i));
      return size;
    }
    case dtList:
    case dtBundle:
      return ListSize(record.Slot<TKXList*>(row));
    case dtDataObject:
      return record.Slot<TKXDataObject*>(row)->WriteGetSize();
    case dtBasic: {
      TKXBasic* object = record.Slot<TKXBasic*>(row);
      return object ? TextSize(object->_get_class_desc()->name) + ObjectSize(object) : 4;
    }
    default:
      return ValueSize(row.type, record.ItemValue(row));
  }
}

}  // namespace

void TKXDataClassObject::Write(TStream* stream) {
  if (IsEmpty()) {
    ::Write(stream, kErrorRecord, 0xFFFFFFFF);
    ::Write(stream, std::uint16_t(0));
    ::Write(stream, std::uint32_t(0));
    ShowMessageBox("Ukládaná data jsou poškozena!"_cp, "Chyba", MB_ICONERROR);
    return;
  }
  const DataNesting nesting;
  ::Write(stream, dataClass_->GetName(), 0xFFFFFFFF);
  ::Write(stream, dataClass_->GetVersion());
  const std::int64_t countPosition = stream->GetPosition();
  ::Write(stream, std::uint32_t(0));
  std::uint32_t written = 0;
  for (std::uint32_t i = 0; i < dataClass_->GetCount(); ++i) {
    const DataItem& row = *dataClass_->GetItem(i);
    if (!row.stored || !IsWritable(*this, row)) continue;
    WriteEntry(stream, *this, row);
    ++written;
  }
  const std::int64_t end = stream->GetPosition();
  stream->SetPosition(countPosition);
  ::Write(stream, written);
  stream->SetPosition(end);
}

std::uint32_t TKXDataClassObject::WriteGetSize() {
  if (IsEmpty()) return 0;
  std::uint64_t size = TextSize(dataClass_->GetName()) + 2 + 4;
  for (std::uint32_t i = 0; i < dataClass_->GetCount(); ++i) {
    const DataItem& row = *dataClass_->GetItem(i);
    if (row.stored && IsWritable(*this, row)) size += TextSize(row.name) + 2 + ItemSize(*this, row);
  }
  return std::uint32_t(std::min<std::uint64_t>(size, std::numeric_limits<std::uint32_t>::max()));
}
