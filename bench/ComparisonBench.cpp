// The comparison engines on large inputs: the land of a development area of 2 000 parcels
// (shares, built-up parcels, the future state) and a market comparison of 200 comparables, each
// with nine coefficients and its evaluation text. Each runs after every edit of its frame, so it
// has to stay far within one screen frame (16 ms).
#include "program/ClassRegistration.h"
#include "services/banks/Banks.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/MethodologyGroup.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/yield/ValuationDetail.h"
#include "appraisal/methods/comparison/LandComparisonClasses.h"
#include "appraisal/methods/comparison/MarketComparisonClasses.h"
#include "appraisal/methods/comparison/land/LandComparison.h"
#include "appraisal/methods/comparison/market/CoefficientTables.h"
#include "appraisal/methods/comparison/market/CoefficientTemplates.h"
#include "appraisal/methods/comparison/market/MarketComparison.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kParcels = 2000;
constexpr int kComparables = 200;

// Only the methodology, type and state class are given; the two groups and the subject code are
// derived from them, so the codes cannot contradict each other.
AppraisalCodes BenchCodes(std::int16_t methodology, std::int16_t type, std::uint8_t stateClass) {
  return {methodology, MethodologyGroup(methodology), type, PropertyTypeGroup(type), PropertySubjectCode(type),
          stateClass};
}

// The banks and classes are registered before the first data object is made. The benchmark library
// may call this function several times to settle the iteration count, and the set-up then runs
// again, outside the timed loop.
void LandOfTwoThousandParcels(benchmark::State& state) {
  RegisterBanks();
  RegisterClasses();
  TKXDataClassObject data(&DC_POZEMKY_PM);
  for (int i = 0; i < kParcels; ++i) {
    TKXDataObject* parcel = AppendListRecord(&data, "Pozemky");
    // Numbers run from 1000/0 to 2999/4: i = 8 gives 1008/1.
    parcel->SetString("Parcelni cislo.PC", std::to_string(1000 + i) + "/" + std::to_string(i % 7));
    parcel->SetDouble("Rozloha", 300 + i % 500);
    parcel->SetDouble("Jednotkova cena", 900 + i % 300);
    parcel->SetDouble("Jednotkova cena B", 1200 + i % 300);
    // Every fourth parcel is built up, 500 of the 2,000, so both cases occur.
    parcel->SetBool("Zastaveno", i % 4 == 0);
    parcel->SetQword("SPodil 1", 1);
    // The share is 1 over 1, 2 or 3 in turn: i = 5 gives 1/3, since 5 % 3 = 2.
    parcel->SetQword("SPodil 2", 1 + i % 3);
  }
  for (int i = 0; i < 20; ++i) {
    TKXDataObject* structure = AppendListRecord(&data, "Ostatni stavby");
    structure->SetDouble("Mnozstvi", 20 + i);
    structure->SetDouble("JC", 1500);
    structure->SetDouble("Opotrebeni", 25);
  }
  const LandComparisonContext context{BenchCodes(102, 11, 2), FindMethodologyRules(102), false, ',', nullptr};
  TKXDataClassObject results(&DC_POZEMKY_PM_V);
  ValuationDetail detail;
  // Results and detail are made once and passed again to each run, so from the second iteration on
  // the computation works on objects that have been used before.
  for (auto _ : state) benchmark::DoNotOptimize(ComputeLandComparisonVariant(context, data, results, &detail));
}
BENCHMARK(LandOfTwoThousandParcels)->Unit(benchmark::kMillisecond);

void ComparisonOfTwoHundredComparables(benchmark::State& state) {
  RegisterBanks();
  RegisterClasses();
  TKXDataClassObject data(&DC_POROVNAVACI_TRH);
  for (int i = 0; i < kComparables; ++i) {
    TKXDataObject* comparable = AppendListRecord(&data, "Seznam");
    // Prices rise from 2,500,000 to 4,490,000, while the areas repeat every 30 records (50 to 79)
    // and KC every 20 (0.90 to 1.09).
    comparable->SetDouble("Cena", 2500000 + 10000 * i);
    comparable->SetDouble("Plocha", 50 + i % 30);
    comparable->SetDouble("KC", 0.9 + (i % 20) * 0.01);
  }
  // Applied once all comparables are in the list, as the loop below fills the coefficients it
  // finds in each of them.
  ApplyCoefficientTemplate(data, PenbCoefficientTemplate, false);
  ForEachRecord(data.GetList("Seznam"), [](TKXDataObject* comparable) {
    // The value starts again for each comparable and grows before it is stored: the first
    // coefficient gets 0.96, the second 0.97, the ninth 1.04.
    double value = 0.95;
    ForEachRecord(comparable->GetList("Koeficienty"), [&value](TKXDataObject* coefficient) {
      coefficient->SetString("Popis", "srovnatelna");
      coefficient->SetDouble("Hodnota", value += 0.01);
    });
  });
  data.SetBool("Plochy automaticky", false);
  data.SetDouble("Plocha", 64.5);
  const MarketComparisonContext context{BenchCodes(1, 11, 1), FindComparisonRules(1), nullptr, ',', false, nullptr};
  TKXDataClassObject results(&DC_POROVNAVACI_TRH_V);
  ValuationDetail detail;
  for (auto _ : state) benchmark::DoNotOptimize(ComputeMarketComparisonVariant(context, data, results, &detail));
}
BENCHMARK(ComparisonOfTwoHundredComparables)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
