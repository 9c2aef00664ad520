/*
 * Moves single values between memory and a stream. Numbers go through as their raw bytes, texts
 * behind a 32-bit or 8-bit count, while strings, files, expressions and rich texts use their own
 * stream methods. The plain forms carry no type mark, so a reader must call the overloads of the
 * same widths in the same order as the writer did. Text readers check the count against the buffer
 * or the stream before they take the characters.
 */
#include "core/data/KXStreamIO.h"

#include "core/data/KXFile.h"
#include "core/errors/KXException.h"
#include "core/numbers/KXExpression.h"
#include "core/text/KXString.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

// Numbers are written as they lie in memory: a 16-bit 0x0102 becomes the bytes 02 01.
static_assert(std::endian::native == std::endian::little, "stream forms are little-endian");

namespace {

[[noreturn]] void RaiseBadLength() { throw EKXException("Špatná délka načítaných dat"_cp); }

// A damaged count must not allocate more than the stream could ever deliver.
void RequireRemaining(TStream* stream, std::uint32_t count) {
  // Compared in 64 bits, so a count above 0x7FFFFFFF does not turn negative and pass.
  if (std::int64_t(count) > stream->Remaining()) throw EReadError("Chyba čtení proudu: neplatná délka textu"_cp);
}

template <class T>
void WriteBytesOf(TStream* stream, T value) {
  stream->WriteBuffer(&value, sizeof value);
}

template <class T>
void ReadBytesOf(TStream* stream, T& value) {
  stream->ReadBuffer(&value, sizeof value);
}

}  // namespace

void Write(TStream* stream, const void* bytes, std::uint32_t count) {
  WriteBytesOf(stream, count);
  stream->WriteBuffer(bytes, count);
}

void Write(TStream* stream, const char* text, std::uint32_t count) {
  // A null text is stored just like an empty one, and the allocating Read returns null for both.
  if (!text) {
    WriteBytesOf(stream, std::uint32_t(0));
    return;
  }
  // 0xFFFFFFFF asks for the text to be measured, which needs a terminating zero; other counts are
  // taken as given.
  if (count == 0xFFFFFFFF) count = std::uint32_t(std::strlen(text));
  Write(stream, static_cast<const void*>(text), count);
}

void WriteShort(TStream* stream, const char* text, std::uint8_t count) {
  if (!text) {
    WriteBytesOf(stream, std::uint8_t(0));
    return;
  }
  // 255 asks for measuring here. The count has one byte, so a text of 300 characters is cut to its
  // first 255.
  if (count == 255) count = std::uint8_t(std::min<std::size_t>(std::strlen(text), 255));
  WriteBytesOf(stream, count);
  stream->WriteBuffer(text, count);
}

void WriteBuffer(TStream* stream, const void* bytes, std::uint32_t count) { stream->WriteBuffer(bytes, count); }

// A null buffer skips the bytes by reading them into scratch: 10000 bytes go as 4096, 4096 and
// 1808.
void ReadBuffer(TStream* stream, void* buffer, std::uint32_t count) {
  if (buffer) {
    stream->ReadBuffer(buffer, count);
    return;
  }
  char scratch[4096];
  for (std::uint32_t left = count; left > 0;) {
    const std::uint32_t chunk = std::min<std::uint32_t>(left, sizeof scratch);
    stream->ReadBuffer(scratch, chunk);
    left -= chunk;
  }
}

void Read(TStream* stream, char* buffer, std::uint32_t size) {
  std::uint32_t count = 0;
  ReadBytesOf(stream, count);
  // Equality is refused too, because the terminating zero needs a place: a size of 8 takes at most
  // 7 characters, and a size of 0 takes nothing.
  if (count >= size) RaiseBadLength();
  stream->ReadBuffer(buffer, count);
  buffer[count] = 0;
}

// The caller owns the result and frees it with delete[]. The pointer's earlier value is
// overwritten without being freed, and it stays as it was if reading throws.
char* Read(TStream* stream, char*& text) {
  std::uint32_t count = 0;
  ReadBytesOf(stream, count);
  if (count == 0) return text = nullptr;
  RequireRemaining(stream, count);
  // Widened before adding 1, so a count of 0xFFFFFFFF does not wrap to 0 where size_t has 64 bits.
  std::unique_ptr<char[]> read(new char[std::size_t(count) + 1]);
  stream->ReadBuffer(read.get(), count);
  read[count] = 0;
  return text = read.release();
}

