// The unit overview of a report for an appraisal of 2,000 units (1,400 flats, 400
// non-residential units and 200 garages, each kind with 20 types): each unit's type named and
// the nineteen sums of every group made afresh, as each report run does.
#include "core/classes/KXRegistration.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "report/data/UnitOverviewReport.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Times FillUnitOverviewTotals over one overview record that is built in memory before the timed
// loop. The kind table drives the filling: each row names the list for the units, the list for
// their space types and the number of units, so a unit's type number refers to a type of its own
// kind. The passes all work on the same record, so the input stays the same size however often the
// loop runs.
struct ReportBenchKind {
  const char* list;
  const char* types;
  int count;
};
constexpr ReportBenchKind kReportBenchKinds[] = {
    {"Byty", "Typy bytu", 1400}, {"Nebyty", "Typy nebytu", 400}, {"Garaze", "Typy garazi", 200}};
constexpr int kReportBenchTypes = 20;

void FillLargeOverview(TKXDataObject& overview) {
  for (const ReportBenchKind& kind : kReportBenchKinds) {
    for (int t = 0; t < kReportBenchTypes; ++t) {
      TKXDataObject& type = *AppendListRecord(&overview, kind.types);
      // Ids run from 0 to 19 within each kind, the same range that i % kReportBenchTypes gives the
      // units below, so no unit is left without a type.
      type.SetWord("Id", std::uint16_t(t));
      type.SetString("Nazev", ("typ " + std::to_string(t)).c_str());
    }
    for (int i = 0; i < kind.count; ++i) {
      TKXDataObject& unit = *AppendListRecord(&overview, kind.list);
      // Types are dealt out in turn: units 0, 20 and 40 share type 0, which gives 70 flats, 20
      // non-residential units or 10 garages to a type.
      unit.SetWord("Typ prostoru", std::uint16_t(i % kReportBenchTypes));
      unit.SetDouble("Plocha", 40 + i % 60);
      unit.SetDouble("Upravena plocha", 45 + i % 60);
      unit.SetDouble("Zapocitatelna plocha", 42 + i % 60);
      unit.SetDouble("UC", 2'000'000 + 1'234.0 * i);
      unit.SetDouble("KupniCena", 2'050'000 + 1'000.0 * i);
      unit.SetDouble("OCS", 1'950'000 + 900.0 * i);
    }
  }
}

void BM_UnitOverviewTotals(benchmark::State& state) {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterCostMethodRecords();
  RegisterUnitOverviewClasses();
  TKXDataClassObject overview(&DC_PREHLED_JEDNOTEK);
  FillLargeOverview(overview);
  for (auto _ : state) {
    FillUnitOverviewTotals(overview);
    // Reading one of the sums through DoNotOptimize keeps the compiler from dropping the work as
    // unused.
    benchmark::DoNotOptimize(overview.GetDouble("BPC"));
  }
}
BENCHMARK(BM_UnitOverviewTotals)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
