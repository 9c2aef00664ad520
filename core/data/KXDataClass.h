#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

template <class T>
class TKXContainer;
class TKXDataClass;
class TKXDataObject;
class TKXRecordStartImage;
class TKXRecordWritePlan;

// Item type codes, as records carry them in streams.
enum DataType : std::uint8_t {
  dtNone = 0,
  dtBool = 1,
  dtByte = 2,
  dtWord = 3,
  dtDword = 4,
  dtInt8 = 5,
  dtInt16 = 6,
  dtInt32 = 7,
  dtDouble = 8,
  dtString = 9,
  dtRichString = 10,
  dtRichText = 11,
  dtExpression = 12,
  dtReserved13 = 13,
  dtReserved14 = 14,
  dtReserved15 = 15,
  dtTemplate = 16,
  dtPointer = 17,
  dtReserved18 = 18,
  dtArray = 19,
  dtReserved20 = 20,
  dtList = 21,
  dtDataObject = 22,
  dtListClass = 23,
  dtBasic = 24,
  dtFile = 25,
  dtBundle = 26,
  dtDataLink = 27,
  dtBookCode = 28,
  dtInt64 = 29,
  dtQword = 30,
};

// Bits of an item's flag byte (and of every Array element's).
inline constexpr std::uint8_t kItemFlagDefault = 0x01;   // never edited since initialisation
inline constexpr std::uint8_t kItemFlagAssigned = 0x02;  // Assign copies the value
inline constexpr std::uint8_t kItemFlagNotOwned = 0x04;  // the List, Bundle or DataObject is not released
inline constexpr std::uint8_t kItemFlagInitial = kItemFlagDefault | kItemFlagAssigned;

// Sets or clears one flag bit; kind 1, 2 or 3 names bits 0, 1 or 2, any other kind changes nothing.
void SetItemFlag(std::uint8_t& flag, std::uint8_t kind, bool on);
// Tests one flag bit by kind; false for any other kind.
bool GetItemFlag(std::uint8_t flag, std::uint8_t kind);

// What a row's third column holds, by the row's type: the sub-class of a List, DataObject or
// DataLink, the registered class name of a Bundle's elements, the element type of an Array, or
// a number (the rich-text editor context of a leaf).
class DataSub {
 public:
  constexpr DataSub() = default;
  constexpr DataSub(std::nullptr_t) {}
  constexpr DataSub(int number) : number_(std::uint32_t(number)) {}
  constexpr DataSub(TKXDataClass* dataClass) : class_(dataClass) {}
  constexpr DataSub(const char* className) : name_(className) {}

  TKXDataClass* Class() const { return class_; }
  const char* Name() const { return name_; }
  std::uint32_t Number() const { return number_; }

 private:
  TKXDataClass* class_ = nullptr;
  const char* name_ = nullptr;
  std::uint32_t number_ = 0;
};

// One row of a class declaration; a table ends with a row whose name is null. The class
// sets the offset when the row is inserted, so each static table serves exactly one class.
struct DataItem {
  const char* name;
  std::uint8_t type;
  DataSub sub;
  std::uint16_t count;
  std::int32_t offset;
  std::uint8_t stored;
  const char* description;
};

// The value buffer: every item is a flag byte followed by its value at offset + 1. Values are
// aligned to their type (padding goes before the flag byte), pointer slots are 8 bytes, and
// Array elements follow each other at ArrayStride, each with its own flag byte first. These
// are in-memory figures only; streams use the widths of the record format.
namespace kxdata {

// Whether the code has a place in the buffer: 1 to 30. Other codes reserve nothing.
bool IsKnownType(std::uint8_t type);
// Codes whose value ends a path: 1 to 18, 25, 28, 29, 30.
bool IsLeafType(std::uint8_t type);
// Numbers copied byte for byte: Bool to Double, Int64, Qword.
bool IsPlainType(std::uint8_t type);
// Element types the record format can write and read in an Array.
bool IsStreamElementType(std::uint8_t type);
// Bytes the value takes in the buffer (0 for Array and unknown codes).
std::uint32_t ValueWidth(std::uint8_t type);
std::uint32_t ValueAlign(std::uint8_t type);
// Distance between two elements of an Array of that element type.
std::uint32_t ArrayStride(std::uint8_t elementType);

}  // namespace kxdata

using TKXDataInitFunction = void (*)(TKXDataObject* object);
using TKXDataConvertFunction = bool (*)(TKXDataObject* oldObject, TKXDataObject* newObject);

// A named, versioned record type. Declared classes are globals that live for the whole run;
// a class without a table (the private class of a record read without knowing its class)
// builds its rows at run time.
class TKXDataClass {
 public:
  // A class that is not declared yet: no name, no rows, never registered. A global is
  // defined this way so that tables can take its address, and its subsystem's registration
  // function gives it its content with Declare.
  constexpr TKXDataClass() noexcept = default;
  TKXDataClass(const char* name, std::uint16_t version, DataItem* items, std::uint8_t kind,
               TKXDataInitFunction init, TKXDataConvertFunction convert, bool registerClass);
  TKXDataClass(const TKXDataClass&) = delete;
  TKXDataClass& operator=(const TKXDataClass&) = delete;
  ~TKXDataClass();

