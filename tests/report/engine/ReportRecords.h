#pragma once

// Small records for the report's data stack: a named record with a number, a signed number and
// a list of records like itself, and a driver that runs a loop as the engine does.

#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "report/engine/stack/DataStack.h"
#include "report/engine/stack/DefaultLoop.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ReportRecords {
 public:
  // A record whose "Nazev" is the name; "Cislo" and "Znamenko" keep their initial values.
  std::unique_ptr<TKXDataClassObject> Record(const char* name) {
    auto record = std::make_unique<TKXDataClassObject>(&recordClass);
    record->SetString("Nazev", TKXString(name));
    return record;
  }

  // A record of a class that has nothing but "Nazev".
  std::unique_ptr<TKXDataClassObject> NameOnly(const char* name) {
    auto record = std::make_unique<TKXDataClassObject>(&nameClass);
    record->SetString("Nazev", TKXString(name));
    return record;
  }

  // Appends records with these names to the record's list or bundle.
  void AddItems(TKXDataObject& owner, const std::vector<std::string>& names, const char* list = "Polozky") {
    for (const std::string& name : names) {
      auto* element = new TKXDataClassObject(&recordClass);
      element->SetString("Nazev", TKXString(name.c_str()));
      owner.GetList(list)->Insert(element);
    }
  }

  static DataItem Row(const char* name, std::uint8_t type, DataSub sub = {}) {
    return DataItem{name, type, sub, 0, 0, 1, nullptr};
  }

  DataItem rows[9] = {Row("Nazev", dtString), Row("Cislo", dtDword),     Row("Znamenko", dtInt8),
                      Row("Velke", dtQword),   Row("Cena", dtDouble),     Row("Polozky", dtList, &recordClass),
                      Row("Svazek", dtBundle, "TKXDataClassObject"),      Row("Slovo", dtWord),
                      {}};
  TKXDataClass recordClass{"DC_T_REPORT_RECORD", 1, rows, 0, nullptr, nullptr, true};
  DataItem nameRows[2] = {Row("Nazev", dtString), {}};
  TKXDataClass nameClass{"DC_T_REPORT_NAME", 1, nameRows, 0, nullptr, nullptr, true};
};

// The text of a value that the stack answered, by its type; "-" for no value.
inline std::string ValueText(const void* value, std::uint8_t type) {
  if (!value) return "-";
  switch (type) {
    case dtBool:
      return *static_cast<const bool*>(value) ? "true" : "false";
    case dtDword:
      return std::to_string(*static_cast<const std::uint32_t*>(value));
    case dtString:
      return (*static_cast<TKXString* const*>(value))->c_str();
    default:
      return "type " + std::to_string(type);
  }
}

// The stack's answer for the name, as text.
inline std::string Lookup(TDataStack& stack, const char* name) {
  std::uint8_t type = dtNone;
  const void* value = stack.FindData(name, type);
  return ValueText(value, type);
}

// Runs a "for" over the stack as the engine does: pushes the loop entry, starts the loop,
// calls the body once per element, asks "IS_LAST" to decide whether to go on, and purges
// between and after the repetitions. Returns how often the body ran.
inline int RunLoop(TDataStack& stack, const char* counterName, const char* argument,
                   const std::function<void()>& body, TForFce function = DefaultForFce) {
  auto* item = new TDataStackItem(dsiLoop);
  item->forFce = function;
  item->forItem = std::make_unique<TForItem>();
  item->forItem->argument = argument;
  item->forItem->counterName = counterName;
  stack.Insert(item);
  std::uint8_t type = dtNone;
  item->data = static_cast<TKXDataObject*>(function(fmStart, *item->forItem, nullptr, type, stack));
  int runs = 0;
  while (item->forItem->count != 0) {
    body();
    ++runs;
    std::uint8_t lastType = dtNone;
    const void* last = stack.FindData("IS_LAST", lastType);
    if (!last || *static_cast<const bool*>(last)) break;
    stack.PurgeDataStack(kPurgeRepeat);
    item->data = static_cast<TKXDataObject*>(function(fmNext, *item->forItem, nullptr, type, stack));
  }
  stack.PurgeDataStack(kPurgeLoop);
  return runs;
}
