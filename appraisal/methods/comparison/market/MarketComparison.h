#pragma once

#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/methods/comparison/market/MandatoryCoefficients.h"
#include "platform/rtl/text/AnsiString.h"

#include <functional>

class TKXConsistList;
class TKXDataObject;
struct TBankComparison;
struct ValuationDetail;

// The market comparison over its records: the method's data "DC_POROVNAVACI_TRH" with its
// comparables and coefficients, and the results "DC_POROVNAVACI_TRH_V".

// What the computation needs of the appraisal besides the method's records.
struct MarketComparisonContext {
  AppraisalCodes codes;
  // The methodology's comparison rules; never null.
  const TBankComparison* rules;
  // Asks whether to add a missing mandatory coefficient; empty where no one can answer (the
  // offer then stays pending).
  ComparisonAsker ask;
  // Written into the evaluation texts' coefficients.
  char decimalSeparator;
  // The chosen report profile is the English one.
  bool englishTexts;
  // Takes the areas of the appraisal's objects into the data, when the data ask for that
  // ("Plochy automaticky"); empty: the data keep their areas.
  std::function<void(TKXDataObject& data)> fillAreas;
};

// The kind word of the detail that the comparison fills: unit price, value, area and volume.
inline constexpr std::uint64_t kMarketComparisonDetailFields = 0x01004024;

// The comparative value; writes the comparables' unit prices and evaluations, the data's
// derived values and the results, and fills the detail when one is given.
double ComputeMarketComparisonVariant(const MarketComparisonContext& context, TKXDataObject& data,
                                      TKXDataObject& results, ValuationDetail* detail);

// The evaluation text of a comparable from its coefficients: their names, descriptions and
// values as the methodology's group and factor mode write them.
AnsiString ComparableEvaluation(const MarketComparisonContext& context, TKXDataObject& comparable);

// The comparison for apartment buildings, whose values the unit frame computes: names the
// orientation of every flat and non-residential unit of the bound unit overview ("Prehled
// jednotek") and, outside methodology group 3, empties the recapitulation's comparative values
// of the appraisal's root record. The value is 0.
double ComputeUnitComparisonVariant(const AppraisalCodes& codes, TKXDataObject& root, TKXDataObject& data,
                                    TKXDataObject& results);

// Why the comparison gives no value: the valued property's measure of the chosen kind (floor
// area, or built-up volume) is missing or zero, with what to do about it; empty when the kind
// needs no measure or the measure is there.
AnsiString MissingComparisonMeasureText(TKXDataObject& data);

// The mandatory coefficients the methodology requires and the data lack.
void CheckMarketComparisonVariant(const TBankComparison& rules, TKXDataObject& data, TKXConsistList& list);
