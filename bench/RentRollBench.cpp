// A complete rent roll of 20,000 leases, as a large shopping centre's list comes, imported from
// its CSV text: the lines are cleaned, every field read, the rows stored and the totals written.
#include "appraisal/sections/RentRollClasses.h"
#include "core/classes/KXRegistration.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/methods/comparison/rentroll/CompleteRentRoll.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kBenchLeases = 20000;

std::vector<AnsiString> LargeRentRoll() {
  std::vector<AnsiString> lines(kCompleteRentRollCsvFirstLine, "Rent Roll;");
  for (int i = 0; i < kBenchLeases; ++i)
    lines.push_back("\"Nájemce "_cp + std::to_string(i) + "\";" + (i % 3 ? "Retail" : "Kanceláře"_cp) +
                    ";Ground;1;" + std::to_string(50 + i % 400) + ",5;12 500;CZK;12 000;0;0;150 000;" +
                    "144 000;1.1.2024;;31.12.2030;12,5%;" + (i % 10 ? "" : "R") + ";");
  return lines;
}

void BM_ImportCompleteRentRoll(benchmark::State& state) {
  RegisterCoreClasses();
  RegisterRentRollClasses();
  const std::vector<AnsiString> lines = LargeRentRoll();
  TRentRollReadSettings settings;
  for (auto _ : state) {
    auto rentRoll = std::make_unique<TKXDataClassObject>(&DC_RENT_ROLL);
    ImportCompleteRentRoll(lines, kCompleteRentRollCsvFirstLine, *rentRoll, false, settings, nullptr);
    benchmark::DoNotOptimize(rentRoll->GetList("NajemTabulka")->GetCount());
  }
}
BENCHMARK(BM_ImportCompleteRentRoll)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
