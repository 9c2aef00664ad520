/*
 * Rebuilds one state's list of recapitulation rows, one row for each unit that is valued, and
 * returns the sum of their usual prices. The earlier rows are taken before new ones are appended,
 * so that usual prices can be carried over by name. The part values are computed next, because
 * every row draws its yield, comparison, land and other buildings from them. The sums build up
 * while the rows are filled, and the totals come last, unless the record says they are kept by
 * hand.
 */
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/review/recapitulation/Recapitulation.h"
#include "appraisal/review/recapitulation/RecapitulationRows.h"

#include <cmath>
#include <set>
#include <string>

namespace {

// A null record, a missing item and an item of another type all read as NaN rather than 0, so an
// absent figure does not pass for a value of zero.
double DoubleOf(TKXDataObject* record, const char* name) {
  if (!record || record->TestData(name) != dtDouble) return KX_NaN;
  return record->GetDouble(name);
}

// A part's value shared out over its units by their area.
double AreaShare(double partValue, double unitArea, double partArea) {
  // A part area of 0.05 or less, or NaN, cannot serve as the divisor, and the unit then takes the
  // whole part value. For a part value of 1,000,000 and a part area of 200, a unit of 50 gets
  // 250,000; with the part area 0 it gets 1,000,000.
  if (std::fabs(partArea) > 0.05) return RoundHalfUp(partValue * unitArea / partArea);
  return partValue;
}

// The values of the unit's part, as ComputePartValues left them.
struct PartValues {
  double area = 0, yield = 0, comparison = 0, other = 0, land = 0;
};

// The first unit of each part carries the part's land value; the other units of the part get 0,
// so that the land is counted once per part.
PartValues ValuesOf(TKXDataObject* part, std::set<TKXDataObject*>& landCounted) {
  // Without a part everything is 0; AreaShare then meets the area 0 and passes on the part value
  // 0.
  if (!part) return {};
  PartValues values{part->GetDouble("Plocha jednotek"), part->GetDouble("Vynosova hodnota"),
                    part->GetDouble("Porovnavaci hodnota"), part->GetDouble("Ostatni stavby"), 0.0};
  // insert reports true only when this record's address is new to the set, so one set has to serve
  // all rows of a run.
  if (landCounted.insert(part).second) values.land = part->GetDouble("Hodnota pozemku");
  return values;
}

// Running sums over the appended rows, from which the totals and the returned value are taken.
struct UnitSums {
  double value = 0, yield = 0, comparison = 0, usualPrice = 0;
};

// Needs a unit with at least one method, because front() is called unchecked; the caller skips the
// others. Only the first method feeds the row.
void FillUnitRow(TKXDataObject& row, const TRecapObjectView& unit, const PartValues& part, bool completed,
                 const TRecapRows& saved, UnitSums& sums) {
  TKXDataObject* data = unit.methods.front().data;
  TKXDataObject* results = unit.methods.front().results;
  const double area = DoubleOf(data, "Zapocitatelna plocha");
  row.SetString("Nazev casti", unit.data->GetString("Name"));
  const double value = DoubleOf(results, completed ? "VHB" : "VHS");
  // Has to stay ahead of the assignments below, since it would wipe whatever they had set among
  // the listed items.
  for (const char* item : kRecapRowValueItems) row.SetDouble(item, 0.0);
  row.SetDouble("Vecna hodnota", value);
  row.SetDouble("Vecna hodnota stavby", value);
  row.SetDouble("Vecna hodnota ostatni stavby", part.other);
  const double replacement = DoubleOf(data, "Reprodukcni cena");
  row.SetDouble("Reprodukcni hodnota", replacement);
  row.SetDouble("Reprodukcni hodnota stavby", replacement);
  row.SetDouble("Reprodukcni hodnota poj", replacement);
  row.SetDouble("Hodnota pozemku", part.land);
  const double yield = AreaShare(part.yield, area, part.area);
  const double comparison = AreaShare(part.comparison, area, part.area);
  row.SetDouble("Vynosova hodnota", yield);
  row.SetDouble("Porovnavaci hodnota", comparison);
  row.SetDouble("Naklady na opravu", DoubleOf(data, "Rozpocet"));
  // The usual price is not computed here but carried over from the earlier row of the same name. A
  // unit renamed since then finds no such row, and its price is not carried over.
  if (TKXDataClassObject* earlier = FindPartRowByName(saved, unit.data->GetString("Name")))
    row.SetDouble("Obvykla cena", earlier->GetDouble("Obvykla cena"));
  // The figures may be NaN from DoubleOf, and a plain addition would turn the whole sum into NaN.
  AddIfFilled(sums.value, value);
  AddIfFilled(sums.yield, yield);
  AddIfFilled(sums.comparison, comparison);
  AddIfFilled(sums.usualPrice, row.GetDouble("Obvykla cena"));
}

void WriteUnitTotals(TKXDataObject& recapitulation, const UnitSums& sums, std::uint8_t stateClass, bool future) {
  const char* suffix = future ? " BS" : " SS";
  auto set = [&](const char* name, double value) {
    recapitulation.SetDouble((std::string(name) + suffix).c_str(), value);
  };
  // Only the current state of class 2 gets 0 for yield and comparison; the future state shows both
  // sums for every class.
  const bool withMarket = future || stateClass != 2;
  set("Vecna celkem", sums.value);
  set("Vecna stav", sums.value);
  set("Vecna prisl", 0.0);
  set("Vecna poz", 0.0);
  set("Vynosova", withMarket ? sums.yield : 0.0);
  set("Porovnavaci", withMarket ? sums.comparison : 0.0);
  recapitulation.SetDouble(future ? "Summa OCB" : "Summa OCS", sums.usualPrice);
}

}  // namespace

