// Name lookups on the report's data stack as a long report makes them: a loop over 500
// objects, each with a nested loop over 20 parts, reading fields of the current element, of
// the outer element and of the objects pushed for the report, and the loop specials.
#include "core/classes/KXRegistration.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "report/engine/stack/DefaultLoop.h"
#include "report/engine/reporter/KXReporter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kObjects = 500;
constexpr int kParts = 20;

DataItem Row(const char* name, std::uint8_t type, DataSub sub = {}) {
  return DataItem{name, type, sub, 0, 0, 1, nullptr};
}

TKXDataClass partClass;
TKXDataClass objectClass;
TKXDataClass reportClass;
// The field names are chosen so that a lookup can end at different depths: "Nazev" exists only in
// a part, "Nazev objektu" only in an object and "Cislo posudku" only in the report.
DataItem partRows[] = {Row("Nazev", dtString), Row("Plocha", dtDouble), Row("Pocet", dtDword), {}};
DataItem objectRows[] = {Row("Nazev objektu", dtString), Row("Cena", dtDouble), Row("Casti", dtList, &partClass), {}};
DataItem reportRows[] = {Row("Cislo posudku", dtDword), Row("Objekty", dtList, &objectClass), Row("Zadavatel", dtString), {}};

std::unique_ptr<TKXDataClassObject> MakeReport() {
  partClass.Declare("DC_B_REPORT_PART", 1, partRows, 0, nullptr, nullptr, true);
  objectClass.Declare("DC_B_REPORT_OBJECT", 1, objectRows, 0, nullptr, nullptr, true);
  reportClass.Declare("DC_B_REPORT", 1, reportRows, 0, nullptr, nullptr, true);
  auto report = std::make_unique<TKXDataClassObject>(&reportClass);
  for (int i = 0; i < kObjects; ++i) {
    auto* object = new TKXDataClassObject(&objectClass);
    object->SetString("Nazev objektu", TKXString(("Objekt " + std::to_string(i)).c_str()));
    // The parts stay unfilled: the benchmark asks only whether a field is found, never what it
    // contains.
    for (int j = 0; j < kParts; ++j) object->GetList("Casti")->Insert(new TKXDataClassObject(&partClass));
    report->GetList("Objekty")->Insert(object);
  }
  return report;
}

// Runs a loop as the engine does, calling the body once per element.
template <class Body>
void Loop(TDataStack& stack, const char* counter, const char* list, Body body) {
  auto* item = new TDataStackItem(dsiLoop);
  item->forItem = std::make_unique<TForItem>();
  item->forItem->argument = list;
  item->forItem->counterName = counter;
  // The item goes onto the stack before the loop starts, because DefaultForFce and the lookup of
  // IS_LAST both work on the stack. The local pointer remains in use until the final purge.
  stack.Insert(item);
  std::uint8_t type = 0;
  item->data = static_cast<TKXDataObject*>(DefaultForFce(fmStart, *item->forItem, nullptr, type, stack));
  // An empty list leaves the count at 0: the body is skipped and control goes straight to the
  // final purge.
  while (item->forItem->count != 0) {
    body();
    // Read while the current element is still in place, before the purge and fmNext move on. A
    // missing IS_LAST also ends the loop, so it cannot run forever.
    const void* last = stack.FindData("IS_LAST", type);
    if (!last || *static_cast<const bool*>(last)) break;
    stack.PurgeDataStack(kPurgeRepeat);
    item->data = static_cast<TKXDataObject*>(DefaultForFce(fmNext, *item->forItem, nullptr, type, stack));
  }
  // Reached from every normal way out of the loop, so each Insert above is matched by one purge
  // and the enclosing loop finds its own item on top again.
  stack.PurgeDataStack(kPurgeLoop);
}

void BM_NestedLoopLookups(benchmark::State& state) {
  RegisterCoreClasses();
  const std::unique_ptr<TKXDataClassObject> report = MakeReport();
  TKXReporter reporter;
  TDataStack& stack = reporter.GetDataStack();
  // The lookups cover three fields of the part, one of the object around it, one of the report at
  // the bottom, a loop special, and the counters of the inner and outer loops.
  static const char* const kInner[] = {"Nazev", "Plocha", "Pocet", "Nazev objektu", "Cislo posudku", "IS_FIRST", "j", "i"};
  std::uint64_t found = 0;
  for (auto _ : state) {
    reporter.InsertDataObj(report.get());
    Loop(stack, "i", "Objekty", [&] {
      Loop(stack, "j", "Casti", [&] {
        for (const char* name : kInner) {
          std::uint8_t type = 0;
          found += stack.FindData(name, type) != nullptr;
        }
      });
    });
    // Takes off what InsertDataObj put on, so that the stack does not grow from round to round and
    // lengthen the later searches.
    stack.PurgeDataStack(kPurgeReport);
  }
  benchmark::DoNotOptimize(found);
  // 500 × 20 × 8 = 80,000 lookups a round; those for IS_LAST made by Loop are timed but not
  // counted.
  state.SetItemsProcessed(state.iterations() * kObjects * kParts * std::size(kInner));
}
BENCHMARK(BM_NestedLoopLookups)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
