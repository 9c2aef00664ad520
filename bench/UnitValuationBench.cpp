// "Přepočítat" of the units' cost valuation over a developer project of 500 units (350 flats,
// 100 non-residential units, 50 garages): the building's reproduction cost spread over the units
// and every unit's cost, values and completion written back, once for all buildings and once
// for the units of one building.
#include "core/classes/KXRegistration.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "appraisal/methods/cost/ThuItemClasses.h"
#include "appraisal/methods/cost/areas/UnitCostValuation.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Times RecomputeUnitValuation on a cost method record linked to an overview of units, once with
// an empty filter and once with a filter naming one building. UnitBenchProject builds both records
// and ties them together. Each benchmark registers the classes first, then builds a project of its
// own outside the timed loop, so one benchmark never works on figures the other has written.
struct UnitBenchKind {
  const char* list;
  int count;
};
constexpr UnitBenchKind kUnitBenchKinds[] = {{"Byty", 350}, {"Nebyty", 100}, {"Garaze", 50}};

struct UnitBenchProject {
  TKXDataClassObject overview{&DC_PREHLED_JEDNOTEK};
  TKXDataClassObject method{&DC_VECNA_THU};

  UnitBenchProject() {
    for (const UnitBenchKind& kind : kUnitBenchKinds)
      for (int i = 0; i < kind.count; ++i) {
        auto* unit = new TKXDataClassObject(&DC_PREHLED_JEDNOTEK_ITEM);
        // Buildings are dealt out in turn, so "Blok 3" gets units 3, 8, 13 and so on of each kind:
        // 70 flats, 20 non-residential units and 10 garages, a fifth of the project.
        unit->SetString("Objekt", ("Blok " + std::to_string(i % 5)).c_str());
        // Garages carry their area in a different field from the other kinds. The list name is
        // made a std::string so that the text is compared and not the pointers.
        unit->SetDouble(std::string(kind.list) == "Garaze" ? "Plocha" : "Upravena plocha", 20 + i % 80 + 0.25);
        overview.GetList(kind.list)->Insert(unit);
      }
    // The method's slot is pointed at the overview member itself, not at a copy, so the valuation
    // reaches the units inserted above.
    method.GetDataObject("Prehled jednotek") = &overview;
    method.SetDouble("Reprodukcni cena", 987'654'321);
    method.SetDouble("Opotrebeni.Opotrebeni", 12.5);
    method.SetDouble("Rozestavenost", 62.5);
  }
  // Members are destroyed in reverse order, the method before the overview. Emptying the slot
  // first keeps the method from still holding a pointer to a record that is a member here and not
  // its own heap object.
  ~UnitBenchProject() { method.GetDataObject("Prehled jednotek") = nullptr; }
};

void RegisterUnitBenchClasses() {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterThuItemClasses();
  RegisterCostMethodRecords();
  RegisterUnitComparisonYieldRecords();
}

void RecalculateAllUnits(benchmark::State& state) {
  RegisterUnitBenchClasses();
  UnitBenchProject project;
  for (auto _ : state) benchmark::DoNotOptimize(RecomputeUnitValuation(project.method, {}));
}
BENCHMARK(RecalculateAllUnits)->Unit(benchmark::kMicrosecond);

void RecalculateOneBuilding(benchmark::State& state) {
  RegisterUnitBenchClasses();
  UnitBenchProject project;
  const UnitValuationFilter filter{true, "Blok 3"};
  for (auto _ : state) benchmark::DoNotOptimize(RecomputeUnitValuation(project.method, filter));
}
BENCHMARK(RecalculateOneBuilding)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
