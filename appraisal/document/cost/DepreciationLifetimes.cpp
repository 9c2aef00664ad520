/*
 * Brings age, remaining life and total life back into agreement after one of them was edited, then
 * computes the wear. CompleteLifetimeFields sends analytic elements to CompleteElement and the
 * other completed methods to CompleteBuilding, which brings the year of completion into step as
 * well. Both share the CompleteFrom functions, which reach the right items through LifetimeItems.
 * The lifetimes have to be stored first, because ComputeWearPercent reads them from the record.
 */
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/numbers/KXEvaluator.h"
#include "core/text/KXString.h"
#include "appraisal/document/cost/Depreciation.h"

#include <cmath>

namespace {

// The items that hold age, remaining and total life: a building's and an analytic element's
// are named differently.
struct LifetimeItems {
  const char* age;
  const char* remaining;
  const char* total;
};

constexpr LifetimeItems kBuildingLifetimes{"Stari", "Dalsi zivotnost", "Celkova zivotnost"};
constexpr LifetimeItems kElementLifetimes{"Stari", "Ziv", "Celk ziv"};

// A number of years that a Word item can hold as a value; the Word's top value means none.
// Fractions of a year are cut off.
std::uint16_t YearsOrNoValue(long double years) {
  const long double whole = std::trunc(years);
  // NaN fails the first comparison and so gives no value, as does a negative number; -0.5 has
  // already been cut to zero and passes as 0.
  return whole >= 0 && whole < kEmptyWord ? std::uint16_t(whole) : kEmptyWord;
}

// A sum of lifetimes too large for a Word cannot be completed.
bool StoreSum(TKXDataObject* record, const char* item, std::uint16_t a, std::uint16_t b) {
  // Added in long double so that the range check sees the true sum: 40000 and 30000 give 70000,
  // which is refused, where a Word would have wrapped to 4464.
  const std::uint16_t sum = YearsOrNoValue(static_cast<long double>(a) + b);
  if (is_NaN(sum)) return false;
  record->SetWord(item, sum);
  return true;
}

// Keeps the total life and recomputes the remaining one: age 30 of total 100 leaves 70. Only a
// missing total is built from age and remaining life.
bool CompleteFromAge(TKXDataObject* record, const LifetimeItems& items) {
  const std::uint16_t age = record->GetWord(items.age);
  std::uint16_t total = record->GetWord(items.total);
  if (is_NaN(age)) return false;
  if (is_NaN(total)) {
    const std::uint16_t remaining = record->GetWord(items.remaining);
    return !is_NaN(remaining) && StoreSum(record, items.total, age, remaining);
  }
  // An age beyond the total raises the total, so the subtraction below cannot wrap: age 120 of 100
  // stores total 120 and remaining 0.
  if (total < age) total = age;
  record->SetWord(items.total, total);
  record->SetWord(items.remaining, std::uint16_t(total - age));
  return true;
}

// Here the age is kept and the total moves: age 30 with remaining 50 stores 80, whatever total
// stood there. The total is consulted only when the age has no value.
bool CompleteFromRemaining(TKXDataObject* record, const LifetimeItems& items) {
  const std::uint16_t remaining = record->GetWord(items.remaining);
  const std::uint16_t age = record->GetWord(items.age);
  if (is_NaN(remaining)) return false;
  if (!is_NaN(age)) return StoreSum(record, items.total, age, remaining);
  std::uint16_t total = record->GetWord(items.total);
  if (is_NaN(total)) return false;
  if (total < remaining) total = remaining;
  record->SetWord(items.total, total);
  record->SetWord(items.age, std::uint16_t(total - remaining));
  return true;
}

// The edited total stands and the other two give way, the age being preferred as the one to keep.
// Total 50 with age 60 cuts the age to 50 and leaves remaining 0.
bool CompleteFromTotal(TKXDataObject* record, const LifetimeItems& items) {
  const std::uint16_t total = record->GetWord(items.total);
  std::uint16_t age = record->GetWord(items.age);
  std::uint16_t remaining = record->GetWord(items.remaining);
  if (is_NaN(total)) return false;
  if (!is_NaN(age)) {
    if (age > total) age = total;
    record->SetWord(items.age, age);
    record->SetWord(items.remaining, std::uint16_t(total - age));
    return true;
  }
  if (is_NaN(remaining)) return false;
  if (remaining > total) remaining = total;
  record->SetWord(items.remaining, remaining);
  record->SetWord(items.age, std::uint16_t(total - remaining));
  return true;
}

// Other edited fields leave the lifetimes as they are.
bool CompleteLifetimes(TKXDataObject* record, const LifetimeItems& items, std::uint8_t edited) {
  switch (edited) {
    case kEditedAge:
      return CompleteFromAge(record, items);
    case kEditedRemainingLife:
      return CompleteFromRemaining(record, items);
    case kEditedTotalLife:
      return CompleteFromTotal(record, items);
    default:
      return true;
  }
}

bool CompleteElement(TKXDataObject* record, std::uint8_t edited, double& wear) {
  // A wear typed by hand empties both lives, because ComputeWearPercent would otherwise overwrite
  // it from the total life the next time it runs.
  if (edited == kEditedElementWear) {
    record->SetWord("Ziv", kEmptyWord);
    record->SetWord("Celk ziv", kEmptyWord);
    wear = record->GetDouble("Opot");
    return true;
  }
  if (!CompleteLifetimes(record, kElementLifetimes, edited)) return false;
  wear = ComputeWearPercent(nullptr, record, kDepreciationAnalyticElement);
  return true;
}

// "Rok v" follows the year of completion, which the user may have typed as a formula: its
// whole part, 0 for an empty text, no value for a text that cannot be evaluated.
void EvaluateCompletionYear(TKXDataObject* record) {
  const char* errorPosition = nullptr;
  const char* errorMessage = nullptr;
  long double year = Evaluate(record->GetString("Rok").c_str(), errorPosition, errorMessage);
  if (errorMessage) {
    record->SetWord("Rok v", kEmptyWord);
    return;
  }
  if (std::isnan(year)) year = 0;
  record->SetWord("Rok v", YearsOrNoValue(year));
}

bool CompleteFromAgeAndYear(TKXDataObject* record, std::int16_t valuationYear) {
  const std::uint16_t age = record->GetWord("Stari");
  // Checked before the subtraction, or the Word that means no value would be taken for a real age.
  if (is_NaN(age)) return false;
  record->SetWord("Rok v", YearsOrNoValue(static_cast<long double>(valuationYear) - age));
  return CompleteFromAge(record, kBuildingLifetimes);
}

bool CompleteFromCompletionYear(TKXDataObject* record, std::int16_t valuationYear) {
  const std::uint16_t completed = record->GetWord("Rok v");
  if (is_NaN(completed)) return false;
  // Completion in the valuation year or later gives age 0. The age is stored first because
  // CompleteFromAge reads it back from the record.
  record->SetWord("Stari", completed < valuationYear ? std::uint16_t(valuationYear - completed) : 0);
  return CompleteFromAge(record, kBuildingLifetimes);
}

bool CompleteBuilding(TKXDataObject* record, std::uint8_t edited, std::int16_t valuationYear) {
  // Must run before the switch, since the branch for an edited completion year works from "Rok v".
  // An edited age then overwrites that item with the valuation year less the age, as 2020 less 30
  // gives 1990.
  EvaluateCompletionYear(record);
  switch (edited) {
    case kEditedAge:
      return CompleteFromAgeAndYear(record, valuationYear);
    case kEditedCompletionYear:
      return CompleteFromCompletionYear(record, valuationYear);
    default:
      return CompleteLifetimes(record, kBuildingLifetimes, edited);
  }
}

}  // namespace

bool CompleteLifetimeFields(TKXDataObject* record, std::uint8_t method, std::uint8_t edited, double& wear,
                            std::int16_t valuationYear) {
  if (!record) return false;
  switch (method) {
    case kDepreciationAnalyticNotComputed:
    case kDepreciationAnalyticTotal:
      return false;
    case kDepreciationLongLife:
      // The long-life method takes the stored lifetimes as they are; neither they nor "Rok v" are
      // completed here.
      wear = ComputeWearPercent(nullptr, record, method);
      return true;
    case kDepreciationAnalyticElement:
      return CompleteElement(record, edited, wear);
    default:
      break;
  }
  if (method > kDepreciationAnalyticElement) return false;
  if (!CompleteBuilding(record, edited, valuationYear)) return false;
  // With a limited method the wear and the record may differ: age 90 of 100 up to 80 per cent
  // stores 90 and hands back 80.
  if (method != kDepreciationEstimate) wear = ComputeWearPercent(nullptr, record, method);
  return true;
}
