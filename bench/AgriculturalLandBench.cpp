// The HRRE yield method of arable land over 5 000 parcels against a full-size HRRE table of
// 2 199 codes in five ascending runs, as a user holding the decree's whole table has it. The
// method runs after every edit of its frame, so it has to stay far within one screen frame
// (16 ms).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "program/ClassRegistration.h"
#include "services/banks/Banks.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/methods/comparison/AgriculturalLandClasses.h"
#include "appraisal/methods/comparison/agricultural/AgriculturalLandContext.h"
#include "appraisal/methods/comparison/agricultural/HrreTable.h"
#include "appraisal/methods/comparison/agricultural/SoilQualityPricing.h"

namespace {

constexpr int kHrreRows = 2199;
constexpr int kHrreRuns = 5;
constexpr int kArableParcels = 5000;

// Codes from 100 up in five runs, each ascending, the runs interleaved as the decree's table
// is; values spread over the table's range, some negative.
std::vector<std::int32_t> WriteSyntheticHrreTable(const std::filesystem::path& path) {
  std::ofstream file(path, std::ios::binary);
  file << "# synteticka plna tabulka HRRE\n";
  std::vector<std::int32_t> codes;
  for (int run = 0; run < kHrreRuns; ++run)
    for (int i = run; i < kHrreRows; i += kHrreRuns) {
      const std::int32_t code = 100 + i * 44;
      codes.push_back(code);
      file << code << '\t' << (-16709 + (i * 7919) % 135829) << '\n';
    }
  return codes;
}

void HrreOfFiveThousandParcels(benchmark::State& state) {
  RegisterBanks();
  RegisterClasses();
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("taxaro-hrre-" + std::to_string(getpid()) + ".tsv");
  const std::vector<std::int32_t> codes = WriteSyntheticHrreTable(path);
  LoadHrreTable(path.string());
  std::filesystem::remove(path);
  TKXDataClassObject data(&DC_ZS_HRRE_POZEMKY);
  for (int i = 0; i < kArableParcels; ++i) {
    TKXDataObject* parcel = AppendListRecord(&data, "Pozemky");
    parcel->SetDword("Vymera", 500 + std::uint32_t(i % 4000));
    // Every tenth code is missing from the table.
    parcel->SetDword("BPEJ", std::uint32_t(i % 10 == 0 ? codes[i % codes.size()] + 1 : codes[i % codes.size()]));
    parcel->SetByte("Oblast", std::uint8_t(1 + i % 3));
  }
  AgriculturalLandContext context;
  context.options.arableSubsidy = 35270;
  context.officialPrice = [](std::int32_t, double& price) {
    price = 10;
    return true;
  };
  TKXDataClassObject results(&DC_ZS_HRRE_POZEMKY_V);
  for (auto _ : state) benchmark::DoNotOptimize(ComputeHrreLand(context, data, results, false));
}
BENCHMARK(HrreOfFiveThousandParcels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
