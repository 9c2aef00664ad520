/*
 * Adds up the rows of "SS" and "BS" item by item and writes the sums as the totals of each state,
 * then derives the degree of completion from the two building values. The rows must be rebuilt
 * before this runs, as nothing but the lists is summed.
 */
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/review/recapitulation/Recapitulation.h"
#include "appraisal/review/recapitulation/RecapitulationRows.h"

#include <algorithm>
#include <map>
#include <string>

namespace {

using RowSums = std::map<std::string, double>;

RowSums SumRows(TKXList* rows) {
  RowSums sums;
  // Each item starts at 0, so a state without rows gets totals of 0 rather than empty ones.
  for (const char* item : kRecapRowValueItems) sums[item] = 0.0;
  ForEachRow(rows, [&](TKXDataObject& row) {
    for (const char* item : kRecapRowValueItems) {
      const double value = row.GetDouble(item);
      if (!is_NaN(value)) sums[item] += value;
    }
  });
  return sums;
}

// Writes the state's totals (suffix " SS" or " BS").
void WriteStateTotals(TKXDataObject& recapitulation, RowSums& sums, const std::string& suffix, bool withMarket,
                      bool groupTwelve) {
  // The suffix picks the state: "Vecna stav" with " SS" writes "Vecna stav SS".
  auto set = [&](const char* name, double value) { recapitulation.SetDouble((name + suffix).c_str(), value); };
  set("Vecna celkem", sums["Vecna hodnota"]);
  set("Vecna stav", sums["Vecna hodnota stavby"]);
  set("Vecna prisl", sums["Vecna hodnota ostatni stavby"]);
  set("Reprodukcni stavby", sums["Reprodukcni hodnota stavby"]);
  set("Reprodukcni ostatni", sums["Reprodukcni hodnota ostatni stavby"]);
  set("Reprodukcni", sums["Reprodukcni hodnota"]);
  set("Reprodukcni poj", sums["Reprodukcni hodnota poj"]);
  set("Reprodukcni ost poj", groupTwelve ? sums["Reprodukcni hodnota ostatni"] : sums["Reprodukcni hodnota ost poj"]);
  set("Vecna poz", sums["Hodnota pozemku"]);
  set("Vynosova", withMarket ? sums["Vynosova hodnota"] : 0.0);
  set("Porovnavaci", withMarket ? sums["Porovnavaci hodnota"] : 0.0);
}

}  // namespace

void ComputeRecapitulationTotals(TRecapAppraisal& appraisal, bool keepManual) {
  TKXDataObject& root = appraisal.root;
  TKXDataObject& recapitulation = *root.GetDataObject("Rekapitulace");
  const std::uint8_t stateClass = BuildingStateClass(root.GetDword("Titulni strana.Typ stavby"));
  const bool groupTwelve = PropertyTypeGroup(std::int16_t(root.GetWord("Titulni strana.Typ nemovitosti"))) == 12;
  RowSums current = SumRows(recapitulation.GetList("SS"));
  RowSums future = SumRows(recapitulation.GetList("BS"));
  // Each state has its own flag, so manual sums in one do not stop the other from being written.
  if (!(keepManual && recapitulation.GetBool("Manualni soucty SS")))
    WriteStateTotals(recapitulation, current, " SS", stateClass != 2, groupTwelve);
  if (!(keepManual && recapitulation.GetBool("Manualni soucty BS")))
    WriteStateTotals(recapitulation, future, " BS", true, groupTwelve);
  // Taken from the rows and not from the written totals, so manual sums do not change the
  // completion.
  const double built = current["Reprodukcni hodnota stavby"];
  const double completed = future["Reprodukcni hodnota stavby"];
  // 3000000 built of 4000000 gives 75, 5000000 of 4000000 is capped at 100, and a 0 on either side
  // gives 0, which also avoids dividing by zero.
  const double completion =
      built == 0.0 || completed == 0.0 ? 0.0 : std::min(100.0, RoundToDecimals(built / completed * 100.0, 4));
  recapitulation.SetDouble("Rozestavenost", completion);
}
