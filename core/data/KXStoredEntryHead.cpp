#include "core/data/KXStoredEntryHead.h"

#include "core/data/KXDataClass.h"
#include "core/text/KXString.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cstring>
#include <typeinfo>

namespace {

// The name's length, the type code and the flag byte; an Array's element type and count.
constexpr std::int64_t kStoredEntryHeadBytes = 4 + 2;
constexpr std::int64_t kStoredArrayHeadBytes = 1 + 4;

template <class T>
T StoredNumberAt(const char* bytes) {
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

template <class T>
T ReadStoredNumber(TStream* stream) {
  T value{};
  stream->ReadBuffer(&value, sizeof value);
  return value;
}

// Whether count values of the type fit in the bytes left.
bool StoredValuesFit(std::uint32_t count, std::uint32_t minBytes, std::int64_t left) {
  return minBytes == 0 || std::int64_t(count) * minBytes <= left;
}

void ReadStoredEntryHeadFromStream(TStream* stream, StoredEntryHead& head) {
  ReadStoredName(stream, head.nameBuffer);
  head.name = head.nameBuffer;
  head.type = ReadStoredNumber<std::uint8_t>(stream);
  head.flag = ReadStoredNumber<std::uint8_t>(stream);
  head.elementType = 0;
  head.elements = 0;
  if (head.type != dtArray) return;
  head.elementType = ReadStoredNumber<std::uint8_t>(stream);
  head.elements = ReadStoredNumber<std::uint32_t>(stream);
  RequireStoredRoom(stream, head.elements, MinStoredValueBytes(head.elementType));
}

}  // namespace

std::uint32_t MinStoredValueBytes(std::uint8_t type) {
  if (kxdata::IsPlainType(type)) return kxdata::ValueWidth(type);
  switch (type) {
    case dtString:
    case dtBookCode:
    case dtFile:
    case dtBasic:
      return 4;
    case dtRichString:
    case dtRichText:
    case dtTemplate:
    case dtExpression:
      return 8;
    case dtArray:
      return 5;
    case dtList:
    case dtBundle:
      return 2;
    case dtDataObject:
      return 10;
    default:
      return 0;
  }
}

void RequireStoredRoom(TStream* stream, std::uint32_t count, std::uint32_t minBytes) {
  if (!StoredValuesFit(count, minBytes, stream->Remaining()))
    throw EReadError("Chyba čtení proudu: neplatný počet položek záznamu"_cp);
}

void ReadStoredName(TStream* stream, std::string& name) {
  const auto length = ReadStoredNumber<std::uint32_t>(stream);
  if (std::int64_t(length) > stream->Remaining()) throw EReadError("Chyba čtení proudu: neplatná délka textu"_cp);
  name.resize(length);
  stream->ReadBuffer(name.data(), length);
}

// Only a memory stream itself, as for the entries' heads; a name it does not hold whole is read
// through the stream's calls, which raise as they should.
std::string_view ReadStoredNameInPlace(TStream* stream, std::string& buffer) {
  if (typeid(*stream) == typeid(TMemoryStream)) {
    auto* memory = static_cast<TMemoryStream*>(stream);
    const std::int64_t at = memory->GetPosition();
    const std::int64_t left = memory->GetSize() - at;
    if (left >= 4) {
      const char* bytes = memory->Memory() + at;
      const auto length = StoredNumberAt<std::uint32_t>(bytes);
      if (std::int64_t(length) <= left - 4) {
        memory->SetPosition(at + 4 + std::int64_t(length));
        return std::string_view(bytes + 4, length);
      }
    }
  }
  ReadStoredName(stream, buffer);
  return buffer;
}

// Only a memory stream itself: a derived stream may read its bytes in its own way.
StoredEntryHeads::StoredEntryHeads(TStream* stream) : stream_(stream) {
  if (typeid(*stream) != typeid(TMemoryStream)) return;
  memory_ = static_cast<TMemoryStream*>(stream);
  end_ = memory_->GetSize();
}

void StoredEntryHeads::Next(StoredEntryHead& head) {
  if (memory_ && TakeFromMemory(head)) return;
  Settle();
  ReadStoredEntryHeadFromStream(stream_, head);
}

bool StoredEntryHeads::TakePlainValue(std::uint8_t type, void* value) {
  const std::uint32_t width = kxdata::ValueWidth(type);
  if (unsettled_ < 0 || end_ - unsettled_ < width) return false;
  const char* bytes = memory_->Memory() + unsettled_;
  if (type == dtBool)
    *static_cast<bool*>(value) = *bytes != 0;
  else
    std::memcpy(value, bytes, width);
  unsettled_ += width;
  return true;
}

// A text is a stream call for its length and more for its characters, as many as the plain
// values before them together; an appraisal holds a text for every few numbers.
bool StoredEntryHeads::TakeText(TKXString& text) {
  if (unsettled_ < 0 || end_ - unsettled_ < 4) return false;
  const char* bytes = memory_->Memory() + unsettled_;
  const auto length = StoredNumberAt<std::uint32_t>(bytes);
  if (std::int64_t(length) > end_ - unsettled_ - 4) return false;
  text.Replace(0, bytes + 4, length);
  text.Cut(length);
  unsettled_ += 4 + std::int64_t(length);
  return true;
}

void StoredEntryHeads::Settle() {
  if (unsettled_ < 0) return;
  memory_->SetPosition(unsettled_);
  unsettled_ = -1;
}

// Leaves the stream where the head starts when the head is not whole, for the stream's calls
// to read it again and raise where they should.
bool StoredEntryHeads::TakeFromMemory(StoredEntryHead& head) {
  const std::int64_t at = unsettled_ >= 0 ? unsettled_ : memory_->GetPosition();
  const std::int64_t left = end_ - at;
  if (left < kStoredEntryHeadBytes) return false;
  const char* bytes = memory_->Memory() + at;
  const auto length = StoredNumberAt<std::uint32_t>(bytes);
  if (std::int64_t(length) > left - kStoredEntryHeadBytes) return false;
  const std::int64_t used = 4 + std::int64_t(length);
  const auto type = std::uint8_t(bytes[used]);
  const std::int64_t headBytes = kStoredEntryHeadBytes + length + (type == dtArray ? kStoredArrayHeadBytes : 0);
  if (headBytes > left) return false;
  head.elementType = 0;
  head.elements = 0;
  if (type == dtArray) {
    head.elementType = std::uint8_t(bytes[used + 2]);
    head.elements = StoredNumberAt<std::uint32_t>(bytes + used + 3);
    if (!StoredValuesFit(head.elements, MinStoredValueBytes(head.elementType), left - headBytes)) return false;
  }
  head.name = std::string_view(bytes + 4, length);
  head.type = type;
  head.flag = std::uint8_t(bytes[used + 1]);
  unsettled_ = at + headBytes;
  return true;
}
