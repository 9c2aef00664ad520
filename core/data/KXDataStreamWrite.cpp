#include "core/data/KXDataClassObject.h"

#include "core/data/KXDataNesting.h"
#include "core/data/KXDataSlots.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "core/data/KXRecordWritePlan.h"
#include "core/data/KXStreamIO.h"
#include "core/numbers/KXExpression.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeinfo>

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

// Of the rows the format carries, a DataObject item without a record (a reader would expect a
// nested record) and a Basic object that no reader could create are left out too.
bool HoldsWritableValue(const TKXDataClassObject& record, const DataItem& row) {
  switch (row.type) {
    case dtDataObject:
      return dynamic_cast<TKXDataClassObject*>(record.Slot<TKXDataObject*>(row)) != nullptr;
    case dtBasic:
      return IsStorableBasic(record.Slot<TKXBasic*>(row));
    default:
      return true;
  }
}

bool HoldsWritableValue(const TKXDataClassObject& record, const TKXRecordWritePlan::Step& step) {
  return (step.type != dtDataObject && step.type != dtBasic) || HoldsWritableValue(record, *step.row);
}

// Entries the format cannot carry are left out, and the entry count says so.
bool IsWritable(const TKXDataClassObject& record, const DataItem& row) {
  return TKXRecordWritePlan::Carries(row) && HoldsWritableValue(record, row);
}

// The stream a record and everything nested in it are written through: the writes are
// gathered in memory and handed to the stream below in large blocks, and the outermost
// record makes it while the nested ones write to it. A call to the stream below per field
// was most of what saving an appraisal cost. Positions are those of the stream below; a
// seek within what is gathered moves in memory, any other goes below after what is gathered.
class RecordWriteBuffer final : public TStream {
 public:
  explicit RecordWriteBuffer(TStream* below)
      : below_(below), start_(below->GetPosition()), buffer_(std::make_unique<char[]>(kCapacity)) {}
  RecordWriteBuffer(const RecordWriteBuffer&) = delete;
  RecordWriteBuffer& operator=(const RecordWriteBuffer&) = delete;

  std::size_t Write(const void* buffer, std::size_t count) override {
    Append(buffer, count);
    return count;
  }
  // Write without the call through the stream's table, for the fields written here: a field
  // is a few bytes, and a call per field cost more than the copy.
  [[gnu::always_inline]] void Append(const void* bytes, std::size_t count) {
    if (count > kCapacity - cursor_) return AppendAfterFlush(bytes, count);
    CopyFieldBytes(buffer_.get() + cursor_, static_cast<const char*>(bytes), count);
    cursor_ += count;
    if (cursor_ > used_) used_ = cursor_;
  }
  std::size_t Read(void* buffer, std::size_t count) override {
    Flush();
    const std::size_t read = below_->Read(buffer, count);
    start_ += std::int64_t(read);
    return read;
  }
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override {
    if (origin == soEnd) {
      Flush();
      return start_ = below_->Seek(offset, soEnd);
    }
    const std::int64_t target = (origin == soCurrent ? start_ + std::int64_t(cursor_) : 0) + offset;
    if (target >= start_ && target <= start_ + std::int64_t(used_)) {
      cursor_ = std::size_t(target - start_);
      return target;
    }
    Flush();
    return start_ = below_->Seek(target, soBeginning);
  }
  void SetSize(std::int64_t size) override {
    Flush();
    below_->SetSize(size);
    start_ = below_->GetPosition();
  }

  // Hands what is gathered to the stream below, which is then where this stream stands.
  void Flush() {
    if (used_ == 0) return;
    below_->WriteBuffer(buffer_.get(), used_);
    if (cursor_ != used_) below_->SetPosition(start_ + std::int64_t(cursor_));
    start_ += std::int64_t(cursor_);
    used_ = cursor_ = 0;
  }

