/*
 * Keeps the entries of a running report and resolves names over them. FindData walks from the
 * newest entry to the oldest, asking data objects directly and loops through FindInLoop;
 * conditions and includes only mark where a purge stops. Entries own their loop state but not
 * their data, which is why records made during the report are held separately until
 * ClearDataStack.
 */
#include "report/engine/stack/DataStack.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"
#include "report/engine/stack/DefaultLoop.h"

#include <cstring>

TDataStack::TDataStack() = default;

TDataStack::~TDataStack() = default;

void TDataStack::Insert(TDataStackItem* item) {
  if (item) items_.emplace_back(item);
}

void* TDataStack::FindData(const char* name, std::uint8_t& type) {
  if (!name) {
    type = dtNone;
    return nullptr;
  }
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    TDataStackItem& item = **it;
    void* value = nullptr;
    // Starts afresh for each entry, so that one without an answer cannot change the type asked of
    // the next.
    std::uint8_t answered = type;
    // The newest record that holds the name answers; the others are passed over.
    if (item.type == dsiDataObject && item.data) {
      if (item.data->HasItem(name, answered)) value = item.data->GetData(name, answered, TKXDataObject::kNoIndex);
    } else if (item.type == dsiLoop) {
      value = FindInLoop(item, name, answered);
    }
    if (value) {
      type = answered;
      return value;
    }
  }
  // Nothing pushed knows the name: the two constants a condition may test.
  const bool isTrue = std::strcmp(name, "true") == 0;
  if (isTrue || std::strcmp(name, "false") == 0) {
    type = dtBool;
    return AnswerBool(isTrue);
  }
  type = dtNone;
  return nullptr;
}

// Asks the loop function, then the current element, then the loop specials. An element's own
// "COUNT" therefore hides the special under a registered function that leaves the name open, but
// not under the default loop.
void* TDataStack::FindInLoop(TDataStackItem& item, const char* name, std::uint8_t& type) {
  TForItem* loop = item.forItem.get();
  const TForFce function = item.forFce ? item.forFce : DefaultForFce;
  std::uint8_t answered = type;
  void* value = loop ? function(fmLookup, *loop, name, answered, *this) : nullptr;
  if (!value && item.data && item.data->HasItem(name, type)) {
    answered = type;
    value = item.data->GetData(name, answered, TKXDataObject::kNoIndex);
  }
  // The default loop has answered its specials already.
  if (!value && loop && function != DefaultForFce) {
    answered = type;
    value = FindLoopSpecial(*loop, name, answered, *this);
  }
  if (value) type = answered;
  return value;
}

TDataStackItem* TDataStack::FindLast(DSITyp type) const {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if ((*it)->type == type) return it->get();
  }
  return nullptr;
}

// Only kPurgeLoop is told apart; the other scopes act alike. From loop, condition, data object
// (oldest first) a call removes the last two, whatever the scope.
void TDataStack::PurgeDataStack(std::uint8_t scope) {
  while (!items_.empty()) {
    const DSITyp type = items_.back()->type;
    if (type == dsiLoop) {
      if (scope == kPurgeLoop) RemoveNewest();
      return;
    }
    RemoveNewest();
    if (type != dsiDataObject) return;
  }
}

void TDataStack::ClearDataStack() {
  items_.clear();
  runRecords_.clear();
}

TKXDataObject* TDataStack::AdoptRunRecord(std::unique_ptr<TKXDataObject> record) {
  if (!record) return nullptr;
  // Growth of the vector moves the owning pointers, not the records, so addresses handed out stay
  // valid.
  runRecords_.push_back(std::move(record));
  return runRecords_.back().get();
}

TDataStackItem* TDataStack::GetItem(std::size_t position) const {
  return position < items_.size() ? items_[items_.size() - 1 - position].get() : nullptr;
}

void* TDataStack::AnswerBool(bool value) {
  // Clears the whole number first, so no bytes of an earlier answer remain beside the flag.
  value_.number = 0;
  value_.flag = value;
  return &value_.flag;
}

void* TDataStack::AnswerDword(std::uint32_t value) {
  value_.number = value;
  return &value_.number;
}

void TDataStack::RemoveNewest() { items_.pop_back(); }
