/*
 * Applies the side effects of the user's choices to the findings record and answers which
 * dependent rows and blocks show. The reconstruction functions take the item names as a parameter,
 * so the same rules serve the building and the unit panel. The remaining functions decide from
 * plain values alone, except that the taxonomy rule empties a year in the record.
 */
#include "appraisal/sections/findings/FindingsRecordRules.h"

#include "appraisal/sections/findings/AccessParcels.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"

void CheckTotalReconstruction(TKXDataObject& findings, const TReconstructionItems& items) {
  // Writing the whole value rather than setting one bit is what clears "dílčí" and the part boxes
  // along with it. The partial year is left to EmptyUnusedReconstructionYears.
  findings.SetDword(items.bits, kTotalReconstructionBit);
}

void CheckPartialReconstruction(TKXDataObject& findings, const TReconstructionItems& items) {
  findings.SetDword(items.bits, kPartialReconstructionBit);
  findings.SetWord(items.totalYear, kEmptyWord);
}

void EmptyUnusedReconstructionYears(TKXDataObject& findings, const TReconstructionItems& items) {
  std::uint32_t bits = findings.GetDword(items.bits);
  // An item without a value counts as no box checked, so both years are emptied. With bits 2 the
  // partial year stays and the total year goes.
  if (is_NaN(bits)) bits = 0;
  if (!(bits & kPartialReconstructionBit)) findings.SetWord(items.partialYear, kEmptyWord);
  if (!(bits & kTotalReconstructionBit)) findings.SetWord(items.totalYear, kEmptyWord);
}

bool Group2PartRowShown(std::uint32_t bits, int partBit) {
  if (is_NaN(bits)) return false;
  // The part's own bit is not enough: for part bit 2, bits 6 show the row, while bits 4 hide it
  // because "dílčí" is unchecked.
  return (bits & kPartialReconstructionBit) && (bits & (1u << partBit));
}

std::uint32_t EnergyDemandForCertificate(std::int8_t category) { return category >= 1 && category <= 7 ? 4 : 1; }

void TaxonomyCriterionChanged(TKXDataObject& findings, std::uint32_t criterion) {
  if (criterion == kNoTaxonomyCriterion) findings.SetWord("Rok taxonomie", kEmptyWord);
}

// The answer 1 lies between the two rules: it shows the comment but not the evaluation.
bool LeaseEvaluationShown(std::uint8_t lease) { return !is_NaN(lease) && lease > 1; }
bool LeaseCommentShown(std::uint8_t lease) { return !is_NaN(lease) && lease > 0; }

TAccessConditionStep AccessConditionStep(std::uint8_t suitabilityMode, std::uint32_t accessKinds) {
  if (suitabilityMode != 3 && suitabilityMode != 4) return TAccessConditionStep::none;
  return AccessCommentShown(accessKinds) ? TAccessConditionStep::offer : TAccessConditionStep::remove;
}
