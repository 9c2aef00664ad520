#pragma once

#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"

#include <cstdint>
#include <string_view>
#include <vector>

// One record of a data class: all item values in one buffer laid out by the class.
//
// The record owns the values of its String, BookCode, rich-text, Expression, File, List and
// Bundle items and the sub-records of DataObject items that name a sub-class (unless flag bit
// 2 marks the List, Bundle or DataObject as not owned). It also owns the Basic objects and the
// sub-records of DataObject items without a sub-class that it created itself (by reading or
// copying), for as long as the item still holds them; whatever a caller puts into those items
// stays the caller's.
class TKXDataClassObject : public TKXDataObject {
 public:
  static _class_description* class_desc;
  // Registers "TKXDataClassObject" under "TKXDataObject".
  static void RegisterClass();
  // The registered create and copy functions.
  static TKXBasic* CreateObj();
  static TKXBasic* CopyObj(const TKXBasic* source);
  // A new record of the class; null for a null class.
  static TKXDataClassObject* CreateDCO(TKXDataClass* dataClass);

  // Without class: no buffer.
  TKXDataClassObject() = default;
  explicit TKXDataClassObject(std::nullptr_t) {}
  // A new record: every item at its initial value, then the class's init function.
  explicit TKXDataClassObject(TKXDataClass* dataClass);
  // A copy: the source's class and values; the init function is not called. A null source or
  // one without class gives a record without class.
  explicit TKXDataClassObject(const TKXDataClassObject* source);
  TKXDataClassObject(const TKXDataClassObject& source);
  TKXDataClassObject& operator=(const TKXDataClassObject&) = delete;
  ~TKXDataClassObject() override;

  _class_description* _get_class_desc() const override;
  // The record format. A record without class or buffer writes the error record and tells
  // the user that the data are damaged.
  void Write(TStream* stream) override;
  // Replaces class and values by the next record of the stream. Raises EKXException for an
  // unknown class, a newer version, and damaged or too deeply nested records; the stream's
  // own errors pass on.
  void Read(TStream* stream) override;
  void WriteToRegistry(HKEY root, const TKXString& key) override;
  void ReadFromRegistry(HKEY root, const TKXString& key) override;
  void* GetInternalData() override;
  // The exact number of bytes that Write produces (for lists and bundles, as exact as their
  // elements' own figures).
  std::uint32_t WriteGetSize() override;

  void CreateDataObject(const char* path, std::uint16_t index) override;
  void* GetData(const char* path, std::uint8_t& requested, std::uint16_t index) override;
  // Copies item by item, matching names and type codes; a null source resets the record.
  void Assign(TKXDataObject* source) override;
  // Whether Assign of this record onto another of its class, made with the class's defaults
  // and assigned from any records since, leaves that one with exactly this record's values
  // and flags: every item is marked to be copied and owned here, holds every object that
  // Assign copies and none that it passes over or duplicates, and the elements of its lists
  // and its sub-records are records of their rows' classes of which the same holds. (Records
  // start with lists that hold only elements of their rows' classes.)
  bool IsAssignedWhole() const;
  std::uint8_t* GetFlagData(const char* path, std::uint8_t& requested, std::uint16_t index) override;
  bool IsDataEmptyObject() override { return false; }
  std::uint16_t GetRichTextDefaultEC(const char* path, std::uint16_t index) override;

  TKXDataClass* GetDataClass() const { return dataClass_; }
  // The class's version; 0xFFFF without class.
  std::uint16_t GetVersion() const;
  bool IsEmpty() const { return !buffer_ || !dataClass_; }
  bool IsGeneric() const { return generic_; }

  // Releases the values and the buffer; the class stays.
  void PurgeData();
  // Switches to another class, keeping the values whose names and types agree.
  void SetDataClass(TKXDataClass* dataClass);
  void SetDataClass(const TKXDataClassObject* other);
  void SetDataClass(std::nullptr_t) { SetDataClass(static_cast<TKXDataClass*>(nullptr)); }
  // Adds a row to the record's class and grows the buffer. Only for a record whose class no
  // other record holds: EKXException otherwise.
  std::uint32_t InsertItem(DataItem* row);
  std::uint32_t InsertItem(const char* name, std::uint8_t type, DataSub sub, std::uint16_t count);

  // A new record (the caller owns it) read from a record's entry count on, without its class:
  // its private class holds a row per entry. Nested records are read with their classes.
  TKXDataClassObject* ReadUnknown(TStream* stream, std::uint16_t version);
  // Reads a whole record into this one without needing its class or those of its nested
  // records and lists; returns this record.
  TKXDataClassObject* ReadUnknownEx(TStream* stream);
  // Reads one value of the type and drops it.
  void SkipItem(TStream* stream, std::uint8_t type);

