#pragma once

// Helpers for the tests of declared data classes: what a class holds, records written to bytes
// and read back, records as older versions wrote them, and runners for tables of expectations.

#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

class TKXFile;
class TKXList;

// The class's item names in order, each followed by "|" but the last.
std::string ItemNames(const TKXDataClass& dataClass);
// Each item as name:type code; an Array adds its element type and count ("/9x17"), a
// DataObject or List its sub-class (">DC_ADRESA"); "*" marks an item left out of the stream.
// Items are separated by "|".
std::string ItemsOf(const TKXDataClass& dataClass);
// How many of the class's items a written record holds.
std::uint32_t StoredCount(const TKXDataClass& dataClass);

// Declares the stand-in under the name unless a class of that name is registered already: a
// small class in place of one that a library above the one under test declares.
void DeclareStandIn(TKXDataClass& standIn, const char* name, DataItem* items);

// The record as it writes itself to a stream.
AnsiString Written(TKXDataClassObject& record);
// Reads the record from the bytes, expecting it to take all of them.
void ReadBack(const AnsiString& bytes, TKXDataClassObject& record);
// Writes the record, reads the bytes into reread and expects reread to write the same bytes
// again; returns them.
AnsiString RoundTrip(TKXDataClassObject& record, TKXDataClassObject& reread);
// The record as written, read back without its class: one row per written item.
TKXDataClassObject WrittenItems(TKXDataClassObject& record);
// Expects the record read back without its class to hold exactly the stored items of the
// class, storedCount of them.
void ExpectOnlyStoredItems(const TKXDataClassObject& written, const TKXDataClass& dataClass,
                           std::uint32_t storedCount);
// Expects a new record of the class to write exactly the stored items of the class.
void ExpectNewRecordWritesOnlyStoredItems(TKXDataClass& dataClass);
// Expects a new record of the class, written and read into another, to be read as a record of
// the class that writes the same bytes again.
void ExpectNewRecordWrittenAgainByteForByte(TKXDataClass& dataClass);
// Expects a new record of the class to refuse the bytes as written by a newer program.
void ExpectRefusedAsNewer(const AnsiString& bytes, TKXDataClass& dataClass);
// Expects the class's converter, given a stored object that is no record of a class, to
// succeed and leave a new record as it was.
void ExpectConvertingNothingKeepsTheRecord(TKXDataClass& dataClass);

// A new record of the list's element class, appended to the list item.
TKXDataClassObject& Append(TKXDataObject& owner, const char* list);
// The record at the index of the list item.
TKXDataClassObject& Element(TKXDataObject& owner, const char* list, std::uint16_t index);
// How many records the list item holds.
std::uint16_t CountOf(TKXDataObject& owner, const char* list);
// The class of a record; null when the object is no record of a class.
TKXDataClass* ClassOf(TKXDataObject* record);

// A record as an older version of the program wrote it, entry by entry.
class StoredRecord {
 public:
  StoredRecord(const char* className, std::uint16_t version) : className_(className), version_(version) {}

  StoredRecord& Bool(const char* name, bool value);
  StoredRecord& Byte(const char* name, std::uint8_t value);
  StoredRecord& Dword(const char* name, std::uint32_t value);
  StoredRecord& Qword(const char* name, std::uint64_t value);
  StoredRecord& Double(const char* name, double value);
  StoredRecord& String(const char* name, const char* value);
  StoredRecord& List(const char* name, TKXList& list);
  StoredRecord& File(const char* name, const TKXFile& file);

  AnsiString Bytes() const;

 private:
  template <class T>
  StoredRecord& Entry(const char* name, std::uint8_t type, T value);
  void Header(const char* name, std::uint8_t type);

  const char* className_;
  std::uint16_t version_;
  std::uint32_t count_ = 0;
  TMemoryStream entries_;
};

// The sub-class an item should name: the class itself, or the registered name of a class that
// the test declares at run time; null for none.
class ExpectedSub {
 public:
  constexpr ExpectedSub(std::nullptr_t) {}
  constexpr ExpectedSub(TKXDataClass* dataClass) : class_(dataClass) {}
  constexpr ExpectedSub(const char* name) : name_(name) {}

  TKXDataClass* Class() const;

 private:
  TKXDataClass* class_ = nullptr;
  const char* name_ = nullptr;
};

struct ItemShape {
  TKXDataClass* dataClass;
  const char* item;
  std::uint8_t type;
  ExpectedSub sub;
  bool stored;
};

// Each item has its type, sub-class and stored flag.
void ExpectItemShapes(std::span<const ItemShape> shapes);

struct DataClassLayout {
  TKXDataClass* dataClass;
  const char* name;
  std::uint16_t version;
  std::uint32_t count;
  std::uint32_t stored;
  bool initialised;
  bool converted;
  const char* items;  // the item names in order, each followed by "|" but the last; null: not compared
};

// The class holds the layout's items, the stored ones among them, and its routines.
void ExpectItemsAndRoutines(const DataClassLayout& layout);
// Each class is registered under its name with its version, items and routines.
void ExpectDataClassLayouts(std::span<const DataClassLayout> layouts);

struct ItemDescription {
  TKXDataClass* dataClass;
  const char* item;
  const char* description;  // null: the item has none
};

void ExpectItemDescriptions(std::span<const ItemDescription> descriptions);

struct InitialValue {
  TKXDataClass* dataClass;
  const char* item;
  long double value;  // KX_NaN: no value
};

// A number item read by the type its row gives.
long double NumberOf(TKXDataClassObject& record, const char* item);
// A new record of each class holds the value, taken as the double a record stores.
void ExpectInitialValues(std::span<const InitialValue> values);
