/*
 * Values a development from the units listed in its overview. RecapitulateUnitOverview first ties
 * the garages to their flats, then sums flats, non-residential units and garages into one
 * OverviewTotals, writing the category figures to the report on the way. The totals become the
 * building's values of both states, while land and other structures come from a temporary row of
 * the whole property. WriteStateValues must run before WriteRowValues, which reads "Vecna stav"
 * back to form "Vecna celkem".
 */
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/review/recapitulation/Recapitulation.h"
#include "appraisal/review/recapitulation/RecapitulationRows.h"

#include <array>
#include <cstdint>
#include <string>

namespace {

// A text of the garages' objects or numbers: each joins with ", " unless it is the whole text
// so far.
void JoinText(AnsiString& text, const TKXString& part) {
  // Only the whole text is compared, not its parts: "A" and "A" give "A", but "A", "B", "A" give
  // "A, B, A".
  if (text == part.c_str()) return;
  if (!text.empty()) text += ", ";
  text += part.c_str();
}

// The figures of one category of the overview. The areas add up as they stand, so that one
// unit without an area leaves the category's area empty.
struct CategorySums {
  std::uint32_t count = 0;
  double area = 0, balcony = 0, cellar = 0, garden = 0, adjusted = 0;
  double price = 0;
};

// The values of the overview over every category.
struct OverviewTotals {
  double vhs = 0, vhb = 0, comparison = 0, yield = 0, replacement = 0, current = 0, completed = 0;
};

// Returns the sums of this category alone, but adds to totals, which the calls for the other
// categories share.
CategorySums SumCategory(TKXList* units, const char* priceItem, OverviewTotals& totals) {
  CategorySums sums;
  ForEachRow(units, [&](TKXDataObject& unit) {
    ++sums.count;
    // One empty area turns the sum into NaN for good, and UnitPrice then returns 0, because NaN >
    // 1 is false. The count, the price and the totals go on regardless, since AddIfFilled skips
    // empty values.
    sums.area += unit.GetDouble("Plocha");
    sums.balcony += unit.GetDouble("Plocha balkon");
    sums.cellar += unit.GetDouble("Plocha sklep");
    sums.garden += unit.GetDouble("Plocha zahrada");
    sums.adjusted += unit.GetDouble("Upravena plocha");
    AddIfFilled(sums.price, unit.GetDouble(priceItem));
    AddIfFilled(totals.current, unit.GetDouble("OCS"));
    AddIfFilled(totals.completed, unit.GetDouble("OCB"));
    AddIfFilled(totals.comparison, unit.GetDouble("UC"));
    AddIfFilled(totals.yield, unit.GetDouble("CV"));
    AddIfFilled(totals.replacement, unit.GetDouble("RC"));
    AddIfFilled(totals.vhs, unit.GetDouble("VHS"));
    AddIfFilled(totals.vhb, unit.GetDouble("VHB"));
  });
  return sums;
}

// The price per m², 0 when the area is 1 m² or less.
double UnitPrice(double price, double area) { return area > 1 ? RoundHalfUp(price / area) : 0.0; }

// Flats ("B") and non-residential units ("N") report all their areas, priced by the adjusted one.
void WriteUnits(TKXDataObject& report, const std::string& prefix, const CategorySums& sums) {
  // The prefix picks the category's items: "B" with "Plocha" writes "BPlocha".
  auto set = [&](const char* name, double value) { report.SetDouble((prefix + name).c_str(), value); };
  report.SetDword((prefix + "Count").c_str(), sums.count);
  set("Plocha", sums.area);
  set("Balkon", sums.balcony);
  set("Sklep", sums.cellar);
  set("Zahrada", sums.garden);
  set("Celkem", sums.adjusted);
  set("JC", UnitPrice(sums.price, sums.adjusted));
}

// Garages have no adjusted area in the report: their floor area serves as "GCelkem" too, and the
// unit price is taken from it.
void WriteGarages(TKXDataObject& report, const CategorySums& sums) {
  report.SetDword("GCount", sums.count);
  report.SetDouble("GPlocha", sums.area);
  report.SetDouble("GCelkem", sums.area);
  report.SetDouble("GJC", UnitPrice(sums.price, sums.area));
}

OverviewTotals SumOverview(TKXDataObject* overview, const char* priceItem, TKXDataObject* report) {
  OverviewTotals totals;
  // Without an overview the totals are 0 and the report keeps what it holds.
  if (!overview) return totals;
  const CategorySums flats = SumCategory(overview->GetList("Byty"), priceItem, totals);
  const CategorySums others = SumCategory(overview->GetList("Nebyty"), priceItem, totals);
  const CategorySums garages = SumCategory(overview->GetList("Garaze"), priceItem, totals);
  if (report) {
    WriteUnits(*report, "B", flats);
    WriteUnits(*report, "N", others);
    WriteGarages(*report, garages);
  }
  return totals;
}

// The state's values of the other structures and the land, from a row of the whole property.
void WriteRowValues(TKXDataObject& recapitulation, TRecapAppraisal& appraisal, std::uint8_t stateClass,
                    bool future) {
  const char* suffix = future ? " BS" : " SS";
  auto set = [&](const char* name, double value) {
    recapitulation.SetDouble((std::string(name) + suffix).c_str(), value);
  };
  // State class 1 has no future state, so its items are emptied rather than set to 0, and no row
  // is built.
  if (future && stateClass == 1) {
    for (const char* name : {"Vecna poz", "Reprodukcni ostatni", "Vecna prisl", "Vecna celkem"}) set(name, KX_NaN);
    return;
  }
  // The row lives only in this function and never enters "SS" or "BS"; it is built for the whole
  // property, with no saved rows to take a usual price from.
  TKXDataClassObject row(&DC_REKAPITULACE_ITEM);
  BuildRecapitulationRow(row, appraisal, nullptr, stateClass, future, nullptr);
  // Also added to "Vecna stav" of the same state below, which WriteStateValues must have written
  // by then.
  const double others = row.GetDouble("Vecna hodnota ostatni stavby");
  set("Vecna poz", row.GetDouble("Hodnota pozemku"));
  set("Reprodukcni ostatni", row.GetDouble("Reprodukcni hodnota ostatni stavby"));
  set("Vecna prisl", others);
  set("Vecna celkem", recapitulation.GetDouble((std::string("Vecna stav") + suffix).c_str()) + others);
}

void WriteStateValues(TKXDataObject& recapitulation, std::uint8_t stateClass, const OverviewTotals& current,
                      const OverviewTotals& future) {
  auto set = [&](const char* name, double value) { recapitulation.SetDouble(name, value); };
  set("Vecna stav SS", current.vhs);
  set("Reprodukcni SS", current.replacement);
  // For class 2 both arguments hold the same totals, and their comparison and yield are reported
  // under the future state only.
  const bool asBuilt = stateClass == 2;
  set("Porovnavaci SS", asBuilt ? KX_NaN : current.comparison);
  set("Vynosova SS", asBuilt ? KX_NaN : current.yield);
  if (stateClass == 1) {
    for (const char* name : {"Vecna stav BS", "Reprodukcni BS", "Porovnavaci BS", "Vynosova BS"}) set(name, KX_NaN);
    return;
  }
  set("Vecna stav BS", future.vhb);
  set("Reprodukcni BS", future.replacement);
  set("Porovnavaci BS", future.comparison);
  set("Vynosova BS", future.yield);
}

}  // namespace

