#include "appraisal/document/cost/Depreciation.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/cost/CostRounding.h"

#include <cmath>

namespace {

constexpr std::uint8_t kLimit80 = 80;
constexpr std::uint8_t kLimit85 = 85;

// The record the wear belongs to; null when there is none to store into (the shared empty
// record must never be written).
TKXDataObject* WearRecord(TKXDataObject* owner, TKXDataObject* record) {
  if (!record && owner) record = owner->GetDataObject("Opotrebeni");
  return record && !record->IsDataEmptyObject() ? record : nullptr;
}

// The age; no value counts as 0.
long double Age(TKXDataObject* record) {
  const std::uint16_t age = record->GetWord("Stari");
  return is_NaN(age) ? 0.0L : age;
}

double LinearWear(long double age, long double total) {
  return total > 0 ? RoundToDecimals(double(age * 100.0L / total), 3) : kFullWear;
}

double SemiQuadraticWear(long double age, long double total) {
  return total > 0 ? RoundToDecimals(double((age / total + age * age / (total * total)) * 50.0L), 3) : kFullWear;
}

double QuadraticWear(long double age, long double total) {
  return total > 0 ? RoundToDecimals(double(age * age / (total * total) * 100.0L), 3) : kFullWear;
}

// The long-life formula lengthens the life by the share of long-life structures; a missing
// share leaves the wear without value.
double LongLifeWear(long double age, long double remaining, double longLifeShare) {
  const long double share = longLifeShare;
  if (age > remaining) {
    const long double life = std::trunc(share / 100.0L * age * 0.5L + age);
    if (std::isnan(life)) return KX_NaN;
    return life > 0 ? RoundToDecimals(double(age / life * 100.0L), 3) : kFullWear;
  }
  if (remaining > 0) {
    const long double extension = std::trunc(age * age * age / (2.0L * remaining * remaining));
    const long double rest = std::trunc(remaining + extension - age);
    const long double life = std::trunc(share / 100.0L * rest + age);
    if (std::isnan(life)) return KX_NaN;
    return life > 0 ? RoundToDecimals(double(age / life * 100.0L), 3) : 0.0;
  }
  return kFullWear;
}

// An element whose total life has no value keeps the wear the user entered.
double ElementWear(TKXDataObject* record) {
  const std::uint16_t total = record->GetWord("Celk ziv");
  if (is_NaN(total)) {
    const double entered = record->GetDouble("Opot");
    return std::isnan(entered) ? 0.0 : entered;
  }
  const double wear = total > 0 ? RoundTo2Decimals(double(Age(record) * 100.0L / total)) : kFullWear;
  record->SetDouble("Opot", wear);
  return wear;
}

double StoredWear(TKXDataObject* record, double wear) {
  record->SetDouble("Opotrebeni", wear);
  return wear;
}

// The unlimited wear is stored; the limit applies to the result only.
double LimitedLinearWear(TKXDataObject* record, long double total, double limit) {
  const double wear = StoredWear(record, LinearWear(Age(record), total));
  return wear >= limit ? limit : wear;
}

// The linear methods with a limit report it, and whether the linear wear exceeded it.
double LimitedBase(TKXDataObject* owner, TKXDataObject* result, std::uint8_t limit) {
  result->SetBool("Is linearni", true);
  result->SetByte("Max OP", limit);
  const double base = owner->GetDouble("Opotrebeni.Opotrebeni");
  if (!(ComputeWearPercent(owner, nullptr, kDepreciationLinear) > limit)) return base;
  result->SetBool("Is omezeno", true);
  return limit;
}

// The wear the price adjustment applies; the method's flag is set on the result.
double DepreciationBase(TKXDataObject* owner, TKXDataObject* result) {
  const double wear = owner->GetDouble("Opotrebeni.Opotrebeni");
  switch (owner->GetByte("Opotrebeni.Opotrebeni met")) {
    case kDepreciationLinear:
      result->SetBool("Is linearni", true);
      return wear;
    case kDepreciationLinearUpTo80:
      return LimitedBase(owner, result, kLimit80);
    case kDepreciationLinearUpTo85:
      return LimitedBase(owner, result, kLimit85);
    case kDepreciationAnalyticNotComputed:
    case kDepreciationAnalyticTotal:
      result->SetBool("Is analyticka", true);
      return wear;
    case kDepreciationSemiQuadratic:
      result->SetBool("Is semikvadraticka", true);
      return wear;
    case kDepreciationQuadratic:
      result->SetBool("Is kvadraticka", true);
      return wear;
    case kDepreciationLongLife:
      result->SetBool("Is kubicka", true);
      result->SetBool("Is vetsi", owner->GetWord("Opotrebeni.Dalsi zivotnost") < owner->GetWord("Opotrebeni.Stari"));
      return wear;
    case kDepreciationEstimate:
      result->SetBool("Is odhad", true);
      return wear;
    default:
      return 0.0;
  }
}

}  // namespace

double ComputeWearPercent(TKXDataObject* owner, TKXDataObject* record, std::uint8_t method) {
  record = WearRecord(owner, record);
  if (!record) return 0.0;
  // An analytic element keeps its lifetime under a name of its own.
  if (method == kDepreciationAnalyticElement) return ElementWear(record);
  const long double total = record->GetWord("Celkova zivotnost");
  switch (method) {
    case kDepreciationLinear:
      return StoredWear(record, LinearWear(Age(record), total));
    case kDepreciationLinearUpTo80:
      return LimitedLinearWear(record, total, kLimit80);
    case kDepreciationLinearUpTo85:
      return LimitedLinearWear(record, total, kLimit85);
    case kDepreciationSemiQuadratic:
      return StoredWear(record, SemiQuadraticWear(Age(record), total));
    case kDepreciationQuadratic:
      return StoredWear(record, QuadraticWear(Age(record), total));
    case kDepreciationLongLife:
      return StoredWear(record, LongLifeWear(Age(record), record->GetWord("Dalsi zivotnost"),
                                             record->GetDouble("Konstr dlouhe ziv")));
    case kDepreciationEstimate:
      return record->GetDouble("Opotrebeni");
    default:
      return 0.0;
  }
}

std::unique_ptr<TKXDataClassObject> ComputeDepreciation(TKXDataObject* owner) {
  auto result = std::make_unique<TKXDataClassObject>(&DC_OPOTREBENI_ITEM_V);
  if (!owner) return result;
  // The report asks it of every method; one without depreciation has no method and no price
  // to adjust.
  if (!owner->HasItem("Opotrebeni", dtDataObject)) {
    result->SetDouble("Uprava ceny", KX_NaN);
    return result;
  }
  const long double base = DepreciationBase(owner, result.get());
  const long double price = owner->GetDouble("Opotrebeni.Vychozi cena");
  result->SetDouble("Uprava ceny", RoundByStep(double(price * base * 0.01L)));
  return result;
}
