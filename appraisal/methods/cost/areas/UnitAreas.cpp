/*
 * Values the rooms of one unit and sums them into the unit's floor, counted and heated areas and
 * its price. ChooseUnitAreaType stores a room's kind, text and coefficient, RecountUnitRoom turns
 * these into "Prepoctena_plocha", and RecalcUnitTotals adds up that stored value, so a changed row
 * reaches the totals only if it was recounted first. Balconies are the exception: their
 * coefficient depends on the whole unit, so RecalcUnitTotals overwrites both their coefficient and
 * their counted area. An empty number arrives as NaN and is tested for before it can spoil a sum.
 */
#include "appraisal/methods/cost/areas/UnitAreas.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/methods/cost/areas/AreaTypes.h"

#include <cmath>

namespace {

// Terraces are stored under this kind too, since ChooseUnitAreaType maps choice 26 to 8; the
// balcony limit therefore covers both.
constexpr std::uint8_t kUnitBalconyKind = 8;
constexpr std::uint8_t kUnitSlopedCeilingKind = 2;

// Balconies, winter gardens, passages, unfinished rooms, garages and terraces are not heated.
bool UnitKindUnheated(std::uint8_t kind) { return (kind >= 8 && kind <= 11) || (kind >= 20 && kind <= 27); }

double UnitRoomArea(TKXDataObject& room) { return double(room.GetExpression("Plocha").Evaluate()); }

// Without a table, or with an id the table lacks, the old text stays.
void UnitRoomText(TKXDataObject& room, std::uint32_t id, const SelItem* table) {
  if (!table) return;
  if (const SelItem* item = FindSelItem(id, table)) room.SetString("Typ_vymery_txt", item->text);
}

}  // namespace

// Mode 5 hands back the caller's own table, null included; modes 3 and 4 take the default branch.
const SelItem* UnitTypeChoices(std::uint8_t mode, const SelItem* spaceTypes) {
  switch (mode) {
    case 0: return SpaceAreaTypeChoices();
    case 1: case 2: return UnitAreaTypeChoicesLegal();
    case 5: return spaceTypes;
    default: return UnitAreaTypeChoices();
  }
}

bool UnitModeShowsHeatedArea(std::uint8_t mode) { return mode == 3 || mode == 4; }
bool UnitModeEditsCoefficient(std::uint8_t mode) { return mode == 0 || mode == 5; }

void ChooseUnitAreaType(TKXDataObject& room, std::uint8_t mode, const SelItem* spaceTypes) {
  const std::uint32_t chosen = room.GetDword("Typ_vymery_ex");
  std::uint32_t kind = chosen;
  // Only the stored kind is folded. Outside mode 0 the text is looked up by the original choice,
  // so choice 26 is stored as kind 8 but keeps the text of 26.
  if (kind == 26) kind = 8;
  if (kind == 27) kind = 20;
  room.SetByte("Typ_vymery", AreaKindOfChoice(kind));
  if (mode == 0) {
    UnitRoomText(room, kind, SpaceAreaTypeChoices());
    return;
  }
  double coefficient = room.GetDouble("Koeficient");
  // Ids from 100 up have no coefficient of their own here, so the room keeps the one it had.
  if (kind < 100) coefficient = AreaTypeCoefficient(kind);
  UnitRoomText(room, chosen, mode == 5 ? spaceTypes : UnitAreaTypeChoices());
  room.SetDouble("Koeficient", coefficient);
}

void RecountUnitRoom(TKXDataObject& room, std::uint8_t mode) {
  const std::uint8_t kind = room.GetByte("Typ_vymery");
  // Taken again from the kind on each recount, so a typed coefficient does not survive in these
  // modes, and a balcony gets its limited one back only from RecalcUnitTotals.
  if (mode >= 1 && mode <= 4) room.SetDouble("Koeficient", AreaTypeCoefficient(kind));
  const double area = UnitRoomArea(room);
  if (kind == kUnitSlopedCeilingKind) {
    // The coefficient plays no part here: 20 m² with 5 m² in "Plocha Pod" counts 15. An empty low
    // part counts as 0, so the whole area remains.
    double low = room.GetDouble("Plocha Pod");
    if (std::isnan(low)) low = 0;
    room.SetDouble("Prepoctena_plocha", area - low);
    room.SetDouble("Plocha Nad", area - low);
  } else {
    room.SetDouble("Prepoctena_plocha", room.GetDouble("Koeficient") * area);
  }
}