bool AttachGaragesToUnit(TKXList* garages, TKXDataObject& flat, const char* priceItem, const char* vatItem) {
  AnsiString objects;
  AnsiString numbers;
  std::int8_t floor = 0;
  double price = 0;
  double vat = 0;
  bool any = false;
  // Garages point to their flat by this number; several may share one flat.
  const std::uint32_t flatNumber = flat.GetDword("Idx jednotka");
  ForEachRow(garages, [&](TKXDataObject& garage) {
    if (garage.GetDword("Ref jednotka") != flatNumber) return;
    any = true;
    JoinText(objects, garage.GetString("Objekt"));
    JoinText(numbers, garage.GetString("Cislo"));
    // Objects and numbers are joined, but the floor is that of the last matching garage: floors -1
    // and then -2 leave -2.
    floor = garage.GetInt8("Podlazi");
    AddIfFilled(price, garage.GetDouble(priceItem));
    AddIfFilled(vat, garage.GetDouble(vatItem));
  });
  // The garage items are overwritten even without a garage, so that values of a garage since
  // removed do not linger; the combined prices are then the flat's own.
  if (!any) {
    flat.SetString("GObjekt", TKXString());
    flat.SetString("GCislo", TKXString());
    flat.SetInt8("GPodlazi", -128);
    flat.SetDouble("GOC", KX_NaN);
    flat.SetDouble("COC", flat.GetDouble(priceItem));
    flat.SetDouble("COCDPH", flat.GetDouble(vatItem));
    return false;
  }
  flat.SetString("GObjekt", objects);
  flat.SetString("GCislo", numbers);
  flat.SetInt8("GPodlazi", floor);
  flat.SetDouble("GOC", price);
  // A flat of 3000000 with garages of 200000 and of no price gets "GOC" 200000 and "COC" 3200000.
  // An empty price of the flat itself leaves "COC" empty, whatever its garages cost.
  flat.SetDouble("COC", flat.GetDouble(priceItem) + price);
  flat.SetDouble("COCDPH", flat.GetDouble(vatItem) + vat);
  return true;
}

double RecapitulateUnitOverview(TRecapAppraisal& appraisal, TKXDataObject* report) {
  TKXDataObject& root = appraisal.root;
  TKXDataObject& recapitulation = *root.GetDataObject("Rekapitulace");
  // The class steers the rest: 1 has no future values, 2 prices the units by "OCB" instead of
  // "OCS", and 3 reads its future values from a second overview.
  const std::uint8_t stateClass = BuildingStateClass(root.GetDword("Titulni strana.Typ stavby"));
  const bool completed = stateClass == 2;
  const char* priceItem = completed ? "OCB" : "OCS";
  const char* vatItem = completed ? "OCBDPH" : "OCSDPH";
  TKXDataObject* overview = root.GetDataObject("Prehled jednotek");
  bool withGarages = false;
  if (overview)
    ForEachRow(overview->GetList("Byty"), [&](TKXDataObject& flat) {
      // The call stands left of || so that it runs for each flat; the other way round, the first
      // flat with a garage would stop the remaining ones from being tied.
      withGarages = AttachGaragesToUnit(overview->GetList("Garaze"), flat, priceItem, vatItem) || withGarages;
    });
  if (report) report->SetBool("IsBytyExtraTable", withGarages);
  const OverviewTotals current = SumOverview(overview, priceItem, report);
  // The second overview gets no report, as its categories would overwrite the figures just written
  // for the first. Classes 1 and 2 reuse the current totals.
  const OverviewTotals future =
      stateClass == 3 ? SumOverview(root.GetDataObject("Prehled jednotek BS"), priceItem, nullptr) : current;
  WriteStateValues(recapitulation, stateClass, current, future);
  WriteRowValues(recapitulation, appraisal, stateClass, false);
  WriteRowValues(recapitulation, appraisal, stateClass, true);
  recapitulation.SetDouble("Summa OCS", current.current);
  if (stateClass != 1) recapitulation.SetDouble("Summa OCB", current.completed);
  return 0.0;
}
