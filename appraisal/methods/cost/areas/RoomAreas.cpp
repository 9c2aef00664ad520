/*
 * Works out how much of each room counts and carries that up to the floor line. ChooseRoomType
 * sets a room's kind and coefficient, and RecountRoom derives the counted area from them.
 * ApplyBuildingBalconyLimit may then replace both values for balconies across the building.
 * WriteFloorRoomSums adds up what the rooms hold at that moment, so it has to run after the others
 * for the floor line to agree with its rooms.
 */
#include "appraisal/methods/cost/areas/RoomAreas.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/methods/cost/areas/AreaTypes.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cmath>
#include <string>

namespace {

// A terrace is chosen under its own id but counts as a balcony of its kind.
std::uint32_t RoomKindOfTerrace(std::uint32_t id) {
  if (id == 26) return 8;
  if (id == 27) return 20;
  return id;
}

// An id that the table does not hold leaves the earlier text in place.
void SetRoomTypeText(TKXDataObject& room, std::uint32_t id, const SelItem* table) {
  if (!table) return;
  if (const SelItem* item = FindSelItem(id, table)) room.SetString("Typ_vymery_txt", item->text);
}

double RoomAreaValue(TKXDataObject& room) { return double(room.GetExpression("Plocha").Evaluate()); }

}  // namespace

bool RoomsModeSetsCoefficient(std::uint8_t mode) { return mode != 0 && mode != 1 && mode != 3; }

const SelItem* RoomsTypeChoices(std::uint8_t mode, const SelItem* spaceTypes) {
  switch (mode) {
    case 0: return ResidentialSpaceChoices();
    case 1: return SpaceAreaTypeChoices();
    case 3: return spaceTypes;
    case 4: return RoomAreaTypeChoices();
    default: return RoomAreaTypeChoicesLegal();
  }
}

bool ChooseRoomType(TKXDataObject& room, std::uint8_t mode, const SelItem* spaceTypes) {
  const std::uint32_t chosen = room.GetDword("Typ_vymery_ex");
  const bool setsCoefficient = RoomsModeSetsCoefficient(mode);
  if (mode == 0 || mode == 1) {
    SetRoomTypeText(room, chosen, SpaceAreaTypeChoices());
  } else if (mode == 3) {
    SetRoomTypeText(room, chosen, spaceTypes);
  } else {
    // Terrace 26 is stored as kind 8 with that kind's text and coefficient, while "Typ_vymery_ex"
    // keeps 26.
    const std::uint32_t kind = RoomKindOfTerrace(chosen);
    room.SetByte("Typ_vymery", AreaKindOfChoice(kind));
    SetRoomTypeText(room, kind, RoomAreaTypeChoices());
    room.SetDouble("Koeficient", AreaTypeCoefficient(kind));
  }
  // Tested after the kind is written and cleared before the recount, which reads an empty lower
  // part as 0 and so counts the full area until a new one is entered.
  if (IsSlopedCeilingType(room.GetByte("Typ_vymery"))) {
    room.SetDouble("Plocha Nad", KX_NaN);
    room.SetDouble("Plocha Pod", KX_NaN);
  }
  if (setsCoefficient) RecountRoom(room);
  return setsCoefficient;
}

void RecountRoom(TKXDataObject& room) {
  const double area = RoomAreaValue(room);
  // The coefficient plays no part under a sloped ceiling: area 20 with 4 under the height limit
  // counts as 16.
  if (IsSlopedCeilingType(room.GetByte("Typ_vymery"))) {
    double low = room.GetDouble("Plocha Pod");
    if (std::isnan(low)) low = 0;
    room.SetDouble("Prepoctena_plocha", area - low);
    room.SetDouble("Plocha Nad", area - low);
  } else {
    room.SetDouble("Prepoctena_plocha", room.GetDouble("Koeficient") * area);
  }
}

void ApplyBuildingBalconyLimit(TKXList* floors) {
  long double balconies = 0, others = 0;
  ForEachRecord(floors, [&](TKXDataObject* floor) {
    ForEachRecord(floor->GetList("Jednotky"), [&](TKXDataObject* room) {
      const double area = RoomAreaValue(*room);
      // A NaN in either sum would make the comparison below false and switch the limit off for the
      // whole building.
      if (std::isnan(area)) return;
      if (IsBalconyType(room->GetByte("Typ_vymery")))
        balconies += area;
      else if (std::fabs(room->GetDouble("Koeficient")) > 0.1)
        others += area;
    });
  });
  const double allowed = double(0.2L * others);
  const double half = double(0.5L * balconies);
  // Within the limit the coefficients stay as they are: one lowered earlier is given back only
  // by choosing the room's type again.
  if (!(half > allowed)) return;
  // With 60 of balconies and 100 of other rooms, 20 is allowed and half is 30, so the coefficient
  // becomes 0.33 and a balcony of 30 counts as 9.9.
  const double coefficient = RoundTo2Decimals(double(allowed / balconies));
  ForEachRecord(floors, [coefficient](TKXDataObject* floor) {
    ForEachRecord(floor->GetList("Jednotky"), [coefficient](TKXDataObject* room) {
      const double area = RoomAreaValue(*room);
      if (std::isnan(area) || !IsBalconyType(room->GetByte("Typ_vymery"))) return;
      room->SetDouble("Koeficient", coefficient);
      room->SetDouble("Prepoctena_plocha", RoundTo2Decimals(area * coefficient));
    });
  });
}

void WriteFloorRoomSums(TKXDataObject& floor) {
  long double area = 0, counted = 0;
  ForEachRecord(floor.GetList("Jednotky"), [&](TKXDataObject* room) {
    const double value = RoomAreaValue(*room);
    if (!std::isnan(value)) area += value;
    // Empty counted areas are skipped here, whereas RecalcFloorTotals writes an empty "UPlocha"
    // when one room lacks its value.
    const double weighted = room->GetDouble("Prepoctena_plocha");
    if (!std::isnan(weighted)) counted += weighted;
  });
  floor.SetDouble("PPlocha", double(area));
  floor.SetDouble("UPlocha", double(counted));
}

TKXString RoomsIncompleteMessage(TKXList* rooms, std::uint8_t mode) {
  const bool roomTypes = mode == 2 || mode == 4;
  int line = 0;
  const char* missing = nullptr;
  ForEachRecord(rooms, [&](TKXDataObject* room) {
    // The callback cannot stop the walk, so later rooms return at once and the line number stays
    // at the first incomplete one.
    if (missing) return;
    ++line;
    if (!roomTypes && is_NaN(room->GetByte("Typ_vymery")))
      missing = "Typ plochy";
    else if (std::isnan(RoomAreaValue(*room)))
      missing = "Plocha";
    else if (roomTypes && IsSlopedCeilingType(room->GetByte("Typ_vymery")) && std::isnan(room->GetDouble("Plocha Pod")))
      missing = "Plocha pod 1,3 m";
  });
  if (!missing) return TKXString();
  const std::string message = std::string("Na řádku "_cp) + std::to_string(line) + " musí být vyplněna položka "_cp +
                              missing + ".";
  return TKXString(message.c_str());
}
