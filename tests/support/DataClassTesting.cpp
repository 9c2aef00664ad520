/*
 * Helpers for testing data classes: they describe a class's declared items as text, write records
 * to memory and read them back, and compare declarations and initial values with tables of
 * expectations. Written and ReadBack are the base of the round trip checks, while StoredRecord
 * puts together a record's bytes by hand, without a declared class. The table checks put the class
 * or item in a trace, so a failure names the row it came from.
 */
#include "DataClassTesting.h"

#include "core/data/KXDataEmptyObject.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "core/data/KXStreamIO.h"
#include "core/errors/KXException.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <cmath>

std::string ItemNames(const TKXDataClass& dataClass) {
  std::string names;
  for (std::uint32_t i = 0; i < dataClass.GetCount(); ++i) {
    if (i != 0) names += '|';
    names += dataClass.GetItem(i)->name;
  }
  return names;
}

// Gives one text for each item, joined by "|": the name, ":" and the type number. An array with
// sub number 3 and count 4 adds "/3x4", an item with a class adds ">" and the class name, and "*"
// marks an item that is not stored.
std::string ItemsOf(const TKXDataClass& dataClass) {
  std::string items;
  for (std::uint32_t i = 0; i < dataClass.GetCount(); ++i) {
    const DataItem& row = *dataClass.GetItem(i);
    if (i > 0) items += '|';
    items += std::string(row.name) + ':' + std::to_string(row.type);
    if (row.type == dtArray) items += '/' + std::to_string(row.sub.Number()) + 'x' + std::to_string(row.count);
    if (row.sub.Class()) items += std::string(">") + row.sub.Class()->GetName();
    if (!row.stored) items += '*';
  }
  return items;
}

std::uint32_t StoredCount(const TKXDataClass& dataClass) {
  std::uint32_t stored = 0;
  for (std::uint32_t i = 0; i < dataClass.GetCount(); ++i) stored += dataClass.GetItem(i)->stored != 0 ? 1 : 0;
  return stored;
}

void DeclareStandIn(TKXDataClass& standIn, const char* name, DataItem* items) {
  // A class already registered under the name is kept, so repeated calls do no harm and a real
  // class is not replaced.
  if (!TKXDataClass::FindDataClass(name)) standIn.Declare(name, 0, items, 0, nullptr, nullptr, true);
}

AnsiString Written(TKXDataClassObject& record) {
  TMemoryStream stream;
  record.Write(&stream);
  return stream.Bytes();
}

void ReadBack(const AnsiString& bytes, TKXDataClassObject& record) {
  TMemoryStream stream;
  stream.WriteBuffer(bytes.data(), bytes.size());
  // Writing leaves the position at the end, so it goes back to the start before the read. Bytes
  // left over afterwards mean that the reader and the data disagree on the layout.
  stream.SetPosition(0);
  record.Read(&stream);
  EXPECT_EQ(stream.Remaining(), 0);
}

AnsiString RoundTrip(TKXDataClassObject& record, TKXDataClassObject& reread) {
  const AnsiString bytes = Written(record);
  ReadBack(bytes, reread);
  // Writing the second record again shows whether reading lost or changed anything that gets
  // stored.
  EXPECT_EQ(Written(reread), bytes);
  return bytes;
}

TKXDataClassObject WrittenItems(TKXDataClassObject& record) {
  TMemoryStream stream;
  record.Write(&stream);
  stream.SetPosition(0);
  // This object is given no class, so its items come from the bytes themselves and not from the
  // declaration under test.
  TKXDataClassObject written;
  written.ReadUnknownEx(&stream);
  return written;
}

void ExpectOnlyStoredItems(const TKXDataClassObject& written, const TKXDataClass& dataClass,
                           std::uint32_t storedCount) {
  for (std::uint32_t i = 0; i < dataClass.GetCount(); ++i) {
    const DataItem& row = *dataClass.GetItem(i);
    EXPECT_EQ(written.GetDataClass()->GetItem(row.name) != nullptr, row.stored != 0) << row.name;
  }
  // The loop looks only at declared items; the count also reveals written items that the class
  // does not declare.
  EXPECT_EQ(written.GetDataClass()->GetCount(), storedCount);
}

void ExpectNewRecordWritesOnlyStoredItems(TKXDataClass& dataClass) {
  SCOPED_TRACE(dataClass.GetName());
  TKXDataClassObject record(&dataClass);
  ExpectOnlyStoredItems(WrittenItems(record), dataClass, StoredCount(dataClass));
}

