/*
 * Keeps a text in a heap buffer with a length and a growth step, and edits it in place. Changes of
 * size go through Resize, which alone allocates or moves the buffer. Copying assignments fill the
 * text through Assign and the appending operators through Insert; both first copy a source lying
 * in the string's own buffer, because Resize may move it. Both stream readers take a length and
 * end in ReadCharacters.
 */
#include "core/text/KXString.h"

#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <typeinfo>
#include <utility>

namespace {

std::uint32_t TextLength(const char* text) { return text ? std::uint32_t(std::strlen(text)) : 0; }

char* Allocate(std::uint32_t bytes) {
  auto* p = static_cast<char*>(std::malloc(bytes));
  if (!p) throw std::bad_alloc();
  return p;
}

// Every text that has never held a character shares this one 0 byte instead of a buffer of
// its own: records make a text for each of their text items, most of which stay empty or are
// read over at once. It is never written; a text gets a buffer when it first grows.
char kTextNeverFilled[1] = {0};

// Compares addresses, not content: a text that was filled and then cleared still owns a buffer to
// free.
bool IsNeverFilled(const char* data) { return data == kTextNeverFilled; }

}  // namespace

TKXString::TKXString() : TKXString(static_cast<const char*>(nullptr), kDefaultStep) {}

TKXString::TKXString(const char* text, std::uint16_t step)
    : data_(kTextNeverFilled), length_(0), step_(step ? step : kDefaultStep) {
  Assign(text, TextLength(text));
}

TKXString::TKXString(const TKXString& other, std::uint16_t step)
    : TKXString(static_cast<const char*>(nullptr), step) {
  Assign(other.data_, other.length_);
}

TKXString::TKXString(const AnsiString& text, std::uint16_t step)
    : TKXString(static_cast<const char*>(nullptr), step) {
  Assign(text.data(), std::uint32_t(text.size()));
}

TKXString::TKXString(std::uint32_t length, std::uint16_t step)
    : TKXString(static_cast<const char*>(nullptr), step) {
  Resize(length);
}

// Takes other's step before swapping, because Allocation derives the buffer's size from length and
// step. other is left empty but usable.
TKXString::TKXString(TKXString&& other) : TKXString(static_cast<const char*>(nullptr), other.Step()) {
  std::swap(data_, other.data_);
  std::swap(length_, other.length_);
}

TKXString::~TKXString() {
  if (!IsNeverFilled(data_)) std::free(data_);
}

TKXString& TKXString::operator=(char c) {
  Assign(&c, 1);
  return *this;
}

TKXString& TKXString::operator=(const char* text) {
  Assign(text, TextLength(text));
  return *this;
}

TKXString& TKXString::operator=(const TKXString& other) {
  if (this != &other) Assign(other.data_, other.length_);
  return *this;
}

TKXString& TKXString::operator=(TKXString&& other) noexcept {
  std::swap(data_, other.data_);
  std::swap(length_, other.length_);
  std::swap(step_, other.step_);
  return *this;
}

TKXString& TKXString::operator=(const AnsiString& text) {
  Assign(text.data(), std::uint32_t(text.size()));
  return *this;
}

TKXString::operator AnsiString() const { return AnsiString(data_ ? data_ : ""); }

// The capacity is computed from length_ and step_, not stored. With step 16, lengths 0 to 15 take
// 16 bytes and length 16 takes 32, so the 0 byte has room. Added characters are left for the
// caller to fill.
void TKXString::Resize(std::uint32_t length) {
  if (IsNeverFilled(data_)) {
    if (length == 0) return;
    data_ = Allocate(Allocation(length));
    // Insert moves the old 0 byte along with the tail, so a fresh buffer must begin with one.
    data_[0] = 0;
  } else if (Allocation(length) != Allocation(length_)) {
    auto* p = static_cast<char*>(std::realloc(data_, Allocation(length)));
    // On failure realloc leaves the old block valid, and data_ still points to it, so the text
    // survives.
    if (!p) throw std::bad_alloc();
    data_ = p;
  }
  length_ = length;
  data_[length_] = 0;
}

void TKXString::Assign(const char* text, std::uint32_t count) {
  if (count == 0) {
    Resize(0);
    return;
  }
  if (text && text >= data_ && text <= data_ + length_) {
    // Assigning a part of itself: keep the source alive through the reallocation.
    TKXString copy(text, count);
    Assign(copy.data_, count);
    return;
  }
  Resize(count);
  if (count) std::memcpy(data_, text, count);
}

