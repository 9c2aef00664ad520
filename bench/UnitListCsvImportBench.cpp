// A developer project's unit list of 10,000 lines read from its CSV file, as the wizard reads
// it: the lines split, the fields parsed and the units added to an empty overview with their
// areas, indexes and garage links.
#include "core/classes/KXRegistration.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "appraisal/methods/cost/import/CsvImportReader.h"
#include "appraisal/methods/cost/import/UnitListCsvImport.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kBenchUnitLines = 10'000;

std::string LargeUnitListFile() {
  std::string file = "Prehled jednotek\r\nlegenda\r\ncislo;podlazi;objekt;\r\n";
  for (int i = 0; i < kBenchUnitLines; ++i) {
    const char kind = i % 10 == 9 ? 'G' : (i % 5 == 4 ? 'N' : 'B');
    const std::string number = std::to_string(i);
    const std::string owner = kind == 'G' ? std::to_string(i - 1) : "";
    file += number + ";" + std::to_string(i % 12 - 1) + ".NP;Blok " + std::to_string(i % 7) + ";" + kind + ";2+kk;" +
            std::to_string(40 + i % 60) + ",5;" + std::to_string(i % 9) + ";3,25;;" + owner +
            ";12000;;3500000;2900000;3509000\r\n";
  }
  return file;
}

void ImportUnitListOf10000Lines(benchmark::State& state) {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterUnitComparisonYieldRecords();
  const std::string file = LargeUnitListFile();
  for (auto _ : state) {
    TKXDataClassObject overview(&DC_PREHLED_JEDNOTEK);
    const TCsvUnitsFile units = ParseUnitListCsv(SplitCsvImportLines(file), ',');
    AnsiString message;
    ApplyUnitListCsv(overview, units, false, message);
    benchmark::DoNotOptimize(overview.GetList("Byty")->GetCount());
  }
}
BENCHMARK(ImportUnitListOf10000Lines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
