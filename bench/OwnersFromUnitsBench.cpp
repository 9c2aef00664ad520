// " Nastavit vlastníky podle jednotek" over a large house: 2,000 unit deeds, each with one used
// unit and two owners, most of whom own several units, derived into the owners of the house
// deed.
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/identification/deeds/OwnersFromUnits.h"
#include "appraisal/identification/records/TitleDeedClasses.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Builds an identification with one house deed and the unit deeds beside it in the same list, then
// times deriving the house's owners. The record classes are registered before the first record is
// made. The house is not emptied between iterations, so later ones start from a deed that was
// already derived into.
constexpr int kUnitDeeds = 2000;
constexpr int kPeople = 700;

// Returns the inserted record itself, so the caller fills it in while it is already in the list.
TKXDataObject& AppendRecord(TKXDataObject& owner, const char* list, TKXDataClass* dataClass) {
  auto* record = new TKXDataClassObject(dataClass);
  owner.GetList(list)->Insert(record);
  return *record;
}

void AddUnitDeed(TKXDataObject& identification, int number) {
  TKXDataObject& deed = AppendRecord(identification, "Listy vlastnictvi", &DC_LV);
  deed.SetString("Nazev", std::to_string(1000 + number).c_str());
  TKXDataObject& unit = AppendRecord(deed, "Jednotky", &DC_LV_JEDNOTKA);
  unit.SetBool("IsUsed", true);
  // Shares of 50 to 89 parts in 200000; deed 45 gets 55.
  unit.SetQword("SPodil P1", 50 + number % 40);
  unit.SetQword("SPodil P2", 200000);
  // The two owners of a deed always differ, as number * 6 + 3 is odd and so no multiple of 700.
  // Deed 100 gets persons 100 and 703 % 700 = 3.
  for (int person : {number % kPeople, (number * 7 + 3) % kPeople}) {
    TKXDataObject& owner = AppendRecord(deed, "Vlastnici", &DC_LV_VLASTNIK);
    owner.SetString("Vlastnik.ICO", std::to_string(7000000 + person).c_str());
    // Each of the two owns a half, which makes the deed whole.
    owner.SetQword("Podil 1", 1);
    owner.SetQword("Podil 2", 2);
  }
}

void BM_OwnersFromUnitDeeds(benchmark::State& state) {
  RegisterCommonDataClasses();
  RegisterIdentificationClasses();
  TKXDataClassObject identification(&DC_LISTY_VLASTNICTVI);
  identification.SetByte("LV mode", 1);
  TKXDataObject& house = AppendRecord(identification, "Listy vlastnictvi", &DC_LV);
  for (int number = 0; number < kUnitDeeds; ++number) AddUnitDeed(identification, number);
  for (auto _ : state) {
    const OwnersFromUnitsResult result = DeriveOwnersFromUnits(identification, house);
    benchmark::DoNotOptimize(result);
  }
  state.counters["owners"] = house.GetList("Vlastnici")->GetCount();
}
BENCHMARK(BM_OwnersFromUnitDeeds)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