double RecapitulateUnitSet(TRecapAppraisal& appraisal, bool future) {
  TKXDataObject& root = appraisal.root;
  TKXDataObject& recapitulation = *root.GetDataObject("Rekapitulace");
  const char* list = future ? "BS" : "SS";
  const TRecapRows saved = TakeRows(recapitulation, list);
  const std::uint8_t stateClass = BuildingStateClass(root.GetDword("Titulni strana.Typ stavby"));
  // Only class 3 has the future state valued on its own objects; for the other classes both states
  // read the current ones.
  const TRecapObjects& units = future && stateClass == 3 ? appraisal.futureObjects : appraisal.objects;
  const bool divided = root.GetByte("Titulni strana.Druh casti") != 0;
  TKXList* parts = root.GetList("Titulni strana.Casti");
  // An undivided property is treated as a single part held in this local record. Its address also
  // serves as the key in landCounted, so its land is counted once as well.
  TKXDataClassObject wholeProperty(&DC_CASTI);
  if (divided)
    ForEachRow(parts, [&](TKXDataObject& part) { ComputePartValues(part, units, true, future, appraisal); });
  else
    ComputePartValues(wholeProperty, units, false, future, appraisal);

  // Selects "VHB" instead of "VHS" for the row's value: the future state of class 2 reads "VHB",
  // while class 1 and any current state read "VHS".
  const bool completed = future && stateClass != 1;
  std::set<TKXDataObject*> landCounted;
  UnitSums sums;
  for (const TRecapObjectView& unit : units) {
    TKXDataObject& data = *unit.data;
    if (!data.GetBool("Is used") || !data.GetBool("Is active") || unit.sectionCode != "SG_OBJEKTY") continue;
    TKXDataObject* part = divided ? FindPartEntry(parts, data.GetDword("Part index")) : &wholeProperty;
    // Has to come before ValuesOf: a unit without methods gets no row and would otherwise use up
    // the land value of its part.
    if (unit.methods.empty()) continue;
    const PartValues values = ValuesOf(part, landCounted);
    FillUnitRow(AppendRow(recapitulation, list), unit, values, completed, saved, sums);
  }
  // Totals kept by hand stay as they are, yet the returned sum still comes from the rows.
  if (!recapitulation.GetBool(future ? "Manualni soucty BS" : "Manualni soucty SS"))
    WriteUnitTotals(recapitulation, sums, stateClass, future);
  return sums.usualPrice;
}
