/*
 * Adds up the flats, non-residential units and garages of an overview record and writes sums, kind
 * flags and type names under item names that a report can look up. Two constant tables drive the
 * unit overview: one names the lists and letter of each group, the other pairs a unit's item with
 * its sum. The building overview instead picks a single list by kind, and the yield functions fill
 * a separate record. Lists are walked by index through two helpers that accept a null list, so a
 * missing list gives totals of 0.
 */
#include "report/data/UnitOverviewReport.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/cost/CostRounding.h"

#include <algorithm>
#include <memory>
#include <string_view>

namespace {

// Null for a missing list, an index past the end or a null element, which lets callers walk lists
// of unequal length with one index. The cast is unchecked, so the list must hold data objects.
TKXDataObject* UnitOverviewRecordAt(TKXList* list, std::uint16_t index) {
  TKXBasic* element = list && index < list->GetCount() ? list->GetItem(index) : nullptr;
  return element ? static_cast<TKXDataObject*>(element->GetInternalData()) : nullptr;
}

std::uint16_t UnitOverviewCount(TKXList* list) { return list ? list->GetCount() : 0; }

// The names of the group's unit and type lists in the overview, and the letter that goes into its
// sum names.
struct UnitOverviewGroup {
  const char* units;
  const char* types;
  char prefix;
};

constexpr UnitOverviewGroup kUnitOverviewGroups[] = {
    {"Byty", "Typy bytu", 'B'},
    {"Nebyty", "Typy nebytu", 'N'},
    {"Garaze", "Typy garazi", 'G'},
};

// A unit's item and its sum; the sum's name follows the group's letter ("BKC", "NKC", "GKC"),
// the area sums their own pattern. skipEmpty: an empty value adds nothing.
struct UnitOverviewSum {
  const char* unitItem;
  const char* sumAfterLetter;
  // Chooses the name pattern and, for garages, whether the sum is made at all.
  bool area;
  bool skipEmpty;
};

constexpr UnitOverviewSum kUnitOverviewSums[] = {
    {"Plocha", "Plocha", true, false},
    {"Plocha balkon", "Balkon", true, false},
    {"Plocha sklep", "Sklep", true, false},
    {"Plocha zahrada", "Zahrada", true, false},
    {"Upravena plocha", "Celkem", true, false},
    {"Zapocitatelna plocha", "ZapPlocha", true, false},
    {"KupniCena", "KC", false, true},
    {"OCB", "OC", false, true},
    {"OCS", "OCS", false, true},
    {"OCBDPH", "OCbezDPH", false, true},
    {"OCSDPH", "OCSbezDPH", false, true},
    {"UC", "PC", false, true},
    {"Najem", "VNajem", false, true},
    {"Naklady", "VNaklady", false, true},
    {"Zisk", "VZisk", false, true},
    {"CV", "VC", false, true},
    {"RC", "RC", false, true},
    {"VHS", "VHS", false, true},
    {"VHB", "VHB", false, true},
};

// "SBPlocha" for the flats' areas, "BKC" for their prices.
AnsiString UnitOverviewSumName(const UnitOverviewSum& sum, char prefix) {
  // The prefix joins an AnsiString, not a literal, because adding a char to a const char* would
  // move the pointer instead of joining text.
  return sum.area ? AnsiString("S") + prefix + sum.sumAfterLetter : AnsiString(1, prefix) + sum.sumAfterLetter;
}

void SetUnitOverviewKindFlags(TKXDataObject& overview, bool anyMeansFilled) {
  // Bits above the low byte do not affect the kind: 0x0102 is still kind 2.
  const std::uint8_t kind = std::uint8_t(overview.GetDword("Typ seznamu jednotek") & 0xFF);
  overview.SetBool("IsPrehledKN", kind == 1);
  overview.SetBool("IsPrehledMan", kind == 2);
  overview.SetBool("IsPrehledAny", anyMeansFilled ? kind != 0 : kind == 0);
}

// Walks the units once per sum, then once more for the type texts. Each sum is written even when
// the list is empty, so an earlier total is replaced by 0.
void SumUnitOverviewGroup(TKXDataObject& overview, const UnitOverviewGroup& group) {
  TKXList* units = overview.GetList(group.units);
  TKXList* types = overview.GetList(group.types);
  for (const UnitOverviewSum& sum : kUnitOverviewSums) {
    // Garages sum only their floor area among the areas.
    if (sum.area && group.prefix == 'G' && std::string_view(sum.unitItem) != "Plocha") continue;
    double total = 0.0;
    for (std::uint16_t i = 0; i < UnitOverviewCount(units); ++i) {
      TKXDataObject* unit = UnitOverviewRecordAt(units, i);
      if (!unit) continue;
      const double value = unit->GetDouble(sum.unitItem);
      // An empty value is a NaN and spreads through addition: areas 50, empty, 30 give an empty
      // sum, while prices 100, empty, 200 give 300.
      if (!(sum.skipEmpty && is_NaN(value))) total += value;
    }
    overview.SetDouble(UnitOverviewSumName(sum, group.prefix).c_str(), total);
  }
  // Ids are looked up in the group's own type list; an id without a type writes an empty text over
  // the previous one.
  for (std::uint16_t i = 0; i < UnitOverviewCount(units); ++i)
    if (TKXDataObject* unit = UnitOverviewRecordAt(units, i))
      unit->SetString("Typ prostoru txt", FlatTypeName(types, unit->GetWord("Typ prostoru")));
}

// Rounds each value before adding, so the total agrees with the rounded figures: 10.004 twice
// gives 20.00 to hundredths, where rounding the sum 20.008 would give 20.01.
double SumOfListedUnits(TKXList* list, const char* item, double (*round)(double)) {
  double total = 0.0;
  for (std::uint16_t i = 0; i < UnitOverviewCount(list); ++i)
    if (TKXDataObject* entry = UnitOverviewRecordAt(list, i)) {
      const double value = entry->GetDouble(item);
      if (!is_NaN(value)) total += round(value);
    }
  return total;
}

// Stops at the first present unit. It never writes false, so a flag that is already true in the
// record stays true.
void MarkUnitYield(TKXList* units, TKXDataObject& record, const char* flag) {
  for (std::uint16_t i = 0; i < UnitOverviewCount(units); ++i)
    if (TKXDataObject* unit = UnitOverviewRecordAt(units, i); unit && unit->GetBool("Present")) {
      record.SetBool(flag, true);
      return;
    }
}

}  // namespace

