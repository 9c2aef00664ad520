#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class TKXString;
class TStream;
class TMemoryStream;

// The head of one stored entry of a record: its name, type code and flag byte, and for an
// Array its element type and element count. The name lies in the memory stream's bytes or in
// the head's own buffer, and holds until the next head is read.
struct StoredEntryHead {
  std::string_view name;
  std::string nameBuffer;
  std::uint8_t type = 0;
  std::uint8_t flag = 0;
  std::uint8_t elementType = 0;
  std::uint32_t elements = 0;
};

// Reads the heads of a record's entries one after the other. An appraisal is read from memory
// a few bytes at a time, so the heads of a plain memory stream are taken from its bytes with a
// single seek each instead of a stream call per field; a head that the bytes left do not hold
// whole, and every head of any other stream, is read through the stream's calls, which raise
// EReadError for a stream cut short, a name longer than the stream or an element count it
// cannot hold.
//
// What is taken from the bytes moves the stream only when Settle is called (or the reader
// goes), so a plain value that follows its head is taken with the head without a seek between.
class StoredEntryHeads {
 public:
  explicit StoredEntryHeads(TStream* stream);
  ~StoredEntryHeads() { Settle(); }
  StoredEntryHeads(const StoredEntryHeads&) = delete;
  StoredEntryHeads& operator=(const StoredEntryHeads&) = delete;

  void Next(StoredEntryHead& head);
  // The number or bool of the type that follows the head just taken from the bytes, into its
  // place in a record's buffer; false, with nothing taken, when the head was read through the
  // stream or the bytes left are too few.
  bool TakePlainValue(std::uint8_t type, void* value);
  // The text (its 32-bit length, then its characters) that follows the head just taken from
  // the bytes, into the string; false, with nothing taken, when the head was read through the
  // stream or the bytes left do not hold the text whole.
  bool TakeText(TKXString& text);
  // Puts the stream after everything taken from its bytes; called before the stream is read
  // through its own calls.
  void Settle();

 private:
  bool TakeFromMemory(StoredEntryHead& head);

  TStream* stream_;
  TMemoryStream* memory_ = nullptr;
  std::int64_t end_ = 0;
  // Where the stream is to stand after what was taken from its bytes; -1 when it stands there.
  std::int64_t unsettled_ = -1;
};

// The fewest bytes one stored value of the type takes; 0 for the codes that store nothing.
std::uint32_t MinStoredValueBytes(std::uint8_t type);
// A count read from the stream must fit in what the stream still holds: EReadError otherwise.
void RequireStoredRoom(TStream* stream, std::uint32_t count, std::uint32_t minBytes);
// A name stored as a long text (an entry's, a record's class), into a buffer that the caller
// may reuse from name to name; a length the stream cannot hold raises EReadError first.
void ReadStoredName(TStream* stream, std::string& name);
// The same name, seen in a plain memory stream's own bytes where they hold it whole, read into
// the buffer otherwise: a record's class name is mostly longer than a short text of the
// standard library holds without an allocation. The view holds while the stream's bytes and
// the buffer stay unchanged.
std::string_view ReadStoredNameInPlace(TStream* stream, std::string& buffer);
