/*
 * Measures a unit or a building and prices it from the result. MeasureUnit sums the unit's area
 * list and prices the weighted area; MeasureBuilding counts floors, sums volumes and listed areas,
 * chooses one of them as the quantity and prices that. Both read run.data, write to run.results
 * and leave quantity, price and areaTotal on the run. Some sums also go back into run.data, where
 * later steps read them: WriteCommonTexts copies the floor counts that CountFloors stores, so for
 * a building it needs MeasureBuilding to have run first.
 */
#include "core/classes/KXBasic.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXItemKey.h"
#include "core/numbers/KXExpression.h"
#include "document/common/FlatLayouts.h"
#include "document/common/RecordWalk.h"
#include "document/cost/BuildingPriceCatalogue.h"
#include "document/cost/CostMethodComputationParts.h"
#include "document/cost/CostMethodSettings.h"
#include "document/cost/CostRounding.h"

#include <cmath>

namespace costcomputation {
namespace {

// Where an area of a unit counts, by its kind ("Typ_vymery"); kinds not listed count in the
// total only.
enum class AreaSum { Living, Cellar, Loggia, Garage, TotalOnly };

// Kinds 10, 11, 22, 23 and those above 25 reach the default. They still count in "total" and
// "counted", and their weighted area counts too.
AreaSum SumOfKind(std::uint8_t kind) {
  if (kind <= 5 || (kind >= 12 && kind <= 17)) return AreaSum::Living;
  switch (kind) {
    case 6: case 7: case 18: case 19: return AreaSum::Cellar;
    case 8: case 9: case 20: case 21: return AreaSum::Loggia;
    case 24: case 25: return AreaSum::Garage;
    default: return AreaSum::TotalOnly;
  }
}

struct UnitAreas {
  // "heated" is the sum of the living and garage areas. "weighted" does not derive from the other
  // sums but from an item of its own in each record.
  long double total = 0, counted = 0, living = 0, cellar = 0, loggia = 0, garage = 0, heated = 0, weighted = 0;
};

// "Jednotka typ": what the quantity of a building is measured in.
enum QuantityUnit : std::uint8_t {
  // Codes with no name here, such as 3 or 4, take the default branch of ChooseQuantity.
  quBuiltUpArea = 1,
  quVolume = 2,
  quFloorAreas = 5,
  quCountedArea = 6,
  quListedAreas = 7,
};

// Makes one pass over the list and adds each area to the sums its kind belongs to. Areas of 60
// with kind 0, 5 with kind 6 and 18 with kind 24 give total 83, living 60, cellar 5, garage 18 and
// heated 78.
UnitAreas SumUnitAreas(TKXList* areas) {
  UnitAreas sums;
  // Keys with static storage per thread need no capture in the lambda below.
  static thread_local constinit TKXItemKey areaValue("Plocha"), areaKind("Typ_vymery"),
      weightedArea("Prepoctena_plocha");
  ForEachRecord(areas, [&](TKXDataObject* area) {
    const long double value = areaValue.GetExpression(*area).Evaluate();
    // One NaN would turn every sum it joins into NaN, so such an area is left out.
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
    // Read outside the test above: a record whose area has no value still adds its weighted area
    // if that is filled in.
    const double weighted = weightedArea.GetDouble(*area);
    if (!std::isnan(weighted)) sums.weighted += weighted;
  });
  return sums;
}

// The sum of an expression item over a list, numbers only.
long double SumOfExpressions(TKXList* list, const char* item) {
  // Starting from 0 means that a list without a single usable number gives 0 and not NaN.
  long double sum = 0;
  TKXItemKey key(item);
  ForEachRecord(list, [&sum, &key](TKXDataObject* record) {
    const long double value = key.GetExpression(*record).Evaluate();
    if (!std::isnan(value)) sum += value;
  });
  return sum;
}

// Counts floors by changes of "Idx" between neighbouring records, so several records in a row with
// the same "Idx" are one floor. Four records with Idx 1, 1, 2, 3 and kinds 0, 0, 0, 2 give two
// floors above ground and one below. Records of one floor must therefore stand next to each other;
// Idx 1, 2, 1 counts as three.
void CountFloors(Run& run) {
  std::uint16_t above = 0, below = 0;
  bool roomsListed = false;
  std::uint8_t previousIdx = 0;
  // Needed because previousIdx starts at 0, which a first floor with Idx 0 would match and so go
  // uncounted.
  bool first = true;
  long double usable = 0;
  static thread_local constinit TKXItemKey floorIdx("Idx"), floorKind("Typ"), usableArea("Uzitna_plocha"),
      floorRooms("Jednotky");
  ForEachRecord(run.data->GetList("Podlazi"), [&](TKXDataObject* floor) {
    const std::uint8_t idx = floorIdx.GetByte(*floor);
    if (first || idx != previousIdx) {
      // The first record of a run of equal "Idx" decides the kind for the floor. Kinds other than
      // 0 and 2 enter neither count.
      const std::uint8_t kind = floorKind.GetByte(*floor);
      if (kind == 0) ++above;
      if (kind == 2) ++below;
    }
    first = false;
    previousIdx = idx;
    // The usable area is added for every record, also for those that do not start a new floor.
    const long double area = usableArea.GetExpression(*floor).Evaluate();
    if (!std::isnan(area)) usable += area;
    TKXList* rooms = floorRooms.GetList(*floor);
    if (rooms && rooms->GetCount() > 0) roomsListed = true;
  });
  run.data->SetDouble("Plocha", double(usable));
  run.data->SetWord("Pocet NP", above);
  run.data->SetWord("Pocet PP", below);
  run.results->SetBool("Is vycet mistnosti", roomsListed);
}

// The quantity by "Jednotka typ", with the result flag that says what it measures.
void ChooseQuantity(Run& run, double volume, double listedAreas) {
  TKXDataObject* data = run.data;
  bool byVolume = false, byArea = false, other = false;
  long double quantity;
  switch (data->GetByte("Jednotka typ")) {
    case quVolume:
      quantity = volume;
      byVolume = true;
      break;
    case quBuiltUpArea:
      quantity = data->GetDouble("Zastavena plocha");
      byArea = true;
      break;
    case quFloorAreas:
      // If either part is empty the sum is NaN and becomes 0 below.
      quantity = (long double)data->GetDouble("PP obytna") + data->GetDouble("PP nebytova");
      byArea = true;
      break;
    case quCountedArea:
      quantity = data->GetDouble("Zapocitatelna plocha");
      byArea = true;
      break;
    case quListedAreas:
      // Listed areas raise none of the three flags, which tells them apart from the default branch
      // with the same quantity.
      quantity = listedAreas;
      break;
    default:
      quantity = listedAreas;
      other = true;
      break;
  }
  // An empty measure becomes quantity 0, so the results receive a number.
  run.quantity = std::isnan(quantity) ? 0 : quantity;
  run.results->SetBool("IsOP", byVolume);
  run.results->SetBool("IsZP", byArea);
  run.results->SetBool("IsJinaJednotka", other);
  run.results->SetDouble("JMnozstvi", double(run.quantity));
}

// With prices per built-up area of the floors the unit price may lose the lost costs.
void PriceQuantity(Run& run) {
  TKXDataObject* data = run.data;
  long double unitPrice = data->GetDouble("Jednotkova cena");
  // This setting overrides the choice made by "Jednotka typ": quantity and flags set by
  // ChooseQuantity are replaced, so this method has to run after it.
  if (run.settings->pricePerFloorArea) {
    run.quantity = data->GetDouble("Zastavena plocha podlazi");
    // The deduction is a percentage: a unit price of 5000 with a deduction of 20 becomes 5000 * 80
    // / 100 = 4000.
    if (run.settings->lostCostDeduction)
      unitPrice = unitPrice * (100.0L - data->GetDouble("Srazka ztracene naklady")) / 100.0L;
    run.results->SetBool("IsZP", true);
    run.results->SetBool("IsOP", false);
    run.results->SetBool("IsJinaJednotka", false);
    run.results->SetBool("IsSrazka", run.settings->lostCostDeduction != 0);
  } else {
    run.results->SetBool("IsSrazka", false);
  }
  // The quantity is rounded before multiplying, while run.quantity keeps its full precision. A
  // quantity of 123.456 at 1000 gives 123.46 * 1000 = 123460.
  run.price = RoundToDecimals(double(run.quantity), 2) * unitPrice;
}

// "IsGaraz" of the building holds a code: 1 the building has a garage, 0 none, 255 not said.
bool HasGarage(TKXDataObject* data) {
  const std::uint8_t code = data->GetByte("IsGaraz");
  return code != 0 && !is_NaN(code);
}

// Without a garage "Garaz" stays empty while "GarazNula" is 0; with one, both hold the number of
// places.
void WriteBuildingGarage(Run& run) {
  TKXDataObject* data = run.data;
  run.results->SetDword("Garaz", kEmptyDword);
  run.results->SetDword("GarazNula", 0);
  // An empty number of places is stored as 0 in the record itself, so the read below yields a real
  // number.
  if (is_NaN(data->GetWord("Pocet stani"))) data->SetWord("Pocet stani", 0);
  if (HasGarage(data)) {
    const std::uint16_t places = data->GetWord("Pocet stani");
    run.results->SetDword("Garaz", places);
    run.results->SetDword("GarazNula", places);
    data->SetString("JeGarazAnoNe", "ano");
  } else {
    data->SetString("JeGarazAnoNe", "ne");
  }
}

// The position in this array is the bit number in "Orientace", so reordering the entries would
// change what stored values mean.
const char* const directions[] = {"S", "J", "V", "Z", "SV", "SZ", "JV", "JZ"};

// An orientation not filled in names no direction.
TKXString DirectionsText(std::uint32_t bits) {
  TKXString text;
  if (is_NaN(bits)) return text;
  for (unsigned bit = 0; bit < std::size(directions); ++bit) {
    // The text follows bit order: 5 has bits 0 and 2 set and gives "S, V".
    if (!(bits & (1u << bit))) continue;
    if (!text.IsEmpty()) text += ", ";
    text += directions[bit];
  }
  return text;
}

void WriteChoiceText(TKXDataObject* results, const char* item, std::uint32_t code, const SelItem* table) {
  if (const SelItem* row = FindSelItem(code, table)) results->SetString(item, row->text);
}

}  // namespace

void MeasureUnit(Run& run) {
  TKXDataObject* data = run.data;
  TKXDataObject* results = run.results;
  const UnitAreas sums = SumUnitAreas(data->GetList("Jednotky"));
  results->SetDouble("PP", double(sums.total));
  results->SetDouble("PPB", double(sums.living));
  results->SetDouble("PPL", double(sums.loggia));
  // No area kind feeds "PPT"; it is a fixed 0 here.
  results->SetDouble("PPT", 0.0);
  results->SetDouble("PPS", double(sums.cellar));
  results->SetDouble("PPG", double(sums.garage));
  results->SetDouble("PPC", double(sums.counted));
  results->SetDouble("PPZ", double(sums.weighted));
  // Stored in the record as well as in the results, since ChooseQuantity and the rent rows of a
  // flat read this item from the record.
  data->SetDouble("Zapocitatelna plocha", double(sums.weighted));
  data->SetDouble("Vytapena plocha", double(sums.heated));
  run.quantity = sums.weighted;
  // The unrounded weighted area is used here, unlike in PriceQuantity. An empty unit price makes
  // the price NaN.
  run.price = data->GetDouble("Jednotkova cena") * sums.weighted;
  run.areaTotal = sums.total;

  const bool standing = data->GetBool("IsGStani");
  const bool locked = data->GetBool("IsGUzamcena");
  results->SetBool("IsGaraz", standing || locked);
  // "Pocet garazi" accepts two more kinds of parking than "IsGaraz" does, so a count can appear
  // although that flag is false. With none of the four, the count is left empty.
  const bool anyGarage = standing || locked || data->GetBool("IsGSamostatna") || data->GetBool("IsGVenkStani");
  results->SetWord("Pocet garazi", anyGarage ? data->GetWord("Pocet stani") : kEmptyWord);
}

// The steps build on each other: the volume and the listed areas must be summed before
// ChooseQuantity can pick between them, and PriceQuantity needs the chosen quantity.
void MeasureBuilding(Run& run) {
  TKXDataObject* data = run.data;
  TKXDataObject* results = run.results;
  CountFloors(run);
  results->SetDouble("ZP", data->GetDouble("Zastavena plocha"));
  results->SetDouble("ZPVP", data->GetDouble("Zastavena plocha podlazi"));
  // For a building areaTotal is the built-up area; MeasureUnit puts the sum of all listed areas
  // there.
  run.areaTotal = data->GetDouble("Zastavena plocha");

  const double volume = double(SumOfExpressions(data->GetList("OP"), "OP"));
  data->SetDouble("Obestaveny prostor", volume);
  results->SetDouble("OBP", volume);
  // Both lists keep their expression under the item "OP", though this one holds areas.
  const double listedAreas = double(SumOfExpressions(data->GetList("Vymera list"), "OP"));
  data->SetDouble("Vymera celkem", listedAreas);
  ChooseQuantity(run, volume, listedAreas);
  PriceQuantity(run);

  results->SetString("Typ domku", FormatFlatLayouts(data));
  results->SetDouble("PP obytna", data->GetDouble("PP obytna"));
  results->SetDouble("PP nebytova", data->GetDouble("PP nebytova"));
  WriteBuildingGarage(run);
}

void WriteCommonTexts(Run& run) {
  TKXDataObject* data = run.data;
  TKXDataObject* results = run.results;
  results->SetWord("Pocet PP", data->GetWord("Pocet PP"));
  results->SetWord("Pocet NP", data->GetWord("Pocet NP"));
  WriteChoiceText(results, "Podlazi txt", data->GetDword("Podlazi bytu"),
                  CurrentBuildingPriceCatalogue().FlatFloorItems());
  WriteChoiceText(results, "Typ txt", data->GetDword("Typ bytu"), FlatLayoutItems());
  results->SetString("Orientace txt", DirectionsText(data->GetDword("Orientace")));
  // WriteBuildingGarage writes the same result item, so of the two the later call decides its
  // value.
  results->SetDword("Garaz", kEmptyDword);
  const bool garage = data->GetBool("IsGStani") || data->GetBool("IsGUzamcena") || data->GetBool("IsGSamostatna");
  const std::uint16_t places = data->GetWord("Pocet stani");
  // An empty number of places leaves "Garaz" empty here and does not turn into 0.
  if (garage && !is_NaN(places)) results->SetDword("Garaz", places);
}

}  // namespace costcomputation