void ReadShort(TStream* stream, char* buffer, std::uint8_t size) {
  try {
    std::uint8_t count = 0;
    ReadBytesOf(stream, count);
    if (count >= size) RaiseBadLength();
    stream->ReadBuffer(buffer, count);
    buffer[count] = 0;
  } catch (...) {
    // A failed read leaves an empty text, even when some characters had already arrived.
    if (size > 0) buffer[0] = 0;
    throw;
  }
}

// A marker of 0 is followed by a 16-bit number, and text is left untouched. Any other marker is
// the buffer size for a short text with its own count byte: marker 6 allows up to 5 characters. A
// number of 0xFFFF then tells the caller to use the text, which it must free with delete[].
void ReadAtom(TStream* stream, char*& text, std::uint16_t& number) {
  std::uint8_t marker = 0;
  ReadBytesOf(stream, marker);
  if (marker == 0) {
    ReadBytesOf(stream, number);
    return;
  }
  std::unique_ptr<char[]> read(new char[marker]);
  ReadShort(stream, read.get(), marker);
  text = read.release();
  number = 0xFFFF;
}

void Write(TStream* stream, bool value) { WriteBytesOf(stream, std::uint8_t(value ? 1 : 0)); }
void Write(TStream* stream, char value) { WriteBytesOf(stream, value); }
void Write(TStream* stream, std::uint8_t value) { WriteBytesOf(stream, value); }
void Write(TStream* stream, std::int8_t value) { WriteBytesOf(stream, value); }
void Write(TStream* stream, std::uint16_t value) { WriteBytesOf(stream, value); }
void Write(TStream* stream, std::int16_t value) { WriteBytesOf(stream, value); }
void Write(TStream* stream, std::uint32_t value) { WriteBytesOf(stream, value); }
void Write(TStream* stream, std::int32_t value) { WriteBytesOf(stream, value); }
void Write(TStream* stream, std::uint64_t value) { WriteBytesOf(stream, value); }
void Write(TStream* stream, std::int64_t value) { WriteBytesOf(stream, value); }
void Write(TStream* stream, double value) { WriteBytesOf(stream, value); }
void Write(TStream* stream, const TKXString& value) { value.Write(stream); }
void Write(TStream* stream, const TKXFile& value) { value.Write(stream); }
void Write(TStream* stream, const TKXExpression& value) { value.Write(stream); }

void Write(TStream* stream, const TWPRtfStorage* value) {
  // Saved to memory first, so an exception while saving leaves nothing of the document in the
  // target stream.
  TMemoryStream saved;
  if (value) {
    value->SaveToStream(saved);
  } else {
    // A null value is written as an empty document, so the reader still finds one to load.
    TWPRtfStorage().SaveToStream(saved);
  }
  stream->WriteBuffer(saved.Memory(), std::size_t(saved.GetSize()));
}

void Read(TStream* stream, bool& value) {
  // Read as a byte because a bool may hold only 0 or 1; any nonzero byte counts as true.
  std::uint8_t byte = 0;
  ReadBytesOf(stream, byte);
  value = byte != 0;
}

void Read(TStream* stream, char& value) { ReadBytesOf(stream, value); }
void Read(TStream* stream, std::uint8_t& value) { ReadBytesOf(stream, value); }
void Read(TStream* stream, std::int8_t& value) { ReadBytesOf(stream, value); }
void Read(TStream* stream, std::uint16_t& value) { ReadBytesOf(stream, value); }
void Read(TStream* stream, std::int16_t& value) { ReadBytesOf(stream, value); }
void Read(TStream* stream, std::uint32_t& value) { ReadBytesOf(stream, value); }
void Read(TStream* stream, std::int32_t& value) { ReadBytesOf(stream, value); }
void Read(TStream* stream, std::uint64_t& value) { ReadBytesOf(stream, value); }
void Read(TStream* stream, std::int64_t& value) { ReadBytesOf(stream, value); }
void Read(TStream* stream, double& value) { ReadBytesOf(stream, value); }
void Read(TStream* stream, TKXString& value) { value.Read(stream); }
void Read(TStream* stream, TKXFile& value) { value.Read(stream); }
void Read(TStream* stream, TKXExpression& value) { value.Read(stream); }

void Read(TStream* stream, TWPRtfStorage* value) {
  if (value) {
    value->LoadFromStream(*stream, "");
  } else {
    // Without a target the document is loaded into a temporary and dropped, which still moves the
    // stream on.
    TWPRtfStorage().LoadFromStream(*stream, "");
  }
}

void ReadOld(TStream* stream, TKXString& value) { value.ReadOld(stream); }
