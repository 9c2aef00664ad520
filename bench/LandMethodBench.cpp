// The land valuation by comparison as its frame recomputes it after an edit: a development
// area of 1 000 valued parcels (a fifth of them split, with shares) and 300 comparable parcels
// with their eight coefficients. A comparable's edit computes the comparable, the averages and
// the method; it has to stay far within one screen frame (16 ms).
#include "program/ClassRegistration.h"
#include "services/banks/Banks.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/MethodologyGroup.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/yield/ValuationDetail.h"
#include "appraisal/methods/comparison/LandComparisonClasses.h"
#include "appraisal/methods/comparison/land/LandComparison.h"
#include "appraisal/methods/land/ComparableParcels.h"
#include "appraisal/methods/land/ParcelRows.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Fills one method record with parcels and comparables, then times the recomputation that follows
// an edit of a single comparable. The classes are registered before the first record is built, and
// the filling stays outside the timed loop. The record lives through the whole run, so each
// iteration works on what the previous one left. Inside the loop the data goes from the edited
// comparable to the averages and then to the variant's results, and that order has to stay.
constexpr int kLandBenchParcels = 1000;
constexpr int kLandBenchComparables = 300;

void FillLandBenchMethod(TKXDataObject& data) {
  data.SetBool("IsPorov", true);
  data.SetBool("IsUJC", true);
  for (int i = 0; i < kLandBenchParcels; ++i) {
    TKXDataObject* parcel = AppendListRecord(&data, "Pozemky");
    parcel->SetString("Parcelni cislo.PC", std::to_string(2000 + i));
    // Areas run from 400 to 2399. As 37 and 2000 share no factor, no two of the 1 000 parcels have
    // the same area: parcel 54 gets 400 + 1998 = 2398, parcel 55 wraps to 435.
    parcel->SetDouble("Rozloha", 400 + (i * 37) % 2000);
    parcel->SetDouble("Jednotkova cena", 800 + i % 400);
    parcel->SetDouble("Jednotkova cena B", 1100 + i % 400);
    parcel->SetBool("SPodil", i % 3 == 0);
    parcel->SetQword("SPodil 1", 1);
    // The share goes from 1/1 to 1/4 and is written even where the flag above is off. Parcel 3 is
    // flagged with 1/4, parcel 4 has 1/1 and no flag.
    parcel->SetQword("SPodil 2", 1 + i % 4);
  }
  TKXList& parcels = *data.GetList("Pozemky");
  // The count is read again at each step, so the walk ends correctly even if the list changes its
  // length on the way.
  for (std::uint16_t position = 0; position < parcels.GetCount(); position += 5) SplitOrJoinParcel(parcels, position);
  for (int i = 0; i < kLandBenchComparables; ++i) {
    TKXDataObject* comparable = AppendListRecord(&data, "Porov_pozemky");
    comparable->SetString("Nazev", "Srovnatelny " + std::to_string(i));
    comparable->SetDouble("Realiz_cena", 600000 + 1000 * i);
    comparable->SetDouble("Vymera", 500 + i % 300);
    // All coefficients of one comparable are equal, from 0.90 to 1.09; comparable 150 gets 0.9 +
    // 10 * 0.01 = 1.00.
    for (const char* coefficient : kComparableParcelCoefficients) comparable->SetDouble(coefficient, 0.9 + (i % 20) * 0.01);
    ComparableParcelChanged(*comparable, kComparableAreaColumn);
    ComparableParcelChanged(*comparable, kComparableFirstCoefficientColumn);
  }
}

void LandMethodOfThousandParcels(benchmark::State& state) {
  RegisterBanks();
  RegisterClasses();
  TKXDataClassObject data(&DC_POZEMKY_PM);
  FillLandBenchMethod(data);
  // The group and the subject are derived from the same codes 102 and 11 that stand beside them;
  // change them together.
  const AppraisalCodes codes{102, MethodologyGroup(102), 11, PropertyTypeGroup(11), PropertySubjectCode(11), 2};
  const LandComparisonContext context{codes, FindMethodologyRules(102), false, ',', nullptr};
  TKXDataClassObject results(&DC_POZEMKY_PM_V);
  ValuationDetail detail;
  auto* edited = dynamic_cast<TKXDataObject*>(data.GetList("Porov_pozemky")->GetItem(150));
  double coefficient = 0.9;
  for (auto _ : state) {
    // A new value each time, 0.9001, then 0.9002, so no iteration repeats the input of the one
    // before.
    edited->SetDouble("KPP", coefficient += 0.0001);
    ComparableParcelChanged(*edited, kComparableFirstCoefficientColumn + 2);
    RecomputeComparableAverages(data);
    benchmark::DoNotOptimize(ComputeLandComparisonVariant(context, data, results, &detail));
  }
}
BENCHMARK(LandMethodOfThousandParcels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