  template <class T>
  void PutValue(T value) {
    static_assert(std::is_arithmetic_v<T>);
    Append(&value, sizeof value);
  }
  // Where the next byte goes, as a position of the stream below.
  std::int64_t Position() const { return start_ + std::int64_t(cursor_); }
  // Puts the value at an earlier position and comes back to where the writing stands: in
  // memory while that position is still gathered here, through seeks otherwise.
  template <class T>
  void PutValueAt(std::int64_t position, T value) {
    if (position >= start_ && cursor_ == used_ && position + std::int64_t(sizeof value) <= Position()) {
      std::memcpy(buffer_.get() + (position - start_), &value, sizeof value);
      return;
    }
    const std::int64_t end = Position();
    Seek(position, soBeginning);
    PutValue(value);
    Seek(end, soBeginning);
  }
  // A long text: its 32-bit count, then its bytes; a null text is the count 0 alone.
  void PutText(const char* text, std::uint32_t length) {
    PutValue(length);
    if (text) Append(text, length);
  }
  void PutText(const char* text) { PutText(text, text ? std::uint32_t(std::strlen(text)) : 0); }

 private:
  static constexpr std::size_t kCapacity = 1 << 16;

  // Most fields are a number or a name of a few bytes: copied here in at most two moves each
  // way, never reading outside the field, instead of a call to memcpy.
  [[gnu::always_inline]] static void CopyFieldBytes(char* to, const char* from, std::size_t count) {
    if (count > 16) {
      std::memcpy(to, from, count);
    } else if (count >= 8) {
      CopyEnds<std::uint64_t>(to, from, count);
    } else if (count >= 4) {
      CopyEnds<std::uint32_t>(to, from, count);
    } else {
      for (std::size_t i = 0; i < count; ++i) to[i] = from[i];
    }
  }
  // The first and the last sizeof(Word) bytes, which overlap or meet for counts up to twice that.
  template <class Word>
  [[gnu::always_inline]] static void CopyEnds(char* to, const char* from, std::size_t count) {
    Word first;
    Word last;
    std::memcpy(&first, from, sizeof first);
    std::memcpy(&last, from + count - sizeof last, sizeof last);
    std::memcpy(to, &first, sizeof first);
    std::memcpy(to + count - sizeof last, &last, sizeof last);
  }

  void AppendAfterFlush(const void* bytes, std::size_t count) {
    Flush();
    if (count > kCapacity) {
      below_->WriteBuffer(bytes, count);
      start_ += std::int64_t(count);
      return;
    }
    std::memcpy(buffer_.get(), bytes, count);
    used_ = cursor_ = count;
  }

  TStream* below_;
  // The position below of the first byte gathered; below stands there.
  std::int64_t start_;
  std::size_t used_ = 0;
  std::size_t cursor_ = 0;
  std::unique_ptr<char[]> buffer_;
};

void WriteEmptyList(RecordWriteBuffer& out) {
  out.PutValue(std::uint16_t(0));
  out.PutValue(std::uint16_t(0));
}

// As TKXExpression::Write lays it out: the text, then the count and bytes of its block.
void WriteExpression(RecordWriteBuffer& out, const TKXExpression& expression) {
  out.PutText(expression.c_str(), expression.Length());
  out.PutValue(expression.BlockSize());
  if (expression.BlockSize() != 0) out.Append(expression.BlockData(), expression.BlockSize());
}

// One value of a type that an Array element may have.
void WriteValue(RecordWriteBuffer& out, std::uint8_t type, const void* value) {
  if (kxdata::IsPlainType(type)) {
    out.Append(value, PlainWidth(type));
    return;
  }
  switch (type) {
    case dtString:
    case dtBookCode:
      if (const TKXString* text = ObjectIn<TKXString>(value))
        out.PutText(text->c_str(), text->Length());
      else
        out.PutText(nullptr, 0);
      return;
    case dtRichString:
    case dtRichText:
    case dtTemplate:
      // Straight into the buffer: the general form gathers it in a stream of its own first.
      if (const TWPRtfStorage* text = ObjectIn<TWPRtfStorage>(value))
        text->SaveToStream(out);
      else
        TWPRtfStorage().SaveToStream(out);
      return;
    case dtExpression:
      if (const TKXExpression* expression = ObjectIn<TKXExpression>(value))
        WriteExpression(out, *expression);
      else
        WriteExpression(out, TKXExpression());
      return;
    case dtFile:
      if (const TKXFile* file = ObjectIn<TKXFile>(value))
        ::Write(&out, *file);
      else
        ::Write(&out, TKXFile());
      return;
    default:
      return;
  }
}

