// Taking the rooms of an office park over into the rent-roll yield method: ten buildings of ten
// floors with twenty rooms each (2,000 rooms of five space types), per room and summed per floor
// by space type, as the command "Převzít údaje z věcné hodnoty" does. The user waits for it.
#include "program/ClassRegistration.h"
#include "services/banks/Banks.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/records/AllBankRecords.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/document/yield/SpaceTypes.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/methods/comparison/yield/RentRollTakeOver.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/valuation/CostMethodVariants.h"
#include "appraisal/review/valuation/YieldMethodVariants.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using kxrows::EndOfTable;
using kxrows::Saved;

constexpr int kRentRollBuildings = 10;
constexpr int kRentRollFloors = 10;
constexpr int kRentRollRooms = 20;

TKXDataClass rentRollParkClass;
// Declare gets no count of rows, so the table has to close with EndOfTable. The names are also the
// paths by which the code below reaches the records, as in "Analyza.Obvykle najemne kancelar".
DataItem rentRollParkItems[] = {
    Saved("Titulni strana", dtDataObject, &DC_TITULNI_STRANA),
    Saved("Listy vlastnictvi", dtDataObject, &DC_LISTY_VLASTNICTVI),
    Saved("Analyza", dtDataObject, &DC_ANALYZA),
    Saved("Definice typu prostor", dtDataObject, &DC_TYPY_PROSTOR),
    Saved("Objects", dtBundle, "TKXObject"),
    Saved("ObjectsF", dtBundle, "TKXObject"),
    Saved("Object UID", dtDword),
    EndOfTable(),
};

// Handed to Declare as the class's initialiser. It creates the four sub-records, which the
// OfficePark constructor then fills without checking that they are there.
void InitRentRollPark(TKXDataObject* record) {
  for (const char* sub : {"Titulni strana", "Listy vlastnictvi", "Analyza", "Definice typu prostor"})
    record->CreateDataObject(sub, TKXDataObject::kNoIndex);
}

// Adds an element of the class that the list itself declares, so the same helper serves floors and
// rooms. The reference is taken before release() empties the pointer; from then on the element
// belongs to the list and the caller only fills it in.
TKXDataClassObject& RentRollAppend(TKXDataObject& owner, const char* list) {
  auto element = std::make_unique<TKXDataClassObject>(owner.GetListClass(list));
  TKXDataClassObject& added = *element;
  owner.GetList(list)->Insert(element.release());
  return added;
}

// Wraps an existing method entry for a section, offering every variant the entry has. The
// descriptor keeps the pointer to the entry, so the entry must live as long as the descriptor.
TKXMethodDesc* RentRollDescriptor(const char* code, TKXMMethod* entry) {
  auto* descriptor = new TKXMethodDesc(code, code);
  descriptor->method = entry;
  for (TKXMVariant* variant : entry->variants) descriptor->AddVariant(variant, variant->caption, variant->description);
  descriptor->alwaysTakesPart = 1;
  return descriptor;
}

// The appraisal both benchmarks run on: ten buildings with their floors and rooms as the source,
// and one yield object as the target. It is built once, and TakeOver can then be called on it
// repeatedly with either granularity.
class OfficePark {
 public:
  // The order matters: the root class is declared before the methodology names it, the sections
  // are in place before the review is made from the methodology, and the review exists before
  // objects are inserted into it. The space types are set up before any room refers to one by its
  // code.
  OfficePark() {
    RegisterBanks();
    RegisterClasses();
    rentRollParkClass.Declare("DC BENCH OFFICE PARK", 0, rentRollParkItems, 0, InitRentRollPark, nullptr, true);
    auto* methodology = new TKXMReview(3841, "REV_BENCH_RR", "Bench", "", nullptr);
    methodology->SetDataClasses(&rentRollParkClass, nullptr);
    auto* buildings = new TKXMSection("ObjektyAll", "SG_OBJEKTY", "Objekty", "");
    buildings->methodDescs = {RentRollDescriptor("VecnaHodnota", GetVecnaMethod())};
    auto* yields = new TKXMSection("VynosovaAll", "SG_VYNOSY", "Výnosy", "");
    yields->methodDescs = {RentRollDescriptor("VynosTrh", GetVynosovaMethod())};
    methodology->sections = {buildings, yields};
    review_ = std::make_unique<TKXReview>(methodology);
    TKXDataClassObject& root = review_->GetRootData();
    InitSpaceTypeDefinitions(root.GetDataObject("Definice typu prostor"));
    root.SetDouble("Analyza.Obvykle najemne kancelar", 2400);
    root.SetDouble("Analyza.Obvykle najemne sklady", 900);
    for (int b = 0; b < kRentRollBuildings; ++b) AddBuilding(buildings, b);
    auto* rent = new TKXObject(review_.get(), yields);
    review_->Objects(false)->Insert(rent);
    // Points into the rent object held by review_ and owns nothing, so it is valid only while that
    // object stays in the review.
    yield_ = &rent->GetMethod(0)->GetData();
  }

