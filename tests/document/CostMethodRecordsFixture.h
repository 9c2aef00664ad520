/*
 * Gives tests of the cost-method records their class registration, helpers to write, read and
 * reach nested records, and a builder for stored bytes. The suite registers the classes once,
 * before any record is created. A test can turn a record into bytes and read it back, or build
 * with StoredRecord the bytes of an earlier layout and pass them to ReadBack.
 */
#pragma once

#include "core/KXDataClassObject.h"
#include "core/KXList.h"
#include "core/KXStreamIO.h"
#include "document/CostMethodRecords.h"
#include "platform/rtl/Stream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

// Registers the cost-method records with a small class standing in for the price catalogue's
// "DC_THU_ITEM", which sits in a library above the document's.
class CostMethodRecordsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Both are static because the class is used by the tests long after this function returns. It
    // is declared only if the name is still free, and before the cost-method records are
    // registered.
    static DataItem catalogueItems[] = {
        {"Nazev", dtString, nullptr, 0, 0, 1, nullptr},
        {"Cena", dtDouble, nullptr, 0, 0, 1, nullptr},
        {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
    };
    static TKXDataClass catalogueItem;
    if (!TKXDataClass::FindDataClass("DC_THU_ITEM"))
      catalogueItem.Declare("DC_THU_ITEM", 0, catalogueItems, 0, nullptr, nullptr, true);
    RegisterCostMethodRecords();
  }

  static AnsiString Written(TKXDataClassObject& record) {
    TMemoryStream stream;
    record.Write(&stream);
    return stream.Bytes();
  }

  static void ReadBack(const AnsiString& bytes, TKXDataClassObject& record) {
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), bytes.size());
    // Writing leaves the position at the end, so it must go back to the start before the read.
    // Bytes left over afterwards mean that the record was not read to its end.
    stream.SetPosition(0);
    record.Read(&stream);
    EXPECT_EQ(stream.Remaining(), 0);
  }

  static TKXDataClassObject& Append(TKXDataObject& owner, const char* list) {
    auto* element = new TKXDataClassObject(owner.GetListClass(list));
    owner.GetList(list)->Insert(element);
    return *element;
  }

  static TKXDataClassObject& Element(TKXDataObject& owner, const char* list, std::uint16_t index) {
    // The cast is to a reference, so an element of another type throws std::bad_cast instead of
    // giving a null pointer.
    return dynamic_cast<TKXDataClassObject&>(*owner.GetList(list)->GetItem(index));
  }

  static TKXDataClassObject& SubRecord(TKXDataObject& owner, const char* item) {
    return dynamic_cast<TKXDataClassObject&>(*owner.GetDataObject(item));
  }
};

// A record as an older version of the program wrote it, entry by entry.
class StoredRecord {
 public:
  // Only the pointer to the class name is kept, so the string must outlive this object; a literal
  // does.
  StoredRecord(const char* className, std::uint16_t version) : className_(className), version_(version) {}

  StoredRecord& Bool(const char* name, bool value) { return Entry(name, dtBool, value); }
  StoredRecord& Byte(const char* name, std::uint8_t value) { return Entry(name, dtByte, value); }
  StoredRecord& Dword(const char* name, std::uint32_t value) { return Entry(name, dtDword, value); }
  StoredRecord& Qword(const char* name, std::uint64_t value) { return Entry(name, dtQword, value); }
  StoredRecord& Double(const char* name, double value) { return Entry(name, dtDouble, value); }
  StoredRecord& String(const char* name, const char* value) {
    Header(name, dtString);
    ::Write(&entries_, value, 0xFFFFFFFF);
    return *this;
  }

  // The count stands before the entries but is known only when all have been added, so the entries
  // collect in a stream of their own and are appended here.
  AnsiString Bytes() const {
    TMemoryStream record;
    ::Write(&record, className_, 0xFFFFFFFF);
    ::Write(&record, version_);
    ::Write(&record, count_);
    entries_.SaveToStream(record);
    return record.Bytes();
  }

 private:
  // The width of the written value follows from T, which the public methods fix through their
  // parameter types. The type tag passed along must match it.
  template <class T>
  StoredRecord& Entry(const char* name, std::uint8_t type, T value) {
    Header(name, type);
    ::Write(&entries_, value);
    return *this;
  }

  void Header(const char* name, std::uint8_t type) {
    ::Write(&entries_, name, 0xFFFFFFFF);
    ::Write(&entries_, type);
    ::Write(&entries_, kItemFlagInitial);
    ++count_;
  }

  const char* className_;
  std::uint16_t version_;
  std::uint32_t count_ = 0;
  TMemoryStream entries_;
};
