#pragma once

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataSlots.h"
#include "core/data/KXRecentRows.h"

#include <cstdint>
#include <typeinfo>

class TKXExpression;
class TKXString;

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

  double& GetDouble(TKXDataObject& record) {
    void* value = ValueIn(record);
    return value ? *static_cast<double*>(value) : record.GetDouble(name_);
  }
  void SetDouble(TKXDataObject& record, double value) {
    if (void* place = ValueIn(record)) *static_cast<double*>(place) = value;
    else record.SetDouble(name_, value);
  }
  bool& GetBool(TKXDataObject& record) {
    void* value = ValueIn(record);
    return value ? *static_cast<bool*>(value) : record.GetBool(name_);
  }
  std::uint8_t& GetByte(TKXDataObject& record) {
    void* value = ValueIn(record);
    return value ? *static_cast<std::uint8_t*>(value) : record.GetByte(name_);
  }
  std::uint32_t& GetDword(TKXDataObject& record) {
    void* value = ValueIn(record);
    return value ? *static_cast<std::uint32_t*>(value) : record.GetDword(name_);
  }
  // Items that hold an object keep its address in their place; an empty place answers as the
  // lookup by name does.
  TKXString& GetString(TKXDataObject& record) {
    TKXString* value = ObjectIn<TKXString>(ValueIn(record));
    return value ? *value : record.GetString(name_);
  }
  TKXExpression& GetExpression(TKXDataObject& record) {
    TKXExpression* value = ObjectIn<TKXExpression>(ValueIn(record));
    return value ? *value : record.GetExpression(name_);
  }
  TKXList*& GetList(TKXDataObject& record) {
    void* value = ValueIn(record);
    return value ? *static_cast<TKXList**>(value) : record.GetList(name_);
  }

  // The place of the item's value in the record, null where only the lookup by name answers.
  void* ValueIn(TKXDataObject& record) {
    if (typeid(record) != typeid(TKXDataClassObject)) return nullptr;
    const auto& object = static_cast<const TKXDataClassObject&>(record);
    const TKXDataClass* dataClass = object.GetDataClass();
    if (!dataClass || !object.GetBuffer()) return nullptr;
    if (dataClass != class_ || gone_ != kxrecentrows::classesGone.load(std::memory_order_relaxed))
      Resolve(dataClass);
    return row_ ? object.ItemValue(*row_) : nullptr;
  }

 private:
  // Finds the row of the name in the class, or none where a path of the name does not end at
  // the row's value.
  void Resolve(const TKXDataClass* dataClass);

  const char* name_;
  const TKXDataClass* class_ = nullptr;
  const DataItem* row_ = nullptr;
  // The count of classes gone when the row was found.
  std::uint64_t gone_ = 0;
};
