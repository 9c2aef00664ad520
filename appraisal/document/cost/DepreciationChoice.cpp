/*
 * Turns the user's choice of depreciation into the method that computes it. TableFor picks a
 * constant table of method and choice pairs from the methodology and the building kind, and
 * SelectDepreciationMethod looks the choice up in it. A choice the table does not hold falls back
 * to the first row, which is then written back to the record, so the order of the rows matters.
 */
#include "core/data/KXDataObject.h"
#include "appraisal/document/cost/Depreciation.h"
#include "appraisal/document/methodology/MethodologyCode.h"

#include <initializer_list>
#include <span>

namespace {

struct MethodForChoice {
  std::uint8_t method;
  std::uint8_t choice;
};

// The methods a methodology offers for a building kind; the first is the default.
using ChoiceTable = std::span<const MethodForChoice>;

constexpr MethodForChoice kLinear80[] = {
    {kDepreciationLinearUpTo80, kDepreciationChoiceLinear},
    {kDepreciationAnalyticTotal, kDepreciationChoiceAnalytic},
    {kDepreciationEstimate, kDepreciationChoiceEstimate},
};
constexpr MethodForChoice kLinear85[] = {
    {kDepreciationLinearUpTo85, kDepreciationChoiceLinear},
    {kDepreciationAnalyticTotal, kDepreciationChoiceAnalytic},
    {kDepreciationEstimate, kDepreciationChoiceEstimate},
};
constexpr MethodForChoice kLinear80OrEstimate[] = {
    {kDepreciationLinearUpTo80, kDepreciationChoiceLinear},
    {kDepreciationEstimate, kDepreciationChoiceEstimate},
};
constexpr MethodForChoice kLinear85OrEstimate[] = {
    {kDepreciationLinearUpTo85, kDepreciationChoiceLinear},
    {kDepreciationEstimate, kDepreciationChoiceEstimate},
};
constexpr MethodForChoice kMarket[] = {
    {kDepreciationLinear, kDepreciationChoiceLinear},
    {kDepreciationSemiQuadratic, kDepreciationChoiceSemiQuadratic},
    {kDepreciationQuadratic, kDepreciationChoiceQuadratic},
    {kDepreciationLongLife, kDepreciationChoiceLongLife},
    {kDepreciationEstimate, kDepreciationChoiceEstimate},
    {kDepreciationAnalyticTotal, kDepreciationChoiceAnalytic},
};

// The report attachment that explains the depreciation: methodologies from number 13 on have
// their own.
constexpr std::uint8_t kAttachmentBefore13 = 14;
constexpr std::uint8_t kAttachmentFrom13 = 15;

bool IsOneOf(std::uint8_t kind, std::initializer_list<std::uint8_t> kinds) {
  for (const std::uint8_t k : kinds)
    if (k == kind) return true;
  return false;
}

// Empty for the building kinds that are not depreciated.
ChoiceTable TableFor(std::uint8_t methodology, std::uint8_t buildingKind) {
  // Tested before the kind, so under these methodologies even a kind that would otherwise end
  // without a table gets the market methods.
  if (IsTrzniMetodika(methodology) || IsMetodika32to36(methodology)) return kMarket;
  if (IsOneOf(buildingKind, {0, 1, 2, 3, 15}) || (buildingKind >= 101 && buildingKind <= 106))
    return MetodikaFrom(methodology, 4) ? ChoiceTable(kLinear85) : ChoiceTable(kLinear80);
  if (IsOneOf(buildingKind, {4, 9})) {
    // Kinds 4 and 9 gain the analytic method only from methodology 6 on; methodologies 4 and 5
    // raise the limit from 80 to 85 but still offer just linear and estimate.
    if (MetodikaFrom(methodology, 6)) return kLinear85;
    return MetodikaFrom(methodology, 4) ? ChoiceTable(kLinear85OrEstimate) : ChoiceTable(kLinear80OrEstimate);
  }
  if (IsOneOf(buildingKind, {5, 11})) return kLinear85OrEstimate;
  if (IsOneOf(buildingKind, {6, 7, 8, 10, 12, 13}))
    return MetodikaFrom(methodology, 4) ? ChoiceTable(kLinear85OrEstimate) : ChoiceTable(kLinear80OrEstimate);
  return {};
}

}  // namespace

std::uint8_t SelectDepreciationMethod(std::uint8_t methodology, std::uint8_t choice, std::uint8_t buildingKind,
                                      TKXDataObject* record) {
  // Set ahead of the table lookup, so kinds without depreciation get their attachment too.
  if (record) record->SetByte("Priloha opot", MetodikaFrom(methodology, 13) ? kAttachmentFrom13 : kAttachmentBefore13);
  const ChoiceTable table = TableFor(methodology, buildingKind);
  // Must precede the fallback below, since front() of an empty span is undefined.
  if (table.empty()) return kDepreciationLinear;
  for (const MethodForChoice& pair : table)
    if (pair.choice == choice) return pair.method;
  // For example, kind 5 outside the market methodologies has no analytic row: choice 2 is reset to
  // 0 and method 2 is returned. Without a record the method is the same, but nothing is reset.
  if (record) record->SetByte("Opotrebeni typ", table.front().choice);
  return table.front().method;
}
