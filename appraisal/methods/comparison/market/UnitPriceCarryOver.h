#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <vector>

class TKXReview;

// A value of a market comparison that a change of methodology changed.
struct ChangedComparisonValue {
  const char* name;
  double before;
  double after;
  const char* unit;
};

// What a change of the appraisal's methodology does to the market comparisons' typed values.
// A methodology that has the appraiser type the unit price takes it as typed; one that computes
// it from the comparables (rounded to hundreds) replaces it. Likewise a methodology of factors
// takes each comparable's total as typed, and one of coefficients makes it their product. What
// was typed is kept with the comparison, and a later move back to a methodology that has it
// typed takes it again, while the appraisal stays open. Every comparison is computed under the
// new methodology; the unit prices and values that changed are listed for the appraiser.
std::vector<ChangedComparisonValue> CarryTypedComparisonValues(TKXReview& review, std::int16_t from, std::int16_t to);

// Whether the change puts typed values aside for a later return.
bool TypedComparisonValuesPutAside(std::int16_t from, std::int16_t to);

// The message that tells the appraiser which values the new methodology changed.
AnsiString ChangedComparisonValuesText(const std::vector<ChangedComparisonValue>& changes, bool valuesKept);

// Whether the methodology has the appraiser type the unit comparison price.
bool MethodologyTypesUnitPrice(std::int16_t methodology);
