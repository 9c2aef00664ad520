#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TKXDataObject;
class TKXReview;

// The appraisal's record routines over the appraisal document: each hands the records of the
// document's root ("Develop", "Rekapitulace", "Rizika", "Podklady") and its valued objects to the
// record form in document/.

// Recomputes the family-house overview and the recapitulation's values from the document's
// current-state objects; returns the sum of the houses' values. 0 when the root record has no
// overview or recapitulation.
double ComputeDevelopmentSummary(TKXReview& review);

// The collateral-suitability conditions of the document's recapitulation, with the templates of
// the program folder and the flood-zone answer of its risks (see CollateralSuitability.h).
// Nothing happens when the root record has no recapitulation.
void FillSuitabilityCondition(TKXReview& review, TKXDataObject& condition, std::uint8_t kind);
void AddSuitabilityCondition(TKXReview& review, std::uint8_t kind);
void RemoveSuitabilityConditions(TKXReview& review, std::uint8_t kind, const AnsiString& displayName);

// Links the document's attachment entries made from comparables to the comparables of the
// selected methods of its used comparison and land objects: current-state comparison objects
// ("Seznam"), current-state land objects ("Porov_pozemky"), future-state comparison objects
// ("Seznam"), in that order.
void RefreshAttachmentComparables(TKXReview& review);
