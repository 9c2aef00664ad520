#pragma once

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataSlots.h"
#include "core/data/KXRecentRows.h"
#include "platform/rtl/text/AnsiString.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

class TKXExpression;
class TKXString;

// A record that several keys are asked of in turn, as every element of a list is: whether the
// keys can answer from its buffer (a class's record with its buffer) is settled once for the
// record instead of by each key.
class TKXKeyedRecord {
 public:
  explicit TKXKeyedRecord(TKXDataObject& record) noexcept : record_(record), object_(ClassRecordOf(record)) {}

  TKXDataObject& Record() const { return record_; }
  // The record as a class's record with a buffer; null where only its lookup by name answers.
  const TKXDataClassObject* Object() const { return object_; }

 private:
  // The type's description is compared by its address: the program links its classes once,
  // and a description met at another address would only send the record to its lookup by name.
  static const TKXDataClassObject* ClassRecordOf(TKXDataObject& record) {
    if (&typeid(record) != &typeid(TKXDataClassObject)) return nullptr;
    const auto& object = static_cast<const TKXDataClassObject&>(record);
    return object.GetDataClass() && object.GetBuffer() ? &object : nullptr;
  }

  TKXDataObject& record_;
  const TKXDataClassObject* object_;
};

// The name of an item that a computation reads or writes in many records of one class, most
// often in every element of a list: the row the name leads to is found once for the class, and
// each record of that class then answers from its buffer at the row's place instead of hashing
// and comparing the name again. Every answer is the one the record's getter or setter by name
// gives: a record of another class finds the row again, and a record that is no class's
// record, a name of more than one component and a row whose value a path cannot name go
// through the record's own lookup by name.
//
// A row stays its name's row for as long as its class lives (rows are only ever added, under
// names not yet taken); a key that found its row before some class went finds it again, since
// another class may since live where the gone one did. A key kept as a thread's static
// (`static thread_local constinit`) so finds its rows once for all the thread's computations;
// a key is never shared between threads.
class TKXItemKey {
 public:
  constexpr explicit TKXItemKey(const char* name) noexcept : name_(name) {}

  const char* Name() const { return name_; }

  bool& GetBool(TKXDataObject& record) { return Get(record, &TKXDataObject::GetBool); }
  void SetBool(TKXDataObject& record, bool value) { Set(record, value, &TKXDataObject::SetBool); }
  std::uint8_t& GetByte(TKXDataObject& record) { return Get(record, &TKXDataObject::GetByte); }
  void SetByte(TKXDataObject& record, std::uint8_t value) { Set(record, value, &TKXDataObject::SetByte); }
  std::uint16_t& GetWord(TKXDataObject& record) { return Get(record, &TKXDataObject::GetWord); }
  void SetWord(TKXDataObject& record, std::uint16_t value) { Set(record, value, &TKXDataObject::SetWord); }
  std::uint32_t& GetDword(TKXDataObject& record) { return Get(record, &TKXDataObject::GetDword); }
  void SetDword(TKXDataObject& record, std::uint32_t value) { Set(record, value, &TKXDataObject::SetDword); }
  double& GetDouble(TKXDataObject& record) { return Get(record, &TKXDataObject::GetDouble); }
  void SetDouble(TKXDataObject& record, double value) { Set(record, value, &TKXDataObject::SetDouble); }
  TKXList*& GetList(TKXDataObject& record) { return Get(record, &TKXDataObject::GetList); }
  TKXList*& GetBundle(TKXDataObject& record) { return Get(record, &TKXDataObject::GetBundle); }
  TKXDataObject*& GetDataObject(TKXDataObject& record) { return Get(record, &TKXDataObject::GetDataObject); }
  // The type of the item's row, 0 where the record has no such item.
  std::uint8_t TestData(TKXDataObject& record) {
    return ValueIn(record) ? found_[0].row->type : record.TestData(name_, TKXDataObject::kNoIndex);
  }
  // Items that hold an object keep its address in their place; an empty place answers as the
  // lookup by name does.
  TKXString& GetString(TKXDataObject& record) {
    TKXString* value = ObjectIn<TKXString>(ValueIn(record));
    return value ? *value : record.GetString(name_);
  }
  void SetString(TKXDataObject& record, const TKXString& value);
  // A text written without a string made of it first, as the setter by name would make.
  void SetString(TKXDataObject& record, const char* text);
  void SetString(TKXDataObject& record, const AnsiString& text);
  TKXExpression& GetExpression(TKXDataObject& record) {
    TKXExpression* value = ObjectIn<TKXExpression>(ValueIn(record));
    return value ? *value : record.GetExpression(name_);
  }
  // The record that a DataObject or DataLink item holds; null for an item of another type, for
  // none, and where only the lookup by name would answer.
  TKXDataObject* RecordIn(TKXDataObject& record) {
    void* value = ValueIn(record);
    if (!value) return nullptr;
    const std::uint8_t type = found_[0].row->type;
    return type == dtDataObject || type == dtDataLink ? *static_cast<TKXDataObject**>(value) : nullptr;
  }

  // The same answers for a record that several keys are asked of.
  bool& GetBool(const TKXKeyedRecord& record) { return Get(record, &TKXDataObject::GetBool); }
  double& GetDouble(const TKXKeyedRecord& record) { return Get(record, &TKXDataObject::GetDouble); }
  TKXString& GetString(const TKXKeyedRecord& record) {
    TKXString* value = ObjectIn<TKXString>(ValueIn(record));
    return value ? *value : record.Record().GetString(name_);
  }