void WriteArray(RecordWriteBuffer& out, const TKXDataClassObject& record, const DataItem& row) {
  const std::uint8_t type = ElementType(row);
  out.PutValue(type);
  out.PutValue(std::uint32_t(row.count));
  for (std::uint32_t i = 0; i < row.count; ++i) WriteValue(out, type, record.ElementValue(row, i));
}

void WriteBasic(RecordWriteBuffer& out, TKXBasic* object) {
  if (!object) {
    out.PutValue(std::uint32_t(0));
    return;
  }
  out.PutText(object->_get_class_desc()->name);
  object->Write(&out);
}

void WriteItemValue(RecordWriteBuffer& out, const TKXDataClassObject& record, const DataItem& row) {
  switch (row.type) {
    case dtArray:
      return WriteArray(out, record, row);
    case dtList:
    case dtBundle:
      if (TKXList* list = record.Slot<TKXList*>(row))
        list->Write(&out);
      else
        WriteEmptyList(out);
      return;
    case dtDataObject:
      return record.Slot<TKXDataObject*>(row)->Write(&out);
    case dtBasic:
      return WriteBasic(out, record.Slot<TKXBasic*>(row));
    default:
      return WriteValue(out, row.type, record.ItemValue(row));
  }
}

// The head comes from the class's plan; a plain number's flag and value are copied from the
// record's buffer as they lie there.
void WriteEntry(RecordWriteBuffer& out, const TKXDataClassObject& record, const TKXRecordWritePlan& plan,
                const TKXRecordWritePlan::Step& step) {
  out.Append(plan.Head(step), step.headSize);
  if (step.flagAndPlainValueSize != 0) {
    out.Append(record.GetBuffer() + step.offset, step.flagAndPlainValueSize);
    return;
  }
  out.PutValue(*record.ItemFlag(*step.row));
  WriteItemValue(out, record, *step.row);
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
  // The buffer's class is final: comparing the type costs less than a cast that searches.
  auto* nested = typeid(*stream) == typeid(RecordWriteBuffer) ? static_cast<RecordWriteBuffer*>(stream) : nullptr;
  std::optional<RecordWriteBuffer> outermost;
  RecordWriteBuffer& out = nested ? *nested : outermost.emplace(stream);
  out.PutText(dataClass_->GetName());
  out.PutValue(dataClass_->GetVersion());
  const std::int64_t countPosition = out.Position();
  out.PutValue(std::uint32_t(0));
  std::uint32_t written = 0;
  const TKXRecordWritePlan& plan = dataClass_->WritePlan();
  for (const TKXRecordWritePlan::Step& step : plan.Steps()) {
    if (!HoldsWritableValue(*this, step)) continue;
    WriteEntry(out, *this, plan, step);
    ++written;
  }
  out.PutValueAt(countPosition, written);
  if (outermost) outermost->Flush();
}

std::uint32_t TKXDataClassObject::WriteGetSize() {
  if (IsEmpty()) return 0;
  std::uint64_t size = TextSize(dataClass_->GetName()) + 2 + 4;
  for (std::uint32_t i = 0; i < dataClass_->GetCount(); ++i) {
    const DataItem& row = *dataClass_->GetItem(i);
    if (IsWritable(*this, row)) size += TextSize(row.name) + 2 + ItemSize(*this, row);
  }
  return std::uint32_t(std::min<std::uint64_t>(size, std::numeric_limits<std::uint32_t>::max()));
}