void ExpectNewRecordWrittenAgainByteForByte(TKXDataClass& dataClass) {
  SCOPED_TRACE(dataClass.GetName());
  TKXDataClassObject record(&dataClass);
  TKXDataClassObject reread(&dataClass);
  RoundTrip(record, reread);
  // Reading must leave the record with the registered class, not with another one of the same
  // shape.
  EXPECT_EQ(reread.GetDataClass(), &dataClass);
}

void ExpectRefusedAsNewer(const AnsiString& bytes, TKXDataClass& dataClass) {
  SCOPED_TRACE(dataClass.GetName());
  TKXDataClassObject record(&dataClass);
  try {
    ReadBack(bytes, record);
    // Reached only when the read did not throw. An exception of another type is not caught here
    // and fails the test by itself.
    ADD_FAILURE() << "a newer record was read";
  } catch (const EKXException& e) {
    EXPECT_EQ(e.Message(), AnsiString("Načítaný soubor je uložen novější verzí programu"_cp));
  }
}

void ExpectConvertingNothingKeepsTheRecord(TKXDataClass& dataClass) {
  SCOPED_TRACE(dataClass.GetName());
  TKXDataEmptyObject notARecord;
  TKXDataClassObject withoutClass;
  // Two sources without data to convert: an object of another type and a record without a class.
  // The conversion must return true for both and leave the target's bytes as they were. The class
  // must have a convert function, as it is called unchecked.
  for (TKXDataObject* stored : {static_cast<TKXDataObject*>(&notARecord), static_cast<TKXDataObject*>(&withoutClass)}) {
    TKXDataClassObject record(&dataClass);
    const AnsiString before = Written(record);
    EXPECT_TRUE(dataClass.GetConvertFunction()(stored, &record));
    EXPECT_EQ(Written(record), before);
  }
}

// The element gets the class that the owner gives for the list, and the returned reference lets
// the caller fill it in. The owner must have the list, since GetList's result is used unchecked.
TKXDataClassObject& Append(TKXDataObject& owner, const char* list) {
  auto* element = new TKXDataClassObject(owner.GetListClass(list));
  owner.GetList(list)->Insert(element);
  return *element;
}

TKXDataClassObject& Element(TKXDataObject& owner, const char* list, std::uint16_t index) {
  // The cast to a reference throws std::bad_cast if the element is not a class object.
  return dynamic_cast<TKXDataClassObject&>(*owner.GetList(list)->GetItem(index));
}

std::uint16_t CountOf(TKXDataObject& owner, const char* list) { return owner.GetList(list)->GetCount(); }

TKXDataClass* ClassOf(TKXDataObject* record) {
  // The cast gives null for a null record as well as for another type, so both end in a null
  // class.
  auto* classObject = dynamic_cast<TKXDataClassObject*>(record);
  return classObject ? classObject->GetDataClass() : nullptr;
}

// The number's C++ type, not the tag, selects what Entry writes, so the two must agree in each of
// these methods.
StoredRecord& StoredRecord::Bool(const char* name, bool value) { return Entry(name, dtBool, value); }
StoredRecord& StoredRecord::Byte(const char* name, std::uint8_t value) { return Entry(name, dtByte, value); }
StoredRecord& StoredRecord::Dword(const char* name, std::uint32_t value) { return Entry(name, dtDword, value); }
StoredRecord& StoredRecord::Qword(const char* name, std::uint64_t value) { return Entry(name, dtQword, value); }
StoredRecord& StoredRecord::Double(const char* name, double value) { return Entry(name, dtDouble, value); }

StoredRecord& StoredRecord::String(const char* name, const char* value) {
  Header(name, dtString);
  ::Write(&entries_, value, 0xFFFFFFFF);
  return *this;
}

StoredRecord& StoredRecord::List(const char* name, TKXList& list) {
  // The header goes first and the list writes itself straight after it, into the same stream.
  Header(name, dtList);
  list.Write(&entries_);
  return *this;
}

StoredRecord& StoredRecord::File(const char* name, const TKXFile& file) {
  Header(name, dtFile);
  file.Write(&entries_);
  return *this;
}

// The class name, version and item count precede the items. As the count is known only once the
// items are added, these gather in entries_ and are copied behind it here.
AnsiString StoredRecord::Bytes() const {
  TMemoryStream record;
  ::Write(&record, className_, 0xFFFFFFFF);
  ::Write(&record, version_);
  ::Write(&record, count_);
  entries_.SaveToStream(record);
  return record.Bytes();
}

template <class T>
StoredRecord& StoredRecord::Entry(const char* name, std::uint8_t type, T value) {
  Header(name, type);
  ::Write(&entries_, value);
  return *this;
}

