#pragma once

#include <cstdint>

class TKXDataObject;
class TKXMethod;

// The recapitulation chapter lists one of six prices of every method, object by object, with a
// running subtotal per section and a grand total. The record is the report's shared
// recapitulation record (DC_REKAPITULACE_V).

// "Typ" of the record: which price the recapitulation lists.
enum RecapitulationType : std::uint8_t {
  rtWithoutAdjustments = 0,       // RekapitulaceSetCM
  rtCostWithoutAdjustments = 1,   // RekapitulaceSetCMN
  rtWithoutDepreciation = 2,      // RekapitulaceSetCO
  rtCostWithoutDepreciation = 3,  // RekapitulaceSetCON
  rtResulting = 4,                // RekapitulaceSetCC
  rtCostWithoutKp = 5,            // RekapitulaceSetCN
};

// The six prices a method's computation reports; NaN where the method reports none.
struct MethodPriceSummary {
  double withoutAdjustments;
  double costWithoutAdjustments;
  double withoutDepreciation;
  double costWithoutDepreciation;
  double resulting;
  double costWithoutKp;
};

// Computes the method and collects its prices: the resulting price and the price without
// depreciation as the method reports them (its value where it reports none), the same value
// without adjustments, and for the cost method its cost value and reproduction price; a
// method that values without costs has no cost prices (NaN).
MethodPriceSummary ComputeMethodPriceSummary(TKXMethod& method);

// The recapitulations the template prints by default (resulting and cost without Kp) and the
// depreciation totals at 0.
void InitRecapitulation(TKXDataObject& record);
// Starts a recapitulation of the type: its heading, "Cena celkem" as label, every running
// total at 0; the cost recapitulation without adjustments keeps the depreciation totals.
void StartRecapitulation(TKXDataObject& record, RecapitulationType type);
void ResetRecapitulationSection(TKXDataObject& record);
// Adds the method's price of the record's type (0 for a type out of range) to the section and
// grand totals, and its price without depreciation and resulting price to their totals. A NaN
// price makes its totals NaN, so that they print empty rather than short.
void AddRecapitulationItem(TKXDataObject& record, const MethodPriceSummary& prices);
