#pragma once

#include <cstdint>

class TKXDataObject;

// The land rules of a methodology: which parts of the land valuation a bank's methodology
// switches on. Rows are keyed by methodology code and found like the methodology tables (the
// exact code, else the code's group, else the default row 108). Flags are 0 or 1.
struct MethodologyRulesRow {
  std::int16_t code;
  // The land comparison is computed and the land frame shows its comparison panel.
  std::uint8_t landComparison;
  // The land frame shows its methodology control.
  std::uint8_t landControl;
  std::uint8_t unused;
  // Land valued together with a unit carries a price, and the appraisal check asks for the
  // unit price of each of its parcels.
  std::uint8_t unitLandPriced;
  // Land of a finished building carries a current-state price.
  std::uint8_t currentLandPrice;
  // Only other structures marked "NNTH" count towards the land's reproduction totals.
  std::uint8_t markedStructuresOnly;
  // The land frame widens its parcel sheet.
  std::uint8_t widerParcelSheet;
  // Built-up parcels are priced at 80 %.
  std::uint8_t builtUpDiscount;
};

// Never null; the rows are constant for the whole run.
const MethodologyRulesRow* FindMethodologyRules(std::int16_t code);

// Whether the land valued together with a unit carries a price in this appraisal: its
// methodology's rule says so, or the property is a set of units (type 83 or 85) that the
// title page divides into parts ("Titulni strana.Druh casti" not 0). "root" is the appraisal's
// root record.
bool LandOfUnitsPriced(TKXDataObject& root);