void TKXString::Append(const char* text, std::uint32_t count) { Insert(length_, text, count); }

TKXString TKXString::operator+(const char* text) const {
  TKXString result(*this, Step());
  result += text;
  return result;
}

TKXString TKXString::operator+(const TKXString& other) const {
  TKXString result(*this, Step());
  result += other;
  return result;
}

TKXString& TKXString::operator+=(char c) {
  Insert(length_, c);
  return *this;
}

TKXString& TKXString::operator+=(const char* text) {
  Append(text, TextLength(text));
  return *this;
}

TKXString& TKXString::operator+=(const TKXString& other) {
  Insert(length_, other);
  return *this;
}

TKXString& TKXString::operator+=(const AnsiString& text) {
  Insert(length_, text);
  return *this;
}

// Compares bytes exactly, while < and > use the collation: "a" and "A" differ here, yet neither is
// smaller. Null equals no text.
bool TKXString::operator==(const char* text) const { return text && std::strcmp(data_, text) == 0; }

bool TKXString::operator==(const TKXString& other) const { return *this == other.data_; }

bool TKXString::operator==(const AnsiString& text) const { return *this == text.c_str(); }

bool TKXString::operator<(const char* text) const { return text && str_cmp(data_, text) < 0; }

bool TKXString::operator>(const char* text) const { return text && str_cmp(data_, text) > 0; }

void TKXString::Insert(std::uint32_t position, char c) { Insert(position, &c, 1); }

void TKXString::Insert(std::uint32_t position, const char* text, std::uint32_t count) {
  if (!text) return;
  if (count == kAll) count = TextLength(text);
  if (count == 0) return;
  if (text >= data_ && text <= data_ + length_) {
    const TKXString copy(text, count);
    Insert(position, copy.data_, count);
    return;
  }
  const std::uint32_t old = length_;
  Resize(old + count);
  // The tail moves with its 0 byte before the gap is filled: inserting "b" at 1 into "ac" moves 2
  // - 1 + 1 = 2 bytes from offset 1 to 2.
  std::memmove(data_ + position + count, data_ + position, old - position + 1);
  std::memcpy(data_ + position, text, count);
}

void TKXString::Insert(std::uint32_t position, const TKXString& text) {
  const TKXString copy(text);  // the argument may be this string
  Insert(position, copy.data_, copy.length_);
}

void TKXString::Insert(std::uint32_t position, const AnsiString& text) {
  Insert(position, text.data(), std::uint32_t(text.size()));
}

// Overwrites characters and lengthens the text when they reach past its end, but never shortens
// it: "xyz" at 4 turns "abcdef" into "abcdxyz". source must hold count bytes.
void TKXString::Replace(std::uint32_t position, const char* source, std::uint32_t count) {
  if (position + count > length_) {
    // Only growth calls for a copy; without a reallocation memmove copes with overlapping bytes.
    if (source >= data_ && source <= data_ + length_) {
      const TKXString copy(source, count);
      Replace(position, copy.data_, count);
      return;
    }
    Resize(position + count);
  }
  std::memmove(data_ + position, source, count);
}

void TKXString::Replace(std::uint32_t position, const TKXString& source, std::uint32_t count) {
  Replace(position, source.data_, count);
}

void TKXString::Replace(std::uint32_t position, const AnsiString& source, std::uint32_t count) {
  Replace(position, source.data(), count);
}

// position + count must not exceed the length, or the unsigned size passed to memmove wraps
// around.
void TKXString::Remove(std::uint32_t position, std::uint32_t count) {
  if (count == 0) return;
  // The tail moves first, since shrinking the buffer could cut it off.
  std::memmove(data_ + position, data_ + position + count, length_ - position - count + 1);
  Resize(length_ - count);
}

void TKXString::Clear() { Resize(0); }

void TKXString::Cut(std::uint32_t length) {
  if (length < length_) Resize(length);
}

// Strips spaces only, not tabs or line ends; a text of nothing but spaces becomes empty.
void TKXString::Trim() {
  std::uint32_t leading = 0;
  while (leading < length_ && data_[leading] == ' ') ++leading;
  if (leading) Remove(0, leading);
  std::uint32_t length = length_;
  while (length > 0 && data_[length - 1] == ' ') --length;
  Cut(length);
}

