// Loading an RTS catalogue of 20 000 objects, as the first look at the catalogue does: the
// file read whole, its records, names, share tables and column names taken apart; and the
// object tree the catalogue window shows.
#include "BenchFolder.h"

#include "PriceCatalogueWriter.h"
#include "appraisal/methods/cost/catalogues/RtsCatalogue.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

constexpr int kBenchRtsObjects = 20000;

// Four levels deep, with prices in every column, one of 200 share tables and one of 20 groups
// of column names per object.
std::string LargeRtsFile() {
  SyntheticRtsFile file;
  file.title = "RTS Brno";
  for (int i = 0; i < kBenchRtsObjects; ++i) {
    SyntheticRtsObject object;
    object.level = std::uint8_t(i % 4);
    object.name = "Objekt stavební " + std::to_string(i);
    object.jkso = "801." + std::to_string(i % 97);
    for (std::uint32_t& price : object.prices) price = 1000 + std::uint32_t(i);
    object.unit = std::uint16_t(i % 4);
    object.shareTable = std::uint16_t(i % 200);
    object.nameGroup = std::uint16_t(i % 20);
    file.objects.push_back(object);
  }
  for (int t = 0; t < 200; ++t) file.shareTables.push_back(RtsShareTable(std::uint8_t(t % 10), std::uint16_t(t)));
  for (int n = 0; n < 20 * 9; ++n) file.columnNames.push_back("sloupec " + std::to_string(n));
  return WriteRtsFile(file);
}

void LoadRtsCatalogue(benchmark::State& state) {
  const BenchFolder folder;
  const std::string bytes = LargeRtsFile();
  std::ofstream(folder.Path() + "/rts2026.dat", std::ios::binary) << bytes;
  for (auto _ : state) {
    const TRTS rts(TKXString(folder.Path().c_str()));
    benchmark::DoNotOptimize(rts.Count());
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
}
BENCHMARK(LoadRtsCatalogue)->Unit(benchmark::kMillisecond);

void RtsObjectTree(benchmark::State& state) {
  const BenchFolder folder;
  std::ofstream(folder.Path() + "/rts2026.dat", std::ios::binary) << LargeRtsFile();
  const TRTS rts(TKXString(folder.Path().c_str()));
  for (auto _ : state) benchmark::DoNotOptimize(rts.GetItemTree(0).size());
}
BENCHMARK(RtsObjectTree)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
