// The totals of a building of 60 floor lines with 40 rooms each, among them balconies over the
// limit, recomputed as the floors and rooms frames do after every edit: the balcony limit over
// the whole building, the floor's room sums and the building's totals.
#include "core/classes/KXRegistration.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/records/CommonRecords.h"
#include "appraisal/methods/cost/areas/FloorTotals.h"
#include "appraisal/methods/cost/areas/RoomAreas.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kBenchFloors = 60;
constexpr int kBenchRooms = 40;

std::unique_ptr<TKXDataClassObject> LargeBuilding() {
  RegisterCoreClasses();
  RegisterCommonDataClasses();
  RegisterCostMethodRecords();
  auto building = std::make_unique<TKXDataClassObject>(&DC_VECNA_THU);
  for (int f = 0; f < kBenchFloors; ++f) {
    auto* floor = new TKXDataClassObject(&DC_PODLAZI_VECNA);
    floor->SetByte("Idx", std::uint8_t(f / 2 + 1));
    floor->SetExpression("Plocha", TKXExpression("12,5*20"));
    for (int r = 0; r < kBenchRooms; ++r) {
      auto* room = new TKXDataClassObject(&DC_JEDNOTKA);
      const std::uint32_t type = r % 4 == 0 ? 8 : (r % 7 == 0 ? 1300 : 0);
      room->SetDword("Typ_vymery_ex", type);
      room->SetByte("Typ_vymery", std::uint8_t(type == 8 ? 8 : 0));
      room->SetDouble("Koeficient", type == 8 ? 0.5 : 1.0);
      room->SetExpression("Plocha", TKXExpression((std::to_string(10 + r % 9) + ",5").c_str()));
      RecountRoom(*room);
      floor->GetList("Jednotky")->Insert(room);
    }
    building->GetList("Podlazi")->Insert(floor);
  }
  return building;
}

void RecalcTotalsWithBalconyLimit(benchmark::State& state) {
  std::unique_ptr<TKXDataClassObject> building = LargeBuilding();
  TKXList* floors = building->GetList("Podlazi");
  auto* edited = static_cast<TKXDataObject*>(floors->GetItem(kBenchFloors / 2)->GetInternalData());
  for (auto _ : state) {
    ApplyBuildingBalconyLimit(floors);
    WriteFloorRoomSums(*edited);
    RecalcFloorTotals(*building, 7, false);
    benchmark::DoNotOptimize(building->GetDouble("Zapocitatelna plocha"));
  }
}
BENCHMARK(RecalcTotalsWithBalconyLimit)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
