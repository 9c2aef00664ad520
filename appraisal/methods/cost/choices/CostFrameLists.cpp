/*
 * Holds the frame's fixed choice lists and hands them out as pointers to static arrays, which
 * callers must not free. An item's id, not its position, is the code that lookups work with, so
 * rows can be shown in any order. The unit of measure has more to it: one table gives the full
 * list, the shorter list for buildings and the text of a code, and MeasureUnitLayoutOf decides
 * from the same code which parts of the frame appear.
 */
#include "appraisal/methods/cost/choices/CostFrameLists.h"

#include "core/classes/KXBasic.h"
#include "appraisal/document/common/EnergyCertificateChoices.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <iterator>

namespace {

const SelItem kPlacementItems[] = {
    PlainSelItem(0, "solitérní"_cp),
    PlainSelItem(1, "řadový krajní"_cp),
    PlainSelItem(2, "řadový vnitřní"_cp),
    kSelItemEndRow,
};

const SelItem kRoofShapeItems[] = {
    PlainSelItem(1, "Sedlová"_cp),   PlainSelItem(2, "Mansardová"_cp), PlainSelItem(3, "Plochá"_cp),
    PlainSelItem(4, "Pultová"_cp),      PlainSelItem(5, "Stanová"_cp),    PlainSelItem(6, "Věžová"_cp),
    PlainSelItem(7, "Polovalbová"_cp), PlainSelItem(8, "Valbová"_cp),  PlainSelItem(9, "Jiná"_cp),
    kSelItemEndRow,
};

const SelItem kAtticItems[] = {
    PlainSelItem(0, "Krov / střecha neumožňující zřízení podkroví"_cp),
    PlainSelItem(1, "Krov / střecha umožňující zřízení podkroví"_cp),
    kSelItemEndRow,
};

const SelItem kShareRuleItems[] = {
    PlainSelItem(0, "přednastavené podíly podle typu stavby"_cp),
    PlainSelItem(1, "podle databáze THU"_cp),
    kSelItemEndRow,
};

// The ids are the values CharacteristicOfConstruction returns, so the two must stay in step.
const SelItem kCharacteristicItems[] = {
    PlainSelItem(1, "zděná (cihlová, skelet s masivní cihlovou vyzdívkou)"_cp),
    PlainSelItem(2, "betonová (železobetonový monolit, systém ztraceného bednění)"_cp),
    PlainSelItem(3, "montovaná (panelová, betonová)"_cp),
    PlainSelItem(4, "kovová"_cp),
    PlainSelItem(5, "dřevěná (srub, montovaná na bázi dřeva a lehkých hmot)"_cp),
    PlainSelItem(6, "jiná"_cp),
    kSelItemEndRow,
};

const SelItem kFlatCountItems[] = {
    PlainSelItem(1, "1 byt"),
    PlainSelItem(2, "2 byty"),
    PlainSelItem(3, "3 byty"),
    kSelItemEndRow,
};

const SelItem kUnitShareRuleItems[] = {
    PlainSelItem(0, "podle zákona č. 72/1994 Sb. v poměru podlahových ploch"_cp),
    PlainSelItem(1, "podle občanského zákoníku v poměru podlahových ploch"_cp),
    PlainSelItem(2, "podle občanského zákoníku v jiném poměru"_cp),
    kSelItemEndRow,
};

const SelItem kSupplementaryHeatingItems[] = {
    PlainSelItem(0, "Žádný"_cp),
    PlainSelItem(1, "Krb"),
    PlainSelItem(2, "Elektrické podlahové topení"_cp),
    kSelItemEndRow,
};

const SelItem kSupplementaryShareItems[] = {
    PlainSelItem(0, "Nízká (do 10%)"_cp),
    PlainSelItem(1, "Střední (od 10 do 25%)"_cp),
    PlainSelItem(2, "Vysoká (od 25 do 50%)"_cp),
    kSelItemEndRow,
};

// No is 2, not 0, so the id can't be used as a truth value.
const SelItem kLiftItems[] = {
    PlainSelItem(1, "ano"),
    PlainSelItem(2, "ne"),
    kSelItemEndRow,
};

// The first four rows double as the buildings list, so a row moved into or out of them changes
// that list too. The ids stay tied to MeasureUnitLayoutOf, kMeasureUnitVolume and kMeasureUnitOwn.
const SelItem kMeasureUnitItems[] = {
    PlainSelItem(2, "m3 obestavěného prostoru"_cp),
    PlainSelItem(1, "m2 zastavěné plochy"_cp),
    PlainSelItem(5, "m2 podlahové plochy"_cp),
    PlainSelItem(6, "m2 užitné plochy"_cp),
    PlainSelItem(7, "m2 venkovní plochy"_cp),
    PlainSelItem(0, "m délky"_cp),
    PlainSelItem(3, "ks"),
    PlainSelItem(4, "vlastní"_cp),
    kSelItemEndRow,
};

constexpr int kMeasureUnitsOfBuildings = 4;

}  // namespace

const SelItem* PlacementItems() { return kPlacementItems; }
const SelItem* RoofShapeItems() { return kRoofShapeItems; }
const SelItem* AtticItems() { return kAtticItems; }
const SelItem* ShareRuleItems() { return kShareRuleItems; }
const SelItem* CharacteristicItems() { return kCharacteristicItems; }
const SelItem* FlatCountItems() { return kFlatCountItems; }
const SelItem* UnitShareRuleItems() { return kUnitShareRuleItems; }
// A unit is in one of the states the energy certificate names for a building.
const SelItem* UnitTechnicalStateItems() { return TechnicalStateItems; }
const SelItem* SupplementaryHeatingItems() { return kSupplementaryHeatingItems; }
const SelItem* SupplementaryShareItems() { return kSupplementaryShareItems; }
const SelItem* LiftItems() { return kLiftItems; }

const SelItem* MeasureUnitItems(bool buildingsSection) {
  // Copies the leading rows because the full array has no end row after the fourth; a pointer to
  // it would run on to all eight units.
  static const SelItem buildings[] = {kMeasureUnitItems[0], kMeasureUnitItems[1], kMeasureUnitItems[2],
                                      kMeasureUnitItems[3], kSelItemEndRow};
  // One more than the units, for the end row; the build fails if the copy and the constant drift
  // apart.
  static_assert(std::size(buildings) == kMeasureUnitsOfBuildings + 1);
  return buildingsSection ? buildings : kMeasureUnitItems;
}

// Searches by id, so code 0 gives "m délky" although that row stands sixth.
const char* MeasureUnitText(std::uint8_t code) {
  const SelItem* item = FindSelItem(code, kMeasureUnitItems);
  return item ? item->text : "";
}

// This index is separate from the unit-of-measure codes above: 0 is "m3" here but "m délky" there.
const char* RtsMeasureUnit(std::uint8_t unit) {
  static const char* const units[] = {"m3", "m2", "m"};
  return unit < std::size(units) ? units[unit] : "";
}

// With a simplified price the floors frame shows for every code and the volume panels for none.
// Otherwise code 2 shows both, codes 1, 5 and 6 the floors frame alone, and the rest the areas
// frame. The own-unit edit depends on code 4 alone, in either case.
MeasureUnitLayout MeasureUnitLayoutOf(std::uint8_t code, bool simplifiedPrice) {
  const bool own = code == kMeasureUnitOwn;
  if (simplifiedPrice) return {true, false, own};
  switch (code) {
    case 1:
    case 5:
    case 6:
      return {true, false, own};
    case kMeasureUnitVolume:
      return {true, true, own};
    default:
      return {false, false, own};
  }
}