namespace {

// Packs the kept characters to the front of the same buffer; the write index never passes the read
// index. No 0 byte is written, so the caller must Resize to kept.
template <typename Drop>
void RemoveWhere(char* data, std::uint32_t length, std::uint32_t& kept, Drop drop) {
  kept = 0;
  for (std::uint32_t i = 0; i < length; ++i)
    if (!drop(data[i])) data[kept++] = data[i];
}

}  // namespace

void TKXString::RemoveSpaces() {
  std::uint32_t kept;
  RemoveWhere(data_, length_, kept, [](char c) { return c == ' '; });
  Resize(kept);
}

void TKXString::RemoveSlashes() {
  std::uint32_t kept;
  RemoveWhere(data_, length_, kept, [](char c) { return c == '/' || c == '\\'; });
  Resize(kept);
}

// Splits off the part before the first separator and drops that separator: "a;b" returns "a" and
// leaves "b". Without a separator the whole text is returned and this one ends empty.
TKXString TKXString::RemoveSubStringSep(char separator) {
  std::uint32_t n = 0;
  while (n < length_ && data_[n] != separator) ++n;
  TKXString head(std::uint32_t(0), Step());
  head.Assign(data_, n);
  Remove(0, n < length_ ? n + 1 : n);
  return head;
}

// Replaces everything from position on, so later characters are lost. Formatting finishes before
// the string changes, which lets the arguments point into its own text.
void TKXString::FormatAt(std::uint32_t position, const char* format, va_list args) {
  // One buffer shared by all strings, as callers have always relied on its 1,023-character
  // bound; vsnprintf truncates instead of overrunning it.
  static char buffer[1024];
  const int written = std::vsnprintf(buffer, sizeof buffer, format, args);
  // vsnprintf returns the length the full result would have: 2000 is capped to the 1023 characters
  // really stored. A negative result, an error, gives no text.
  const std::uint32_t count = written < 0 ? 0 : std::uint32_t(std::min<int>(written, sizeof buffer - 1));
  Resize(position + count);
  std::memcpy(data_ + position, buffer, count);
}

void TKXString::PrintF(const char* format, ...) {
  va_list args;
  va_start(args, format);
  FormatAt(0, format, args);
  va_end(args);
}

void TKXString::PrintF(std::uint32_t position, const char* format, ...) {
  va_list args;
  va_start(args, format);
  FormatAt(position, format, args);
  va_end(args);
}

// Stores a 4-byte length in the machine's byte order, then the characters without the 0 byte, as
// Read expects.
void TKXString::Write(TStream* stream) const {
  const std::uint32_t length = length_;
  stream->WriteBuffer(&length, sizeof length);
  stream->WriteBuffer(data_, length_);
}

namespace {

// Reads count characters into the string, refusing a length the stream cannot hold, so
// that a damaged length never allocates gigabytes before failing. A plain memory stream's
// characters are copied into the string's own buffer, which keeps its allocation when the
// text fits it (a stored record's texts replace their items' fresh ones); any other stream
// is read into a new text first, so that a stream failing halfway leaves the string as it was.
void ReadCharacters(TKXString& text, TStream* stream, std::uint32_t count) {
  if (std::int64_t(count) > stream->Remaining()) throw EReadError("Chyba čtení proudu: neplatná délka textu"_cp);
  // The exact type is tested, since a derived stream may read its bytes in another way.
  if (typeid(*stream) == typeid(TMemoryStream)) {
    auto& memory = static_cast<TMemoryStream&>(*stream);
    text.Replace(0, memory.Memory() + memory.GetPosition(), count);
    // Replace keeps the tail of a longer old text: "xy" over "abcdef" gives "xycdef", which is cut
    // to "xy" here.
    text.Cut(count);
    // The bytes were copied without ReadBuffer, so the position has to be advanced separately.
    memory.Seek(count, soCurrent);
    return;
  }
  TKXString read(count, text.Step());
  stream->ReadBuffer(read.Data(), count);
  text = std::move(read);
}

}  // namespace

void TKXString::Read(TStream* stream) {
  std::uint32_t length = 0;
  stream->ReadBuffer(&length, sizeof length);
  ReadCharacters(*this, stream, length);
}

// Here the length takes 2 bytes, and 0xFFFF marks that a 4-byte length follows, so 65535
// characters or more need the long form.
void TKXString::ReadOld(TStream* stream) {
  std::uint16_t shortLength = 0;
  stream->ReadBuffer(&shortLength, sizeof shortLength);
  std::uint32_t length = shortLength;
  if (shortLength == 0xFFFF) stream->ReadBuffer(&length, sizeof length);
  ReadCharacters(*this, stream, length);
}