// Writes what stands before an item's value: name, type and flag. It also counts the item, so
// calling Bool and then Byte raises count_ by 2; a value must follow each header.
void StoredRecord::Header(const char* name, std::uint8_t type) {
  ::Write(&entries_, name, 0xFFFFFFFF);
  ::Write(&entries_, type);
  ::Write(&entries_, kItemFlagInitial);
  ++count_;
}

// A name is looked up at the time of the call, so a table may name a class that is registered
// after the table was built.
TKXDataClass* ExpectedSub::Class() const { return name_ ? TKXDataClass::FindDataClass(name_) : class_; }

void ExpectItemShapes(std::span<const ItemShape> shapes) {
  for (const ItemShape& shape : shapes) {
    SCOPED_TRACE(std::string(shape.dataClass->GetName()) + "." + shape.item);
    const DataItem* row = shape.dataClass->GetItem(shape.item);
    // ASSERT leaves the function, so a missing item also ends the check of the shapes after it.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->type, shape.type);
    EXPECT_EQ(row->sub.Class(), shape.sub.Class());
    EXPECT_EQ(row->stored != 0, shape.stored);
  }
}

void ExpectItemsAndRoutines(const DataClassLayout& layout) {
  EXPECT_EQ(layout.dataClass->GetCount(), layout.count);
  // A layout without an item list skips the names but still has its counts checked.
  if (layout.items) EXPECT_EQ(ItemNames(*layout.dataClass), layout.items);
  EXPECT_EQ(StoredCount(*layout.dataClass), layout.stored);
  EXPECT_EQ(layout.dataClass->GetInitFunction() != nullptr, layout.initialised);
  EXPECT_EQ(layout.dataClass->GetConvertFunction() != nullptr, layout.converted);
}

void ExpectDataClassLayouts(std::span<const DataClassLayout> layouts) {
  for (const DataClassLayout& layout : layouts) {
    SCOPED_TRACE(layout.name);
    // The registry must return this very object for the name, not just a class that looks alike.
    EXPECT_EQ(TKXDataClass::FindDataClass(layout.name), layout.dataClass);
    EXPECT_STREQ(layout.dataClass->GetName(), layout.name);
    EXPECT_EQ(layout.dataClass->GetVersion(), layout.version);
    ExpectItemsAndRoutines(layout);
    EXPECT_TRUE(layout.dataClass->IsRegisterFlag());
  }
}

void ExpectItemDescriptions(std::span<const ItemDescription> descriptions) {
  for (const ItemDescription& expected : descriptions) {
    SCOPED_TRACE(expected.item);
    const DataItem* row = expected.dataClass->GetItem(expected.item);
    ASSERT_NE(row, nullptr);
    // A null expectation means that the item must have no description at all, which is different
    // from an empty one.
    if (expected.description)
      EXPECT_STREQ(row->description, expected.description);
    else
      EXPECT_EQ(row->description, nullptr);
  }
}

// Reads an item by its declared type and widens it to one type for comparing. A double holds whole
// numbers exactly only up to 2^53, too little for a Qword.
long double NumberOf(TKXDataClassObject& record, const char* item) {
  const DataItem* row = record.GetDataClass()->GetItem(item);
  if (!row) ADD_FAILURE() << "no item " << item;
  // A missing item takes dtNone and lands in the default branch, so it reports two failures and
  // gives 0 instead of using a null row.
  switch (row ? row->type : std::uint8_t(dtNone)) {
    case dtBool:
      return record.GetBool(item) ? 1 : 0;
    case dtByte:
      return record.GetByte(item);
    case dtWord:
      return record.GetWord(item);
    case dtDword:
      return record.GetDword(item);
    case dtQword:
      return record.GetQword(item);
    case dtInt8:
      return record.GetInt8(item);
    case dtInt32:
      return record.GetInt32(item);
    case dtDouble:
      return record.GetDouble(item);
    default:
      ADD_FAILURE() << item << " is not a number";
      return 0;
  }
}

void ExpectInitialValues(std::span<const InitialValue> values) {
  for (const InitialValue& expected : values) {
    SCOPED_TRACE(std::string(expected.dataClass->GetName()) + "." + expected.item);
    TKXDataClassObject record(expected.dataClass);
    const long double value = NumberOf(record, expected.item);
    // NaN is not equal to itself, so it needs its own test. Other expectations are rounded to
    // double first: 0.1L can carry more digits than the 0.1 that a Double item holds, and the two
    // would differ.
    if (std::isnan(expected.value))
      EXPECT_TRUE(std::isnan(value));
    else
      EXPECT_EQ(value, static_cast<long double>(static_cast<double>(expected.value)));
  }
}
