/*
 * Gives new unit-overview and yield records their starting values and renumbers the units of a
 * converted overview. The conversion copies the stored record first, then runs one number sequence
 * through the flats and on through the non-residential units, correcting the garages' references
 * to flats on the way. Items are addressed by name, so the names used here must match the class
 * tables.
 */
#include "appraisal/document/yield/UnitComparisonYieldRecordsDefaults.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/records/RecordDefaults.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"

#include <cstdint>
#include <initializer_list>

namespace {

// The choice control's "nothing chosen" for a unit's orientation.
constexpr std::uint16_t kNoOrientation = 65534;
// Both rates are percentages, not fractions, and go into "DPH" as they stand.
constexpr double kReducedVatRate = 12.0;
constexpr double kFullVatRate = 21.0;

void SetDoubles(TKXDataObject* object, std::initializer_list<const char*> items, double value) {
  for (const char* item : items) object->SetDouble(item, value);
}

void InitUnitType(TKXDataObject* object, double vatRate) {
  object->SetWord("Id", 0);
  object->SetDouble("DPH", vatRate);
  object->SetDouble("Koeficient", 1.0);
}

// A missing element or one without a record gives null, and NumberUnits passes over it without
// using up a number.
TKXDataObject* UnitAt(TKXList& list, std::uint16_t position) {
  TKXBasic* element = list.GetItem(position);
  return element ? static_cast<TKXDataObject*>(element->GetInternalData()) : nullptr;
}

// Numbers the units of the list on from the number given, and returns the last number used.
// Each flat's garage, found by the garage's own number, is pointed at the flat's new number.
// A flat that refers to no garage leaves the garages alone, even a garage without a number.
std::uint32_t NumberUnits(TKXList& units, std::uint32_t number, TKXList* garages) {
  for (std::uint16_t i = 0; i < units.GetCount(); ++i) {
    TKXDataObject* unit = UnitAt(units, i);
    if (!unit) continue;
    // The number is raised before it is stored, so a start of 0 gives the first unit 1. The old
    // number of the unit is lost here.
    unit->SetDword("Idx jednotka", ++number);
    const std::uint32_t garageNumber = unit->GetDword("Ref jednotka");
    if (!garages || is_NaN(garageNumber)) continue;
    // The garages keep their own "Idx jednotka", so this search still works while the flats
    // change. If the second flat refers to garage 7, garage 7 gets "Ref jednotka" 2. When two
    // flats name the same garage, the later flat wins.
    if (TKXDataObject* garage = FindOverviewItemByIndex(garages, garageNumber))
      garage->SetDword("Ref jednotka", number);
  }
  return number;
}

}  // namespace

namespace unityield {

void InitOverviewItem(TKXDataObject* object) {
  object->SetInt8("Podlazi", 1);
  object->SetDouble("Koef typu", 1.0);
  object->SetDouble("Koef vybaveni", 1.0);
  object->SetBool("VZ", true);
  object->SetWord("Orientace", kNoOrientation);
  // An empty value instead of 0 keeps a price that was not filled in apart from a price of zero.
  SetNoValue(object, {"GOC", "COC", "COCDPH"});
}

void InitComparable(TKXDataObject* object) {
  SetDoubles(object, {"K1", "K2", "K3", "K4", "K5", "K6", "K7", "KC"}, 1.0);
}

void InitFlatType(TKXDataObject* object) { InitUnitType(object, kReducedVatRate); }

void InitNonResidentialType(TKXDataObject* object) { InitUnitType(object, kFullVatRate); }

void InitOverview(TKXDataObject* object) {
  SetDoubles(object, {"Koef byt", "Koef nebyt"}, 1.0);
  SetDoubles(object, {"Koef byt sklep", "Koef nebyt sklep", "Koef garaz"}, 0.7);
  SetDoubles(object, {"Koef byt balkon", "Koef nebyt balkon"}, 0.3);
  object->SetDword("Base index", 0);
  object->SetDword("Typ seznamu jednotek", 1);
}

bool ConvertOverview(TKXDataObject* stored, TKXDataObject* object) {
  // The copy must come first: the lists renumbered below are those of the new object, which the
  // stored record fills.
  object->Assign(stored);
  TKXList* flats = object->GetList("Byty");
  TKXList* nonResidential = object->GetList("Nebyty");
  // Without a list of flats the sequence starts at 0, and the first non-residential unit becomes
  // 1.
  const std::uint32_t lastFlat = flats ? NumberUnits(*flats, 0, object->GetList("Garaze")) : 0;
  // Three flats take 1 to 3, so two non-residential units take 4 and 5. Passing no garages keeps
  // these units from overwriting the references just set for the flats.
  if (nonResidential) NumberUnits(*nonResidential, lastFlat, nullptr);
  return true;
}

void InitSizeCoefficient(TKXDataObject* object) {
  object->SetWord("Id", 0);
  object->SetInt32("Od", 0);
  object->SetInt32("Do", 0);
}

void InitIncomeItem(TKXDataObject* object) {
  // Zero would not do for "no kind chosen", as 0 is the residential income kind.
  object->SetDword("Typ", kEmptyDword);
  SetNoValue(object, {"Vymera", "JCena", "Najem", "Hodnota", "Urok"});
  object->SetDouble("Koef", 1.0);
  object->SetBool("Take", false);
  object->SetBool("IsHeader", false);
}

void InitMarketYield(TKXDataObject* object) {
  object->SetByte("Druh", 0);
  object->SetWord("Doba uroceni", 20);
  object->SetDouble("Urok", 6.0);
  for (const char* basis : {"Udrzba D", "Provoz D", "Pojisteni D", "Ostatni D", "Dan D"}) object->SetByte(basis, 0);
  object->SetDouble("Procento pronajmuti", 95.0);
  object->SetBool("IsZbyvajiciEkonZivotnostERSTE", false);
  // Each code is stored beside a coefficient of the same name, set further down: code 1 of "MK
  // rating lokality" with 1.0, code 0 of "MK riziko zeme" with 0.25. A changed default code needs
  // its coefficient looked at too.
  object->SetDword("MK kategorie nemovitosti code", 0);
  object->SetDword("MK rating lokality code", 1);
  object->SetDword("MK riziko zeme code", 0);
  object->SetDouble("MK kategorie nemovitosti", 1.0);
  object->SetDouble("MK rating lokality", 1.0);
  object->SetDouble("MK riziko zeme", 0.25);
}

}  // namespace unityield
