/*
 * Collects the prices of a valuation method and adds them up in a recapitulation record. The
 * record itself carries the state: starting a recapitulation stores its type there, and each added
 * item reads that type back to choose which price to sum. So a recapitulation has to be started
 * before items are added, and the section subtotal reset between sections. The totals without
 * depreciation and of the resulting prices run alongside, whatever the type.
 */
#include "report/data/RecapitulationTotals.h"

#include "core/data/KXDataClassObject.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/review/valuation/MethodDetailRecord.h"

#include <limits>

namespace {

// By type.
constexpr const char* kRecapitulationHeadings[] = {
    "Rekapitulace cen bez úprav"_cp,
    "Rekapitulace nákladových cen bez úprav"_cp,
    "Rekapitulace cen bez odpočtu opotřebení"_cp,
    "Rekapitulace nákladových cen bez odpočtu opotřebení"_cp,
    "Rekapitulace výsledných cen"_cp,
    "Rekapitulace nákladových cen (bez koeficientu Kp)"_cp,
};

// The default gives 0 rather than NaN, so an unknown type leaves the totals as they were.
double RecapitulationPriceOfType(const MethodPriceSummary& prices, std::uint8_t type) {
  switch (type) {
    case rtWithoutAdjustments: return prices.withoutAdjustments;
    case rtCostWithoutAdjustments: return prices.costWithoutAdjustments;
    case rtWithoutDepreciation: return prices.withoutDepreciation;
    case rtCostWithoutDepreciation: return prices.costWithoutDepreciation;
    case rtResulting: return prices.resulting;
    case rtCostWithoutKp: return prices.costWithoutKp;
    default: return 0.0;
  }
}

// An empty price leaves the total empty: a sum that lacks one of its prices is no sum.
void AddToRecapitulationTotal(TKXDataObject& record, const char* item, double price) {
  // Once NaN is added, the total stays NaN until it is set to 0 again.
  record.SetDouble(item, record.GetDouble(item) + price);
}

}  // namespace

MethodPriceSummary ComputeMethodPriceSummary(TKXMethod& method) {
  const double none = std::numeric_limits<double>::quiet_NaN();
  TKXDataClassObject detail;
  // Compute runs first because both the detail record and the method's result data are examined
  // after it.
  const double value = method.Compute(&detail);
  // The values follow the field order of the struct: the method's value goes to the three general
  // prices, NaN to the three cost prices.
  MethodPriceSummary prices{value, none, value, none, value, none};
  if (detail.GetDataClass() == &DC_METHOD_DETAIL) {
    prices.resulting = detail.GetDouble("CenaVO");
    prices.withoutDepreciation = detail.GetDouble("CenaBO");
  }
  // Only the cost method prices a property by its costs; the other methods leave the cost
  // prices empty rather than pretending they cost nothing.
  if (method.GetResultData().GetDataClass() == &DC_VECNA_THU_V) {
    // This must follow the reading of the detail, since it copies the resulting price. With a
    // value of 100 and a "CenaVO" of 90, both cost prices become 90.
    prices.costWithoutAdjustments = prices.resulting;
    prices.costWithoutKp = prices.resulting;
    prices.costWithoutDepreciation = method.GetResultData().GetDouble("RCS");
  }
  return prices;
}

void InitRecapitulation(TKXDataObject& record) {
  for (const char* flag : {"IsRekapitulaceCM", "IsRekapitulaceCMN", "IsRekapitulaceCO", "IsRekapitulaceCON"})
    record.SetBool(flag, false);
  record.SetBool("IsRekapitulaceCN", true);
  record.SetBool("IsRekapitulaceCC", true);
  for (const char* total : {"CenaBO", "CenaVO", "CenaCBO", "CenaCVO"}) record.SetDouble(total, 0.0);
}

void StartRecapitulation(TKXDataObject& record, RecapitulationType type) {
  // The type indexes the headings without a range check, so it must be one of the six enumerators.
  record.SetString("Nadpis", kRecapitulationHeadings[type]);
  record.SetByte("Typ", type);
  record.SetString("Popisek", "Cena celkem");
  for (const char* total : {"CenaItem", "CenaSection", "CenaCelkem"}) record.SetDouble(total, 0.0);
  // Leaving here keeps the four depreciation items as the previous recapitulation left them.
  if (type == rtCostWithoutAdjustments) return;
  for (const char* total : {"CenaBO", "CenaVO", "CenaCBO", "CenaCVO"}) record.SetDouble(total, 0.0);
}

// The grand total "CenaCelkem" runs on across sections.
void ResetRecapitulationSection(TKXDataObject& record) { record.SetDouble("CenaSection", 0.0); }

// Prices of 100 and then 250 leave "CenaItem" at 250 and both "CenaSection" and "CenaCelkem" at
// 350. "CenaBO" and "CenaVO" likewise hold the last method's prices, while "CenaCBO" and "CenaCVO"
// hold their sums.
void AddRecapitulationItem(TKXDataObject& record, const MethodPriceSummary& prices) {
  const double price = RecapitulationPriceOfType(prices, record.GetByte("Typ"));
  record.SetDouble("CenaItem", price);
  AddToRecapitulationTotal(record, "CenaSection", price);
  AddToRecapitulationTotal(record, "CenaCelkem", price);
  record.SetDouble("CenaBO", prices.withoutDepreciation);
  record.SetDouble("CenaVO", prices.resulting);
  AddToRecapitulationTotal(record, "CenaCBO", prices.withoutDepreciation);
  AddToRecapitulationTotal(record, "CenaCVO", prices.resulting);
}
