/*
 * Prepares the recapitulation record for a report by clearing rows, resetting results and filling
 * in sums and the investment. Each public function looks the record up itself and does nothing
 * without it. Two of them write the same investment item, so the reset has to run before the cost
 * assessment is taken over.
 */
#include "appraisal/review/report/RecapitulationPreparation.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/review/check/AppraisalCheckItems.h"
#include "appraisal/review/recapitulation/RecapitulationRows.h"

#include <initializer_list>

namespace {

void ClearList(TKXDataObject& record, const char* list) {
  // The type test comes first, so a record without the list is left alone.
  if (record.TestData(list) == dtList) record.GetList(list)->Clear(true);
}

// Empty prices are stored as NaN and empty notes as an empty string, so a cleared price can be
// told from a price of 0.
void SetEmpty(TKXDataObject& record, std::initializer_list<const char*> prices,
              std::initializer_list<const char*> notes) {
  for (const char* price : prices) record.SetDouble(price, KX_NaN);
  for (const char* note : notes) record.SetString(note, TKXString());
}

// The sum of the filled "Cena celkem" of the units of the overview at the path.
double UnitPriceSum(TKXDataObject& root, const char* overview) {
  double sum = 0;
  TKXDataObject* record = SubRecord(root, overview);
  if (!record || record->TestData("Jednotky KN") != dtList) return sum;
  ForEachRow(record->GetList("Jednotky KN"), [&](TKXDataObject& unit) {
    const double price = unit.GetDouble("Cena celkem");
    // A single NaN would turn the whole sum into NaN, so empty prices are skipped: 100, empty and
    // 250 give 350. A missing overview gives 0.
    if (!is_NaN(price)) sum += price;
  });
  return sum;
}

}  // namespace

void ClearRecapitulationRows(TKXDataObject& root) {
  TKXDataObject* recapitulation = SubRecord(root, "Rekapitulace");
  if (!recapitulation) return;
  ClearList(*recapitulation, "SS");
  ClearList(*recapitulation, "BS");
}

void ResetRecapitulationResults(TKXDataObject& root, const AppraisalCodes& codes) {
  TKXDataObject* recapitulation = SubRecord(root, "Rekapitulace");
  if (!recapitulation) return;
  TKXDataObject& r = *recapitulation;
  r.SetDouble("Investice SS", 0.0);
  r.SetBool("Is varianta stavajici", false);
  r.SetBool("Is varianta budouci", false);
  SetEmpty(r, {"Obvykla cena SS var"}, {"Poznamka stavajici var"});
  // Class 1 loses all future-state values and the lowest price, class 2 just the lowest price; for
  // other classes these items keep what they hold.
  if (codes.stateClass == 1)
    SetEmpty(r, {"Obvykla cena BS", "Obvykla cena BS euro", "Obvykla cena BS var", "Obvykla cena min"},
             {"Poznamka budouci", "Poznamka budouci var"});
  else if (codes.stateClass == 2)
    SetEmpty(r, {"Obvykla cena min"}, {});
}

void SumUnitOverviewPrices(TKXDataObject& root, const AppraisalCodes& codes) {
  TKXDataObject* recapitulation = SubRecord(root, "Rekapitulace");
  if (!recapitulation || (codes.propertyGroup != 7 && codes.propertyGroup != 9)) return;
  recapitulation->SetDouble("Summa OCS", UnitPriceSum(root, "Prehled jednotek"));
  // For other state classes "Summa OCB" is not written and keeps its earlier value.
  if (codes.stateClass == 3) recapitulation->SetDouble("Summa OCB", UnitPriceSum(root, "Prehled jednotek BS"));
}

void TakeCostAssessmentInvestment(TKXDataObject& root) {
  TKXDataObject* recapitulation = SubRecord(root, "Rekapitulace");
  TKXDataObject* assessment = SubRecord(root, "Posouzeni nakladu");
  if (!recapitulation || !assessment) return;
  // This source serves the kinds not listed in the switch; kind 5, for example, reads "NR klienta"
  // instead.
  const char* source = "NR doporucene";
  switch (assessment->GetByte("Typ konstrukce")) {
    case 0: source = "CN doporucene"; break;
    case 1:
    case 5: source = "NR klienta"; break;
    default: break;
  }
  // Replaces the 0 written by ResetRecapitulationResults; resetting afterwards would lose this
  // amount.
  recapitulation->SetDouble("Investice SS", assessment->GetDouble(source));
}
