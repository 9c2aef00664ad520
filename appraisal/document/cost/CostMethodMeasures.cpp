/*
 * Turns areas, floors and volumes into the quantity, price and area total that Run hands on to the
 * pricing of elements, and writes the report's figures. MeasureUnit sums a unit's areas by kind.
 * MeasureBuilding counts floors and sums volumes, then lets ChooseQuantity pick the measure and
 * PriceQuantity turn it into a price. WriteCommonTexts follows either of them, because it copies
 * floor counts that CountFloors puts in the record. Values that are not numbers are left out of
 * the sums.
 */
#include "core/classes/KXBasic.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXItemKey.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/document/common/FlatLayouts.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/cost/BuildingPriceCatalogue.h"
#include "appraisal/document/cost/CostMethodComputationParts.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/cost/CostRounding.h"

#include <cmath>

namespace costcomputation {
namespace {

// Where an area of a unit counts, by its kind ("Typ_vymery"); kinds not listed count in the
// total only.
enum class AreaSum { Living, Cellar, Loggia, Garage, TotalOnly };

// Kinds 12 to 23 sort like the kinds twelve lower: 18 goes with 6, and 20 with 8. Kinds 10, 11, 22
// and 23 fall through to the total, and the garages 24 and 25 stand outside this pattern.
AreaSum SumOfKind(std::uint8_t kind) {
  if (kind <= 5 || (kind >= 12 && kind <= 17)) return AreaSum::Living;
  switch (kind) {
    case 6: case 7: case 18: case 19: return AreaSum::Cellar;
    case 8: case 9: case 20: case 21: return AreaSum::Loggia;
    case 24: case 25: return AreaSum::Garage;
    default: return AreaSum::TotalOnly;
  }
}

// An area can enter several sums. Living 60, cellar 5 and garage 15 give a total of 80 and a
// heated area of 75, since heated takes living and garage areas.
struct UnitAreas {
  long double total = 0, counted = 0, living = 0, cellar = 0, loggia = 0, garage = 0, heated = 0, weighted = 0;
};

// "Jednotka typ": what the quantity of a building is measured in.
enum QuantityUnit : std::uint8_t {
  quBuiltUpArea = 1,
  quVolume = 2,
  quFloorAreas = 5,
  quCountedArea = 6,
  quListedAreas = 7,
};

UnitAreas SumUnitAreas(TKXList* areas) {
  UnitAreas sums;
  static thread_local constinit TKXItemKey areaValue("Plocha"), areaKind("Typ_vymery"),
      weightedArea("Prepoctena_plocha");
  ForEachRecord(areas, [&](TKXDataObject* area) {
    const long double value = areaValue.GetExpression(*area).Evaluate();
    if (!std::isnan(value)) {
      sums.total += value;
      sums.counted += value;
      switch (SumOfKind(areaKind.GetByte(*area))) {
        case AreaSum::Living: sums.living += value; sums.heated += value; break;
        case AreaSum::Cellar: sums.cellar += value; break;
        case AreaSum::Loggia: sums.loggia += value; break;
        case AreaSum::Garage: sums.garage += value; sums.heated += value; break;
        case AreaSum::TotalOnly: break;
      }
    }
    // The weighted area is an item of its own, not derived from the value above, so a row whose
    // area cannot be evaluated may still add to it.
    const double weighted = weightedArea.GetDouble(*area);
    if (!std::isnan(weighted)) sums.weighted += weighted;
  });
  return sums;
}

// The sum of an expression item over a list, numbers only.
long double SumOfExpressions(TKXList* list, const char* item) {
  // An empty list, or one without any number, gives 0 and not an empty value.
  long double sum = 0;
  TKXItemKey key(item);
  ForEachRecord(list, [&sum, &key](TKXDataObject* record) {
    const long double value = key.GetExpression(*record).Evaluate();
    if (!std::isnan(value)) sum += value;
  });
  return sum;
}

// Neighbouring records with the same "Idx" are parts of one floor: it is counted once, while the
// usable areas of all its parts are added. "Idx" values 1, 1, 2 make two floors. The parts have to
// stand next to each other, as 1, 2, 1 would make three.
void CountFloors(Run& run) {
  std::uint16_t above = 0, below = 0;
  bool roomsListed = false;
  std::uint8_t previousIdx = 0;
  bool first = true;
  long double usable = 0;
  static thread_local constinit TKXItemKey floorIdx("Idx"), floorKind("Typ"), usableArea("Uzitna_plocha"),
      floorRooms("Jednotky");
  ForEachRecord(ItemKey<"Podlazi">().GetList(*run.data), [&](TKXDataObject* floor) {
    const std::uint8_t idx = floorIdx.GetByte(*floor);
    // The first record needs its own test, because its "Idx" may be 0, the starting value of
    // previousIdx.
    if (first || idx != previousIdx) {
      // The kind is read from the first part only; kinds other than 0 and 2 count neither above
      // nor below ground.
      const std::uint8_t kind = floorKind.GetByte(*floor);
      if (kind == 0) ++above;
      if (kind == 2) ++below;
    }
    first = false;
    previousIdx = idx;
    const long double area = usableArea.GetExpression(*floor).Evaluate();
    if (!std::isnan(area)) usable += area;
    TKXList* rooms = floorRooms.GetList(*floor);
    if (rooms && rooms->GetCount() > 0) roomsListed = true;
  });
  ItemKey<"Plocha">().SetDouble(*run.data, double(usable));
  ItemKey<"Pocet NP">().SetWord(*run.data, above);
  ItemKey<"Pocet PP">().SetWord(*run.data, below);
  ItemKey<"Is vycet mistnosti">().SetBool(*run.results, roomsListed);
}

// The quantity by "Jednotka typ", with the result flag that says what it measures.
void ChooseQuantity(Run& run, double volume, double listedAreas) {
  TKXDataObject* data = run.data;
  bool byVolume = false, byArea = false, other = false;
  long double quantity;
  switch (ItemKey<"Jednotka typ">().GetByte(*data)) {
    case quVolume:
      quantity = volume;
      byVolume = true;
      break;
    case quBuiltUpArea:
      quantity = ItemKey<"Zastavena plocha">().GetDouble(*data);
      byArea = true;
      break;
    case quFloorAreas:
      // If either area is not filled in, the sum is not a number and the quantity becomes 0 below.
      quantity = (long double)ItemKey<"PP obytna">().GetDouble(*data) + ItemKey<"PP nebytova">().GetDouble(*data);
      byArea = true;
      break;
    case quCountedArea:
      quantity = ItemKey<"Zapocitatelna plocha">().GetDouble(*data);
      byArea = true;
      break;
    // Uses the same quantity as the default case but raises none of the three flags.
    case quListedAreas:
      quantity = listedAreas;
      break;
    default:
      quantity = listedAreas;
      other = true;
      break;
  }
  // An unfilled measure must not pass on as not-a-number, or it would spread into the price and
  // each figure built on it.
  run.quantity = std::isnan(quantity) ? 0 : quantity;
  ItemKey<"IsOP">().SetBool(*run.results, byVolume);
  ItemKey<"IsZP">().SetBool(*run.results, byArea);
  ItemKey<"IsJinaJednotka">().SetBool(*run.results, other);
  ItemKey<"JMnozstvi">().SetDouble(*run.results, double(run.quantity));
}

// With prices per built-up area of the floors the unit price may lose the lost costs.
void PriceQuantity(Run& run) {
  // Has to follow ChooseQuantity: in floor-area mode it replaces both the quantity and the flags
  // set there.
  TKXDataObject* data = run.data;
  long double unitPrice = ItemKey<"Jednotkova cena">().GetDouble(*data);
  if (run.settings->pricePerFloorArea) {
    run.quantity = ItemKey<"Zastavena plocha podlazi">().GetDouble(*data);
    // A unit price of 5000 with a deduction of 10 percent becomes 4500.
    if (run.settings->lostCostDeduction)
      unitPrice = unitPrice * (100.0L - ItemKey<"Srazka ztracene naklady">().GetDouble(*data)) / 100.0L;
    ItemKey<"IsZP">().SetBool(*run.results, true);
    ItemKey<"IsOP">().SetBool(*run.results, false);
    ItemKey<"IsJinaJednotka">().SetBool(*run.results, false);
    ItemKey<"IsSrazka">().SetBool(*run.results, run.settings->lostCostDeduction != 0);
  } else {
    ItemKey<"IsSrazka">().SetBool(*run.results, false);
  }
  // The quantity is rounded only for this product: 123.456 at a unit price of 100 gives 12 346,
  // while Run keeps the unrounded quantity.
  run.price = RoundToDecimals(double(run.quantity), 2) * unitPrice;
}

// "IsGaraz" of the building holds a code: 1 the building has a garage, 0 none, 255 not said.
bool HasGarage(TKXDataObject* data) {
  const std::uint8_t code = ItemKey<"IsGaraz">().GetByte(*data);
  return code != 0 && !is_NaN(code);
}

// The garage question as a template prints it: nothing while it was not said.
const char* GarageAnswerText(std::uint8_t code) {
  if (is_NaN(code)) return "";
  return code != 0 ? "ano" : "ne";
}

void WriteBuildingGarage(Run& run) {
  TKXDataObject* data = run.data;
  // Both items carry the number of places; without a garage the first stays empty and the second
  // shows 0.
  ItemKey<"Garaz">().SetDword(*run.results, kEmptyDword);
  ItemKey<"GarazNula">().SetDword(*run.results, 0);
  // Done before the places are read, so a garage whose number was not filled in reports 0 instead
  // of the empty marker.
  if (is_NaN(ItemKey<"Pocet stani">().GetWord(*data))) ItemKey<"Pocet stani">().SetWord(*data, 0);
  if (HasGarage(data)) {
    const std::uint16_t places = ItemKey<"Pocet stani">().GetWord(*data);
    ItemKey<"Garaz">().SetDword(*run.results, places);
    ItemKey<"GarazNula">().SetDword(*run.results, places);
  }
  ItemKey<"JeGarazAnoNe">().SetString(*data, GarageAnswerText(ItemKey<"IsGaraz">().GetByte(*data)));
}

// The position in this array is the bit number in "Orientace", so reordering it would change the
// meaning of stored values.
const char* const directions[] = {"S", "J", "V", "Z", "SV", "SZ", "JV", "JZ"};

// An orientation not filled in names no direction.
TKXString DirectionsText(std::uint32_t bits) {
  // Bits 0 and 2, a value of 5, give "S, V". The empty marker is tested first so that its bits are
  // not read as directions.
  TKXString text;
  if (is_NaN(bits)) return text;
  for (unsigned bit = 0; bit < std::size(directions); ++bit) {
    if (!(bits & (1u << bit))) continue;
    if (!text.IsEmpty()) text += ", ";
    text += directions[bit];
  }
  return text;
}

// An unknown code leaves the item in the results unchanged.
void WriteChoiceText(TKXDataObject* results, TKXItemKey& item, std::uint32_t code, const SelItem* table) {
  if (const SelItem* row = FindSelItem(code, table)) item.SetString(*results, row->text);
}

}  // namespace

void MeasureUnit(Run& run) {
  TKXDataObject* data = run.data;
  TKXDataObject* results = run.results;
  const UnitAreas sums = SumUnitAreas(ItemKey<"Jednotky">().GetList(*data));
  ItemKey<"PP">().SetDouble(*results, double(sums.total));
  ItemKey<"PPB">().SetDouble(*results, double(sums.living));
  ItemKey<"PPL">().SetDouble(*results, double(sums.loggia));
  ItemKey<"PPT">().SetDouble(*results, 0.0);
  ItemKey<"PPS">().SetDouble(*results, double(sums.cellar));
  ItemKey<"PPG">().SetDouble(*results, double(sums.garage));
  ItemKey<"PPC">().SetDouble(*results, double(sums.counted));
  ItemKey<"PPZ">().SetDouble(*results, double(sums.weighted));
  // The weighted area goes back into the record as well, and it is also the quantity that the unit
  // price multiplies below. Unlike a building's quantity it is not rounded for that.
  ItemKey<"Zapocitatelna plocha">().SetDouble(*data, double(sums.weighted));
  ItemKey<"Vytapena plocha">().SetDouble(*data, double(sums.heated));
  run.quantity = sums.weighted;
  run.price = ItemKey<"Jednotkova cena">().GetDouble(*data) * sums.weighted;
  run.areaTotal = sums.total;

  const bool standing = ItemKey<"IsGStani">().GetBool(*data);
  const bool locked = ItemKey<"IsGUzamcena">().GetBool(*data);
  // Only two of the four garage marks raise "IsGaraz", but any of the four lets the number of
  // places through to "Pocet garazi"; without one that item is empty.
  ItemKey<"IsGaraz">().SetBool(*results, standing || locked);
  const bool anyGarage =
      standing || locked || ItemKey<"IsGSamostatna">().GetBool(*data) || ItemKey<"IsGVenkStani">().GetBool(*data);
  ItemKey<"Pocet garazi">().SetWord(*results, anyGarage ? ItemKey<"Pocet stani">().GetWord(*data) : kEmptyWord);
}

void MeasureBuilding(Run& run) {
  TKXDataObject* data = run.data;
  TKXDataObject* results = run.results;
  CountFloors(run);
  ItemKey<"ZP">().SetDouble(*results, ItemKey<"Zastavena plocha">().GetDouble(*data));
  ItemKey<"ZPVP">().SetDouble(*results, ItemKey<"Zastavena plocha podlazi">().GetDouble(*data));
  // The area total of a building is its built-up area, whichever measure ends up as the quantity.
  run.areaTotal = ItemKey<"Zastavena plocha">().GetDouble(*data);

  // The list and the expression inside its records share the name "OP"; the listed areas below use
  // that item name too.
  const double volume = double(SumOfExpressions(ItemKey<"OP">().GetList(*data), "OP"));
  ItemKey<"Obestaveny prostor">().SetDouble(*data, volume);
  ItemKey<"OBP">().SetDouble(*results, volume);
  const double listedAreas = double(SumOfExpressions(ItemKey<"Vymera list">().GetList(*data), "OP"));
  ItemKey<"Vymera celkem">().SetDouble(*data, listedAreas);
  ChooseQuantity(run, volume, listedAreas);
  PriceQuantity(run);

  ItemKey<"Typ domku">().SetString(*results, FormatFlatLayouts(data));
  ItemKey<"PP obytna">().SetDouble(*results, ItemKey<"PP obytna">().GetDouble(*data));
  ItemKey<"PP nebytova">().SetDouble(*results, ItemKey<"PP nebytova">().GetDouble(*data));
  WriteBuildingGarage(run);
}

void WriteCommonTexts(Run& run) {
  TKXDataObject* data = run.data;
  TKXDataObject* results = run.results;
  // For a building these counts were just renewed by CountFloors; for a unit they are what the
  // record already holds.
  ItemKey<"Pocet PP">().SetWord(*results, ItemKey<"Pocet PP">().GetWord(*data));
  ItemKey<"Pocet NP">().SetWord(*results, ItemKey<"Pocet NP">().GetWord(*data));
  WriteChoiceText(results, ItemKey<"Podlazi txt">(), ItemKey<"Podlazi bytu">().GetDword(*data),
                  CurrentBuildingPriceCatalogue().FlatFloorItems());
  WriteChoiceText(results, ItemKey<"Typ txt">(), ItemKey<"Typ bytu">().GetDword(*data), FlatLayoutItems());
  ItemKey<"Orientace txt">().SetString(*results, DirectionsText(ItemKey<"Orientace">().GetDword(*data)));
  ItemKey<"Garaz">().SetDword(*results, kEmptyDword);
  // "IsGVenkStani" is not asked here, although MeasureUnit lets it through to "Pocet garazi".
  const bool garage = ItemKey<"IsGStani">().GetBool(*data) || ItemKey<"IsGUzamcena">().GetBool(*data) ||
                      ItemKey<"IsGSamostatna">().GetBool(*data);
  const std::uint16_t places = ItemKey<"Pocet stani">().GetWord(*data);
  if (garage && !is_NaN(places)) ItemKey<"Garaz">().SetDword(*results, places);
}

}  // namespace costcomputation
