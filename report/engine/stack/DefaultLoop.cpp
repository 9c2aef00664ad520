#include "report/engine/stack/DefaultLoop.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "report/engine/stack/DataStack.h"

#include <cstring>

namespace {

bool Is(const char* name, const char* special) { return std::strcmp(name, special) == 0; }

// The record of the list's element at the loop's index, or null past the end.
void* ElementAt(const TForItem& item) {
  const auto* list = static_cast<const TKXList*>(item.list);
  if (!list || item.index < 0 || std::uint32_t(item.index) >= item.count ||
      item.index >= list->GetCount()) {
    return nullptr;
  }
  TKXBasic* element = list->GetItem(std::uint16_t(item.index));
  return element ? element->GetInternalData() : nullptr;
}

// The list the argument names. It is looked up by any type and taken only when it is a list:
// the records do not check a requested type against their items, so asking for a list by the
// name of a text would answer the text as if it were one.
TKXList* FindList(const char* argument, TDataStack& stack) {
  std::uint8_t type = dtNone;
  void* value = argument ? stack.FindData(argument, type) : nullptr;
  if (!value || (type != dtList && type != dtBundle)) return nullptr;
  return *static_cast<TKXList**>(value);
}

void* Start(TForItem& item, TDataStack& stack) {
  item.index = 0;
  TKXList* list = FindList(item.argument, stack);
  item.list = list;
  item.count = list ? list->GetCount() % 0x10000u : 0;
  return ElementAt(item);
}

void* Next(TForItem& item) {
  ++item.index;
  return ElementAt(item);
}

}  // namespace

void* DefaultForFce(TForFceMode mode, TForItem& item, const char* name, std::uint8_t& type, TDataStack& stack) {
  switch (mode) {
    case fmStart:
      return Start(item, stack);
    case fmLookup:
      return FindLoopSpecial(item, name, type, stack);
    case fmNext:
      return Next(item);
  }
  return nullptr;
}

void* FindLoopSpecial(const TForItem& item, const char* name, std::uint8_t& type, TDataStack& stack) {
  if (!name) return nullptr;
  const std::int64_t index = item.index;
  const std::int64_t count = item.count;
  if (Is(name, "IS_FIRST")) {
    type = dtBool;
    return stack.AnswerBool(index == 0);
  }
  if (Is(name, "IS_LAST")) {
    type = dtBool;
    return stack.AnswerBool(count == index + 1);
  }
  if (Is(name, "IS_ONLY_ONE")) {
    type = dtBool;
    return stack.AnswerBool(count == 1);
  }
  if (Is(name, "IS_MORE_THAN_ONE")) {
    type = dtBool;
    return stack.AnswerBool(count > 1);
  }
  if (Is(name, "COUNT")) {
    type = dtDword;
    return stack.AnswerDword(item.count);
  }
  if (Is(name, "INDEX")) {
    type = dtDword;
    return stack.AnswerDword(std::uint32_t(item.index));
  }
  if (item.counterName && Is(name, item.counterName)) {
    type = dtDword;
    return stack.AnswerDword(std::uint32_t(item.index + 1));
  }
  return nullptr;
}