  // The place of the item's value in the record, null where only the lookup by name answers.
  void* ValueIn(TKXDataObject& record) { return ValueIn(TKXKeyedRecord(record)); }
  void* ValueIn(const TKXKeyedRecord& record) {
    const TKXDataClassObject* object = record.Object();
    if (!object) return nullptr;
    const TKXDataClass* dataClass = object->GetDataClass();
    if (dataClass != found_[0].dataClass || gone_ != kxrecentrows::classesGone.load(std::memory_order_relaxed))
      Resolve(dataClass);
    return found_[0].row ? object->ItemValue(*found_[0].row) : nullptr;
  }

 private:
  template <class T>
  T& Get(TKXDataObject& record, T& (TKXDataObject::*byName)(const char*, std::uint16_t)) {
    return Get(TKXKeyedRecord(record), byName);
  }
  template <class T>
  T& Get(const TKXKeyedRecord& record, T& (TKXDataObject::*byName)(const char*, std::uint16_t)) {
    void* value = ValueIn(record);
    return value ? *static_cast<T*>(value) : (record.Record().*byName)(name_, TKXDataObject::kNoIndex);
  }
  template <class T>
  void Set(TKXDataObject& record, T value, void (TKXDataObject::*byName)(const char*, T, std::uint16_t)) {
    if (void* place = ValueIn(record)) *static_cast<T*>(place) = value;
    else (record.*byName)(name_, value, TKXDataObject::kNoIndex);
  }
  // Puts the class's row first: the one found before when the class is the other one kept,
  // else the row of the name in the class, or none where a path of the name does not end at
  // the row's value.
  void Resolve(const TKXDataClass* dataClass);

  // The rows found last in two classes, the last asked first: a name that a computation asks
  // of its data and of its list's elements, or of its data and its results, keeps both.
  struct Found {
    const TKXDataClass* dataClass = nullptr;
    const DataItem* row = nullptr;
  };

  const char* name_;
  Found found_[2];
  // The count of classes gone when the rows were found.
  std::uint64_t gone_ = 0;
};

// An item's name written in the code as a template argument: each such name has one key of
// its own in each thread, which keeps the name's rows in the classes it was asked of last
// instead of hashing the name in each record: ItemKey<"RCS">().SetDouble(*results, cost).
template <std::size_t Size>
struct TKXItemName {
  char text[Size];
  consteval TKXItemName(const char (&name)[Size]) { std::copy_n(name, Size, text); }
};

template <TKXItemName Name>
TKXItemKey& ItemKey() {
  static thread_local constinit TKXItemKey key(Name.text);
  return key;
}

// The path of a sub-record's item ("Titulni strana.Typ nemovitosti") by the keys of its two
// names: the sub-record is found by the first and the item in it by the second, and the path
// is looked up by name wherever they cannot answer (the sub-record missing, an item that is
// no sub-record, a record that is no class's record), so each answer is the path's.
class TKXItemPathKey {
 public:
  constexpr TKXItemPathKey(const char* record, const char* item, const char* path) noexcept
      : record_(record), item_(item), path_(path) {}

  bool& GetBool(TKXDataObject& record) { return Get(record, &TKXItemKey::GetBool, &TKXDataObject::GetBool); }
  std::uint8_t& GetByte(TKXDataObject& record) { return Get(record, &TKXItemKey::GetByte, &TKXDataObject::GetByte); }
  std::uint16_t& GetWord(TKXDataObject& record) { return Get(record, &TKXItemKey::GetWord, &TKXDataObject::GetWord); }
  std::uint32_t& GetDword(TKXDataObject& record) {
    return Get(record, &TKXItemKey::GetDword, &TKXDataObject::GetDword);
  }
  TKXList*& GetList(TKXDataObject& record) { return Get(record, &TKXItemKey::GetList, &TKXDataObject::GetList); }
  TKXString& GetString(TKXDataObject& record) {
    TKXDataObject* sub = record_.RecordIn(record);
    return sub ? item_.GetString(*sub) : record.GetString(path_);
  }

 private:
  template <class T>
  T& Get(TKXDataObject& record, T& (TKXItemKey::*byKey)(TKXDataObject&),
         T& (TKXDataObject::*byPath)(const char*, std::uint16_t)) {
    TKXDataObject* sub = record_.RecordIn(record);
    return sub ? (item_.*byKey)(*sub) : (record.*byPath)(path_, TKXDataObject::kNoIndex);
  }

  TKXItemKey record_;
  TKXItemKey item_;
  const char* path_;
};

// The two names joined by a dot, as a path writes them.
template <std::size_t RecordSize, std::size_t ItemSize>
consteval TKXItemName<RecordSize + ItemSize> JoinedItemPath(const TKXItemName<RecordSize>& record,
                                                            const TKXItemName<ItemSize>& item) {
  char text[RecordSize + ItemSize] = {};
  std::copy_n(record.text, RecordSize - 1, text);
  text[RecordSize - 1] = '.';
  std::copy_n(item.text, ItemSize, text + RecordSize);
  return TKXItemName<RecordSize + ItemSize>(text);
}

// The thread's key of a sub-record's item written in the code:
// ItemPath<"Titulni strana", "Typ nemovitosti">().GetWord(root).
template <TKXItemName Record, TKXItemName Item>
TKXItemPathKey& ItemPath() {
  static constexpr auto path = JoinedItemPath(Record, Item);
  static thread_local constinit TKXItemPathKey key(Record.text, Item.text, path.text);
  return key;
}
