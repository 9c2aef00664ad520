#pragma once

#include "report/engine/stack/DataStackItem.h"

#include <cstdint>
#include <memory>
#include <vector>

class TKXDataObject;

// Scopes that PurgeDataStack ends; only kPurgeLoop removes the loop entry itself.
enum : std::uint8_t {
  kPurgeRepeat = 0,
  kPurgeCondition = 4,
  kPurgeLoop = 7,
  kPurgeInclude = 10,
  kPurgeReport = 255,
};

// The names a template reads, resolved over the data objects pushed for a report and the
// loops, conditions and includes open at the moment: the newest entry that knows a name
// answers it.
class TDataStack {
 public:
  TDataStack();
  TDataStack(const TDataStack&) = delete;
  TDataStack& operator=(const TDataStack&) = delete;
  ~TDataStack();

  // Makes the entry the newest; the stack owns it from now on.
  void Insert(TDataStackItem* item);
  // The address of the value the name stands for, or null with type 0. The type passed in is
  // the one asked of the data objects (0 for any); on an answer it holds the value's type.
  // Values that the stack makes itself (loop specials, "true", "false") live in one buffer
  // that the next lookup overwrites.
  void* FindData(const char* name, std::uint8_t& type);
  // The newest entry of that kind, or null.
  TDataStackItem* FindLast(DSITyp type) const;
  // Ends the scope: removes the data objects from the newest on, up to and with the first
  // condition or include entry, or up to the first loop entry (with it only for kPurgeLoop).
  void PurgeDataStack(std::uint8_t scope);
  // Ends the report: every entry goes, and so do the records adopted for it.
  void ClearDataStack();

  std::size_t GetCount() const { return items_.size(); }
  // Counted from the newest entry.
  TDataStackItem* GetItem(std::size_t position) const;

  // Keeps a record that a data function made for the report until the report ends, and
  // returns it for the function to hand back: the entry that holds it never owns its data.
  TKXDataObject* AdoptRunRecord(std::unique_ptr<TKXDataObject> record);

  // The value buffer, set to the value: what a loop function answers for a loop special.
  void* AnswerBool(bool value);
  void* AnswerDword(std::uint32_t value);

 private:
  void* FindInLoop(TDataStackItem& item, const char* name, std::uint8_t& type);
  void RemoveNewest();

  // Oldest first, so that pushing is cheap; lookups walk from the back.
  std::vector<std::unique_ptr<TDataStackItem>> items_;
  std::vector<std::unique_ptr<TKXDataObject>> runRecords_;
  union {
    bool flag;
    std::uint32_t number;
  } value_{};
};