  // Does for a default-constructed class what the full constructor does; a class that has
  // been declared already is left as it is.
  void Declare(const char* name, std::uint16_t version, DataItem* items, std::uint8_t kind,
               TKXDataInitFunction init, TKXDataConvertFunction convert, bool registerClass);

  const char* GetName() const { return name_; }
  std::uint16_t GetVersion() const { return version_; }
  std::uint32_t GetSize() const { return size_; }
  std::uint32_t GetCount() const { return std::uint32_t(rows_.size()); }
  TKXDataInitFunction GetInitFunction() const { return init_; }
  TKXDataConvertFunction GetConvertFunction() const { return convert_; }
  bool IsRegisterFlag() const { return register_; }

  // The row with exactly this name, or null.
  DataItem* GetItem(const char* name) const;
  DataItem* GetItem(std::string_view name) const;
  // The row that a data path's first component (up to its first "." or its end) names, or
  // null; length is set to the component's length when a row is found.
  DataItem* GetLeadingItem(const char* path, std::size_t& length) const;
  // The row at an insertion-order position; null past the end.
  DataItem* GetItem(std::uint32_t index) const { return index < rows_.size() ? rows_[index] : nullptr; }
  // The row that a data path names, following sub-classes.
  DataItem* GetItemEx(const char* path, std::uint16_t index) const;

  // Appends a row and returns the offset given to it. A name already present is refused: the
  // row stays invisible, its bytes reserved. Rows cannot be added while records of the class
  // exist (their buffers would be too short): EKXException.
  std::uint32_t InsertItem(DataItem* row);
  // The run-time form: a row of its own (stored 0, no description); for an Array the sub
  // carries the element type code.
  std::uint32_t InsertItem(const char* name, std::uint8_t type, DataSub sub, std::uint16_t count);

  // Number of records that hold this class.
  std::uint32_t GetObjectCount() const { return objects_; }

  // The rows a record of the class writes, with their entries' heads: made when the first
  // record is written and made again after a row is added.
  const TKXRecordWritePlan& WritePlan() const;
  // The buffer a new record of the class starts with: made when the first record is made and
  // made again after a row is added.
  const TKXRecordStartImage& StartImage() const;
  // The start buffer when it is made for the class's rows as they stand; null otherwise.
  const TKXRecordStartImage* MadeStartImage() const { return startImage_.load(std::memory_order_acquire); }

  // The registry of classes, keyed by name.
  static TKXDataClass* FindDataClass(const char* name);
  static TKXDataClass* FindDataClass(std::string_view name);
  static bool IsRegistredDC(const TKXDataClass* dataClass);
  static void RegisterDataClass(TKXDataClass* dataClass);
  static void UnRegisterDataClass(TKXDataClass* dataClass);
  static void ImportClasses(const TKXContainer<TKXDataClass>& classes);
  static bool IsCorrectSubType(const DataItem* row);
  // Whether the registry exists now, and how many classes it holds.
  static bool HasRegistry() { return classes != nullptr; }
  static std::uint32_t GetRegisteredCount();
  // The class at a registration-order position; null past the end.
  static TKXDataClass* GetRegisteredClass(std::uint32_t index);

 private:
  friend class TKXDataClassObject;
  class Registry;
  // A row made at run time, with its own copy of the name.
  struct OwnedRow {
    std::string name;
    DataItem item;
  };

  // The row as inserted, or null when its name was taken.
  DataItem* AddRow(DataItem* row);
  // The new row, whether its name was free or not.
  DataItem* AddRuntimeRow(const char* name, std::uint8_t type, DataSub sub, std::uint16_t count);
  bool IsVisible(const DataItem* row) const { return GetItem(std::string_view(row->name)) == row; }
  void RequireNoObjects(std::uint32_t allowed) const;
  // A class that its records own: deleted when the last of them lets it go.
  void SetDisposable() { disposable_ = true; }
  bool IsDisposable() const { return disposable_; }
  void AttachObject() { ++objects_; }
  // True when the class is to be deleted now.
  bool DetachObject() { return --objects_ == 0 && disposable_; }

  static void EnsureRegistry();
  static void DeleteRegistryWhenEmpty();

  static Registry* classes;

  const char* name_ = nullptr;
  std::uint16_t version_ = 0;
  bool register_ = false;
  bool declared_ = false;
  bool disposable_ = false;
  std::uint32_t size_ = 0;
  std::uint32_t objects_ = 0;
  TKXDataInitFunction init_ = nullptr;
  TKXDataConvertFunction convert_ = nullptr;
  std::vector<DataItem*> rows_;
  std::unique_ptr<std::unordered_map<std::string_view, DataItem*>> index_;
  std::vector<std::unique_ptr<OwnedRow>> owned_;
  // Records of one class may be written on more than one thread; the first plan made is kept.
  mutable std::atomic<const TKXRecordWritePlan*> writePlan_{nullptr};
  mutable std::atomic<const TKXRecordStartImage*> startImage_{nullptr};
};