  // The buffer, and the places of an item's flag byte and value in it.
  unsigned char* GetBuffer() const { return buffer_; }
  std::uint8_t* ItemFlag(const DataItem& row) const { return buffer_ + row.offset; }
  void* ItemValue(const DataItem& row) const { return buffer_ + row.offset + 1; }
  std::uint8_t* ElementFlag(const DataItem& row, std::uint32_t i) const {
    return buffer_ + row.offset + i * kxdata::ArrayStride(std::uint8_t(row.sub.Number()));
  }
  void* ElementValue(const DataItem& row, std::uint32_t i) const { return ElementFlag(row, i) + 1; }
  template <class T>
  T& Slot(const DataItem& row) const {
    return *static_cast<T*>(ItemValue(row));
  }

 private:
  // An object this record made for an item that does not own by its type.
  struct CreatedObject {
    std::int32_t offset;
    TKXBasic* object;
  };

  void AttachClass(TKXDataClass* dataClass);
  void DetachClass();
  // A zeroed buffer of the class's size with every item initialised, then the init function.
  void Establish(bool callInit);
  // Every item's initial value in a buffer of zeros, copied from the class's start buffer; the
  // objects its values hold are made for this record.
  void StartFromClassImage();
  void AllocateBuffer(std::uint32_t size);
  void GrowBuffer(std::uint32_t size);
  void InitializeRow(const DataItem& row);
  void ReleaseRows();
  void ReleaseRow(const DataItem& row);
  // Releases a value that the item owns by its type alone, wherever its object was made.
  void ReleaseValue(std::uint8_t type, void* value);
  void TakeOver(TKXDataClassObject& other);

  // Whether the item owns the sub-record in its slot by its row: a sub-class and bit 2 clear.
  bool OwnsSubObject(const DataItem& row) const;
  // Releases the object the item holds when this record owns it; the slot becomes null.
  void ReleaseHeld(const DataItem& row);
  // Puts an object this record made into a Basic or DataObject item.
  void PutCreated(const DataItem& row, TKXBasic* object);
  void ReleaseCreated();

  void AssignFrom(const TKXDataClassObject& source);
  void AssignRow(const DataItem& row, const TKXDataClassObject& source, const DataItem& sourceRow);
  void AssignArray(const DataItem& row, const TKXDataClassObject& source, const DataItem& sourceRow);
  void AssignList(const DataItem& row, TKXList* target, const TKXList* source);
  void AssignBundle(TKXList* target, const TKXList* source);
  void AssignSubObject(const DataItem& row, const TKXDataClassObject& source, const DataItem& sourceRow);
  bool IsItemAssignedWhole(const DataItem& row) const;
  bool IsArrayAssignedWhole(const DataItem& row) const;
  bool IsListAssignedWhole(const DataItem& row) const;
  bool IsSubObjectAssignedWhole(const DataItem& row) const;

  void ReadEntries(TStream* stream, bool generic);
  void ReadGeneric(TStream* stream, std::uint16_t version, bool generic);
  // The row an entry of a record read without its class goes to: the row of that name when
  // its type agrees, a new row when the name is new, otherwise null (the value is skipped).
  DataItem* GenericRow(std::string_view name, std::uint8_t type, std::uint8_t elementType, std::uint32_t count);
  void ReadEntryValue(TStream* stream, const DataItem& row, std::uint8_t flag, std::uint8_t elementType,
                      std::uint32_t count, bool generic);
  // The stored flag byte but for bit 2, which tells whether this record owns what its own
  // item holds.
  void TakeStoredFlag(const DataItem& row, std::uint8_t flag);
  void ReadItemValue(TStream* stream, const DataItem& row, bool generic);
  void ReadArrayElements(TStream* stream, const DataItem& row, std::uint8_t elementType, std::uint32_t count);
  void ReadSubObject(TStream* stream, const DataItem& row, bool generic);
  void ReadBasic(TStream* stream, const DataItem& row);
  void SkipArray(TStream* stream, std::uint8_t elementType, std::uint32_t count);
  void SkipEntries(TStream* stream);

  unsigned char* buffer_ = nullptr;
  std::uint32_t capacity_ = 0;
  TKXDataClass* dataClass_ = nullptr;
  std::vector<CreatedObject> created_;
  // The text and expression objects made with the record's start, side by side.
  unsigned char* objectBlock_ = nullptr;
  std::uint32_t objectBlockBytes_ = 0;
  bool generic_ = false;
};
