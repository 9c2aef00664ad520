#pragma once

#include "appraisal/document/common/AppraisalCodes.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TKXConsistList;
class TKXDataObject;
struct TBankLandRules;
struct ValuationDetail;

// The land valuation by comparison over its records: the method's data "DC_POZEMKY_PM" with its
// parcels, other structures and comparable parcels, and the results "DC_POZEMKY_PM_V".

// What the computation needs of the appraisal besides the method's records.
struct LandComparisonContext {
  AppraisalCodes codes;
  // The methodology's land rules; never null.
  const TBankLandRules* rules;
  // Land valued with a unit carries a price in this appraisal (LandOfUnitsPriced).
  bool unitLandPriced;
  // Written into the comparables' evaluation texts.
  char decimalSeparator;
  // The appraisal's root record, whose recapitulation receives the land area; may be null.
  TKXDataObject* root;
};

// The kind word of the detail that the land valuation fills: both prices, area and unit price.
inline constexpr std::uint64_t kLandComparisonDetailFields = 0x1E000020;

// The value of the land, rounded to thousands; writes the parcels' prices, the sums of the
// other structures, the comparison's averages and evaluations, the data's totals and the
// results, and fills the detail when one is given.
double ComputeLandComparisonVariant(const LandComparisonContext& context, TKXDataObject& data, TKXDataObject& results,
                                    ValuationDetail* detail);

// Asks for the unit price of each parcel that the appraisal prices; "root" is the appraisal's
// root record.
void CheckLandComparisonVariant(TKXDataObject& root, TKXDataObject& data, TKXConsistList& list);

// The names of the other structures ("Ostatni stavby"; only those in the cadastre when asked)
// that the appraiser entered (IsOtherStructureEntered), joined by ", "; empty for null. The parcel numbers are joined by JoinLandParcelNumbers
// (review/report/ReportDeedTexts.h).
AnsiString JoinOtherStructureNames(TKXDataObject* data, bool onlyCadastre);