  // The granularity is not an argument of TakeOverRentRollRows; it travels in the yield record and
  // so has to be written there before the call. Successive calls work on the same yield record,
  // which keeps what the previous call left in it.
  int TakeOver(std::uint32_t granularity) {
    yield_->SetDword("Granularity", granularity);
    return TakeOverRentRollRows(*review_, *yield_, review_->GetRootData().GetList("Definice typu prostor.Seznam"), 0,
                                false, true);
  }

 private:
  void AddBuilding(TKXMSection* section, int number) {
    auto* object = new TKXObject(review_.get(), section);
    object->GetData().SetString("Name", ("Budova " + std::to_string(number + 1)).c_str());
    review_->Objects(false)->Insert(object);
    TKXDataClassObject& data = object->GetMethod(0)->GetData();
    // The floors, and below them the rooms, are cleared before filling, so that the counts are
    // exactly ten and twenty.
    data.GetList("Podlazi")->Clear(true);
    static const std::uint32_t types[] = {1000, 1100, 1200, 1300, 9900};
    for (int f = 0; f < kRentRollFloors; ++f) {
      TKXDataClassObject& floor = RentRollAppend(data, "Podlazi");
      floor.SetString("Nazev", (std::to_string(f + 1) + ".NP").c_str());
      floor.GetList("Jednotky")->Clear(true);
      for (int r = 0; r < kRentRollRooms; ++r) {
        TKXDataClassObject& room = RentRollAppend(floor, "Jednotky");
        room.SetString("Nazev", ("Místnost " + std::to_string(r + 1)).c_str());
        // With twenty rooms and five types, each floor has four rooms of every type. Summing by
        // floor and type thus turns 2,000 rooms into 500 groups. A room count not divisible by
        // five would make the groups uneven.
        room.SetDword("Typ_vymery_ex", types[r % 5]);
        // Areas go from 10.5 to 29.5, 400 in all per floor. The rooms of type 1000 are numbers 1,
        // 6, 11 and 16, with 10.5 + 15.5 + 20.5 + 25.5 = 72.
        room.SetDouble("Prepoctena_plocha", 10.5 + r);
      }
    }
  }

  std::unique_ptr<TKXReview> review_;
  TKXDataObject* yield_ = nullptr;
};

// Built at the first call and shared by both benchmarks, so the classes are registered and
// declared only once. Each benchmark calls it before its loop, which keeps the building of the
// park out of the timing.
OfficePark& Park() {
  static OfficePark park;
  return park;
}

void TakeOverPerRoom(benchmark::State& state) {
  OfficePark& park = Park();
  for (auto _ : state) benchmark::DoNotOptimize(park.TakeOver(rgRooms));
}
BENCHMARK(TakeOverPerRoom)->Unit(benchmark::kMillisecond);

void TakeOverPerFloor(benchmark::State& state) {
  OfficePark& park = Park();
  for (auto _ : state) benchmark::DoNotOptimize(park.TakeOver(rgFloors));
}
BENCHMARK(TakeOverPerFloor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