void RecalcUnitTotals(TKXDataObject& unit) {
  TKXList* rooms = unit.GetList("Jednotky");
  long double balconies = 0, others = 0;
  // The limit needs the sums over all rooms, so this pass must finish before the second one writes
  // a balcony.
  ForEachRecord(rooms, [&](TKXDataObject* room) {
    const double area = UnitRoomArea(*room);
    if (std::isnan(area)) return;
    if (room->GetByte("Typ_vymery") == kUnitBalconyKind) balconies += area;
    // Full-value rooms are those with a coefficient between 0.9 and 1.1; an empty coefficient
    // fails the comparison and leaves the room out.
    if (std::fabs(room->GetDouble("Koeficient") - 1) < 0.1) others += area;
  });
  const double allowed = double(0.2L * others);
  const double half = double(0.5L * balconies);
  // Balconies count half, but together at most a fifth of the full-value area. With 50 m² of rooms
  // and 30 m² of balconies, half is 15 and the limit 10, so the coefficient is 10 / 30 = 0.33;
  // with 16 m² of balconies half is 8 and 0.5 stays. Without balconies the division is not
  // reached.
  const double coefficient = half > allowed ? RoundTo2Decimals(double(allowed / balconies)) : 0.5;

  long double floorArea = 0, counted = 0, heated = 0;
  ForEachRecord(rooms, [&](TKXDataObject* room) {
    const double area = UnitRoomArea(*room);
    const std::uint8_t kind = room->GetByte("Typ_vymery");
    if (!std::isnan(area) && kind == kUnitBalconyKind) {
      room->SetDouble("Koeficient", coefficient);
      room->SetDouble("Prepoctena_plocha", RoundTo2Decimals(area * coefficient));
    }
    if (!std::isnan(area)) {
      floorArea += area;
      if (!UnitKindUnheated(kind)) heated += area;
    }
    // Read after the balcony branch, so that the limited area just written is the one summed.
    const double weighted = room->GetDouble("Prepoctena_plocha");
    if (!std::isnan(weighted)) counted += weighted;
  });
  unit.SetDouble("Podlahova plocha", RoundTo2Decimals(double(floorArea)));
  unit.SetDouble("Zapocitatelna plocha", RoundTo2Decimals(double(counted)));
  unit.SetDouble("Vytapena plocha", RoundTo2Decimals(double(heated)));
  unit.SetDouble("Cena plochy jednotky", RoundHalfUp(double(unit.GetDouble("JC jednotka") * counted)));
}

void PriceFrontGarden(TKXDataObject& unit) {
  const double area = unit.GetDouble("Predzahradka vymera");
  const double unitPrice = unit.GetDouble("Predzahradka jcena");
  unit.SetDouble("Predzahradka cena", std::isnan(area) || std::isnan(unitPrice) ? 0.0 : area * unitPrice);
}

void UnitPriceOfFrontGarden(TKXDataObject& unit) {
  const double area = unit.GetDouble("Predzahradka vymera");
  const double price = unit.GetDouble("Predzahradka cena");
  // The lower bound on the area keeps the division away from zero. The result is rounded, so
  // PriceFrontGarden need not return exactly the price typed.
  const bool given = !std::isnan(area) && !std::isnan(price) && area > 0.001;
  unit.SetDouble("Predzahradka jcena", given ? RoundByStep(price / area) : 0.0);
}

bool ApplyGarageChoice(TKXDataObject& unit, bool fromLoaded) {
  const bool any = unit.GetBool("IsGStani") || unit.GetBool("IsGUzamcena") || unit.GetBool("IsGSamostatna") ||
                   unit.GetBool("IsGVenkStani");
  // While a record is being loaded its stored number of places and price are left alone, even with
  // no garage choice set.
  if (!any && !fromLoaded) {
    unit.SetWord("Pocet stani", kEmptyWord);
    unit.SetDouble("Cena garaze", 0);
  }
  return any;
}
