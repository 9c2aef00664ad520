#pragma once

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/document/cost/CostMethodRecords.h"

#include <cstdint>

// Building and unit records of the cost method with floor and room lines, as the area tests
// and benchmarks fill them.
namespace arearecords {

inline TKXDataObject& AddFloor(TKXDataObject& building, std::uint8_t kind, std::uint8_t idx, const char* area,
                               double height = 3) {
  auto* floor = new TKXDataClassObject(&DC_PODLAZI_VECNA);
  floor->SetByte("Typ", kind);
  floor->SetByte("Idx", idx);
  floor->SetExpression("Plocha", TKXExpression(area));
  floor->SetDouble("Vyska", height);
  building.GetList("Podlazi")->Insert(floor);
  return *floor;
}

// A room of an area type, with the type's id chosen and the coefficient given.
inline TKXDataObject& AddRoom(TKXDataObject& owner, std::uint32_t type, const char* area, double coefficient = 1.0) {
  auto* room = new TKXDataClassObject(&DC_JEDNOTKA);
  room->SetDword("Typ_vymery_ex", type);
  room->SetByte("Typ_vymery", std::uint8_t(type < 256 ? type : 0));
  room->SetExpression("Plocha", TKXExpression(area));
  room->SetDouble("Koeficient", coefficient);
  room->SetDouble("Prepoctena_plocha", double(room->GetExpression("Plocha").Evaluate()) * coefficient);
  owner.GetList("Jednotky")->Insert(room);
  return *room;
}

inline TKXDataObject& RoomAt(TKXDataObject& owner, std::uint16_t position) {
  return *static_cast<TKXDataObject*>(owner.GetList("Jednotky")->GetItem(position)->GetInternalData());
}

}  // namespace arearecords