AnsiString FlatTypeName(TKXList* types, std::uint16_t id) {
  for (std::uint16_t i = 0; i < UnitOverviewCount(types); ++i)
    if (TKXDataObject* type = UnitOverviewRecordAt(types, i); type && type->GetWord("Id") == id)
      return type->GetString("Nazev");
  return {};
}

void FillUnitOverviewTotals(TKXDataObject& overview) {
  SetUnitOverviewKindFlags(overview, false);
  for (const UnitOverviewGroup& group : kUnitOverviewGroups) SumUnitOverviewGroup(overview, group);
}

void FillBuildingUnitOverviewTotals(TKXDataObject& overview) {
  SetUnitOverviewKindFlags(overview, true);
  const std::uint8_t kind = std::uint8_t(overview.GetDword("Typ seznamu jednotek") & 0xFF);
  // Any other kind leaves the source null, and the three totals below are then written as 0.
  TKXList* source = kind == 2 ? overview.GetList("Jednotky") : kind == 1 ? overview.GetList("Jednotky KN") : nullptr;
  overview.SetDouble("Celkem ZP", SumOfListedUnits(source, "Zapocitatelna plocha", RoundTo2Decimals));
  overview.SetDouble("Celkem OC", SumOfListedUnits(source, "Cena celkem", RoundHalfUp));
  overview.SetDouble("Celkem KC", SumOfListedUnits(source, "Kupni cena", RoundHalfUp));
}

void FillUnitYieldFlags(TKXDataObject& overview, TKXDataObject& record) {
  MarkUnitYield(overview.GetList("Byty"), record, "VynosByty");
  MarkUnitYield(overview.GetList("Nebyty"), record, "VynosNebyty");
  MarkUnitYield(overview.GetList("Garaze"), record, "VynosGaraze");
  // Reads back the flags written above, so it has to come after the three calls.
  record.SetBool("IsVynos",
                 record.GetBool("VynosByty") || record.GetBool("VynosNebyty") || record.GetBool("VynosGaraze"));
}

void FillCoefficientTable(const CoefficientLists& lists, TKXDataObject& record, const char* table) {
  // Only a null list stops the table; an empty one just leaves its columns unset.
  if (!lists.size || !lists.floor || !lists.orientation) return;
  TKXList* rows = record.GetList(table);
  TKXDataClass* rowClass = record.GetListClass(table);
  if (!rows || !rowClass) return;
  // Entries are matched by position alone. Lists of 3, 5 and 2 entries give 5 rows, and the last
  // two have only their floor columns filled.
  const std::uint16_t count = std::max({lists.size->GetCount(), lists.floor->GetCount(), lists.orientation->GetCount()});
  for (std::uint16_t i = 0; i < count; ++i) {
    // The pointer owns the row until it is inserted, so an exception while filling it does not
    // leak it.
    auto row = std::make_unique<TKXDataClassObject>(rowClass);
    if (TKXDataObject* size = UnitOverviewRecordAt(lists.size, i)) {
      row->SetInt32("VOD", size->GetInt32("Od"));
      row->SetInt32("VDO", size->GetInt32("Do"));
      row->SetDouble("VK", size->GetDouble("Hodnota"));
    }
    if (TKXDataObject* floor = UnitOverviewRecordAt(lists.floor, i)) {
      row->SetInt32("POD", floor->GetInt32("Od"));
      row->SetInt32("PDO", floor->GetInt32("Do"));
      row->SetDouble("PK", floor->GetDouble("Hodnota"));
    }
    if (TKXDataObject* orientation = UnitOverviewRecordAt(lists.orientation, i)) {
      row->SetString("O", orientation->GetString("Nazev"));
      row->SetDouble("OK", orientation->GetDouble("Hodnota"));
    }
    // Ownership passes to the list here. Rows join those already in the table, so a second call on
    // the same record adds them again.
    rows->Insert(row.release());
  }
}
