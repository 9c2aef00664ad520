/*
 * Prices a single valuation method and sums such prices in a recapitulation record.
 * ComputeMethodPriceSummary gives NaN for each price it does not know, and the sums skip NaN.
 * StartRecapitulation stores the type in the record and AddRecapitulationItem reads it back to
 * choose the price to add, so the start has to come first. ResetRecapitulationSection clears the
 * section sum alone, and the grand total runs on across sections.
 */
#include "reporting/data/RecapitulationTotals.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "review/model/PosudekMethod.h"
#include "review/valuation/MethodDetailRecord.h"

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

// A type outside the six yields 0.0, not NaN, so it leaves the sums unchanged but shows as a price
// of zero.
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

// One NaN would turn the sum into NaN for good. With a sum of 100, a NaN price leaves 100 and a
// price of 50 makes 150.
void AddToRecapitulationTotal(TKXDataObject& record, const char* item, double price) {
  if (!is_NaN(price)) record.SetDouble(item, record.GetDouble(item) + price);
}

}  // namespace

MethodPriceSummary ComputeMethodPriceSummary(TKXMethod& method) {
  const double none = std::numeric_limits<double>::quiet_NaN();
  TKXDataClassObject detail;
  method.Compute(&detail);
  // Only a detail of this class is read for the two prices; the other four stay NaN in either
  // case.
  const bool reported = detail.GetDataClass() == &DC_METHOD_DETAIL;
  MethodPriceSummary prices{none, none, none, none, none, none};
  if (reported) {
    prices.resulting = detail.GetDouble("CenaVO");
    prices.withoutDepreciation = detail.GetDouble("CenaBO");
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
  // The type is the index into the headings, so it must lie within 0 to 5 and the array must keep
  // the order of the types.
  record.SetString("Nadpis", kRecapitulationHeadings[type]);
  record.SetByte("Typ", type);
  record.SetString("Popisek", "Cena celkem");
  for (const char* total : {"CenaItem", "CenaSection", "CenaCelkem"}) record.SetDouble(total, 0.0);
  // For this type the four values below keep what an earlier recapitulation left in the record.
  if (type == rtCostWithoutAdjustments) return;
  for (const char* total : {"CenaBO", "CenaVO", "CenaCBO", "CenaCVO"}) record.SetDouble(total, 0.0);
}

void ResetRecapitulationSection(TKXDataObject& record) { record.SetDouble("CenaSection", 0.0); }

void AddRecapitulationItem(TKXDataObject& record, const MethodPriceSummary& prices) {
  const double price = RecapitulationPriceOfType(prices, record.GetByte("Typ"));
  // The item's own price is stored even when it is NaN.
  record.SetDouble("CenaItem", price);
  AddToRecapitulationTotal(record, "CenaSection", price);
  AddToRecapitulationTotal(record, "CenaCelkem", price);
  // These two hold the latest item's prices whatever the type is; CenaCBO and CenaCVO hold their
  // running sums.
  record.SetDouble("CenaBO", prices.withoutDepreciation);
  record.SetDouble("CenaVO", prices.resulting);
  AddToRecapitulationTotal(record, "CenaCBO", prices.withoutDepreciation);
  AddToRecapitulationTotal(record, "CenaCVO", prices.resulting);
}
