#include "appraisal/document/common/OwnershipShare.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXItemKey.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/cost/CostRounding.h"

#include <cmath>
#include <vector>

namespace {

// Below this the shares add up to nothing that could be rescaled.
constexpr long double kLeastPercentUnit = 0.0001L;
// A double holds no more decimals of a share up to 100: a remainder below that is noise of
// the arithmetic, and evening it out unit by unit would take practically forever.
constexpr std::uint8_t kMostEvenedDecimals = 15;

enum class Rounding { Down, Up, Exact };

struct RoundedShare {
  // The record's share item, null when it has none.
  double* value;
  Rounding rounding;
};

// The share item of every record of the list, each found once for all the passes below, into
// the thread's list of them: each building's elements are rescaled twice a recomputation, and
// the list is only ever filled anew.
std::vector<RoundedShare>& SharesOf(TKXList* list, TKXItemKey& share) {
  static thread_local std::vector<RoundedShare> shares;
  shares.clear();
  shares.reserve(list->GetCount());
  for (std::uint16_t i = 0; i < list->GetCount(); ++i) {
    TKXBasic* element = list->GetItem(i);
    auto* record = element ? static_cast<TKXDataObject*>(element->GetInternalData()) : nullptr;
    if (!record) continue;
    void* value = share.ValueIn(*record);
    std::uint8_t requested = dtDouble;
    if (!value) value = record->GetData(share.Name(), requested, TKXDataObject::kNoIndex);
    shares.push_back({static_cast<double*>(value), Rounding::Exact});
  }
  return shares;
}

// A record without the item reads as no number and takes nothing written to it.
double ShareValue(const RoundedShare& share) { return share.value ? *share.value : KX_NaN; }

void SetShareValue(RoundedShare& share, double value) {
  if (share.value) *share.value = value;
}

long double UnitOfDecimals(std::uint8_t decimals) {
  long double factor = 1.0L;
  for (int i = 0; i < decimals; ++i) factor *= 10.0L;
  return 1.0L / factor;
}

// Moves the records of the group by one unit each, pass after pass, until the total is within
// half a unit of 100. A group that is empty can take nothing up, so it ends the work.
void EvenOut(std::vector<RoundedShare>& shares, long double excess, long double unit) {
  const long double tolerance = 0.5L * unit;
  const Rounding group = excess >= 0 ? Rounding::Up : Rounding::Down;
  const long double correction = excess >= 0 ? -unit : unit;
  long double remainder = std::fabs(excess);
  while (remainder > tolerance) {
    bool moved = false;
    for (RoundedShare& share : shares) {
      if (share.rounding != group) continue;
      SetShareValue(share, double(ShareValue(share) + correction));
      remainder -= unit;
      moved = true;
      if (remainder <= tolerance) break;
    }
    if (!moved) return;
  }
}

}  // namespace

void NormalizeToPercent(TKXList* list, const char* itemName, std::uint8_t decimals) {
  TKXItemKey share(itemName);
  NormalizeToPercent(list, share, decimals);
}

void NormalizeToPercent(TKXList* list, TKXItemKey& share, std::uint8_t decimals) {
  if (!list) return;
  std::vector<RoundedShare>& shares = SharesOf(list, share);
  if (shares.empty()) return;
  long double sum = 0;
  for (const RoundedShare& share : shares) sum += ShareValue(share);
  const long double onePercent = sum * 0.01L;
  if (std::isnan(onePercent) || std::fabs(onePercent) < kLeastPercentUnit) return;

  long double total = 0;
  for (RoundedShare& share : shares) {
    const double x = double(ShareValue(share) / onePercent);
    const double rounded = RoundToDecimals(x, decimals);
    SetShareValue(share, rounded);
    share.rounding = x > rounded ? Rounding::Down : x < rounded ? Rounding::Up : Rounding::Exact;
    total += rounded;
  }
  if (decimals > kMostEvenedDecimals) return;
  const long double unit = UnitOfDecimals(decimals);
  const long double excess = total - 100.0L;
  if (std::fabs(excess) < 0.5L * unit) return;
  EvenOut(shares, excess, unit);
}

double ShareOfPrice(TKXDataObject* record, double price) {
  if (!record) return price;
  record->SetDouble("Vychozi cena", price);
  if (!record->GetBool("Is vpodil")) return price;
  const std::uint64_t numerator = record->GetQword("Podil 1");
  const std::uint64_t denominator = record->GetQword("Podil 2");
  if (is_NaN(numerator) || is_NaN(denominator) || denominator == 0) return KX_NaN;
  return RoundByStep(double(price * static_cast<long double>(numerator) / static_cast<long double>(denominator)));
}
