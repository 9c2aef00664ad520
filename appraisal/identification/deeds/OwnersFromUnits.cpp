/*
 * Computes a house deed's owners from the deeds of its units, using exact 64-bit fractions. For
 * each other deed that lists units, the common-part shares of its used units are summed and
 * multiplied by each owner's own share; the parts are collected in a local list where matching
 * owners are merged. The deed's owner list is replaced only once all parts are known, so a wrong
 * mode or an overflow returns with the deed unchanged. An empty optional means a zero denominator
 * where a share is read from a record, but an overflow where shares are added or multiplied.
 */
#include "appraisal/identification/deeds/OwnersFromUnits.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/identification/records/TitleDeedCodeLists.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

using titledeed::RecordsOf;

namespace {

// An exact share whose arithmetic reduces across before it multiplies and reports a result
// beyond 64 bits instead of wrapping.
struct UnitShare {
  std::uint64_t numerator = 0;
  std::uint64_t denominator = 1;
};

std::optional<UnitShare> ReducedUnitShare(std::uint64_t numerator, std::uint64_t denominator) {
  if (denominator == 0) return std::nullopt;
  const std::uint64_t divisor = std::gcd(numerator, denominator);
  return divisor == 0 ? UnitShare{0, 1} : UnitShare{numerator / divisor, denominator / divisor};
}

std::optional<UnitShare> UnitShareTimes(UnitShare a, UnitShare b) {
  // Cancelling across before multiplying keeps the products small: for 4/9 times 3/8, g1 is 4 and
  // g2 is 3, which leaves 1/3 times 1/2 = 1/6. The lower bound of 1 avoids a division by gcd(0,
  // 0), which is 0.
  const std::uint64_t g1 = std::max<std::uint64_t>(std::gcd(a.numerator, b.denominator), 1);
  const std::uint64_t g2 = std::max<std::uint64_t>(std::gcd(b.numerator, a.denominator), 1);
  std::uint64_t numerator = 0;
  std::uint64_t denominator = 0;
  if (__builtin_mul_overflow(a.numerator / g1, b.numerator / g2, &numerator) ||
      __builtin_mul_overflow(a.denominator / g2, b.denominator / g1, &denominator))
    return std::nullopt;
  return ReducedUnitShare(numerator, denominator);
}

std::optional<UnitShare> UnitSharePlus(UnitShare a, UnitShare b) {
  // Scaling by the denominators without their common divisor gives the least common denominator:
  // for 1/6 + 1/4 the divisor is 2, so 2 + 3 over 12 gives 5/12. Both denominators must be
  // non-zero, which ReducedUnitShare ensures for the shares it returns.
  const std::uint64_t divisor = std::gcd(a.denominator, b.denominator);
  std::uint64_t left = 0;
  std::uint64_t right = 0;
  std::uint64_t numerator = 0;
  std::uint64_t denominator = 0;
  if (__builtin_mul_overflow(a.numerator, b.denominator / divisor, &left) ||
      __builtin_mul_overflow(b.numerator, a.denominator / divisor, &right) ||
      __builtin_add_overflow(left, right, &numerator) ||
      __builtin_mul_overflow(a.denominator, b.denominator / divisor, &denominator))
    return std::nullopt;
  return ReducedUnitShare(numerator, denominator);
}

std::optional<UnitShare> UnitShareOf(TKXDataObject& record, const char* numerator, const char* denominator) {
  return ReducedUnitShare(record.GetQword(numerator), record.GetQword(denominator));
}

// The deed's used units' shares in the common parts.
std::optional<UnitShare> CommonPartsOfUsedUnits(TKXDataObject& deed) {
  std::optional<UnitShare> sum = UnitShare{0, 1};
  for (TKXDataObject* unit : RecordsOf(deed.GetList("Jednotky"))) {
    if (!unit->GetBool("IsUsed")) continue;
    const std::optional<UnitShare> share = UnitShareOf(*unit, "SPodil P1", "SPodil P2");
    // A unit whose share has a zero denominator is passed over; only an overflow of the sum makes
    // the whole result empty.
    if (!share) continue;
    sum = UnitSharePlus(*sum, *share);
    if (!sum) return std::nullopt;
  }
  return sum;
}

// The second spouse's number counts only for joint property.
TKXString SecondSpouseNumber(TKXDataObject& owner) {
  return owner.GetDword("TypVlastnictviCodeEx") == kSpouses ? owner.GetString("Vlastnik 2.ICO") : TKXString();
}

bool SameDerivedOwner(TKXDataObject& derived, TKXDataObject& source) {
  return derived.GetString("Vlastnik.ICO") == source.GetString("Vlastnik.ICO") &&
         derived.GetDword("TypVlastnictviCodeEx") == source.GetDword("TypVlastnictviCodeEx") &&
         SecondSpouseNumber(derived) == SecondSpouseNumber(source);
}

void StoreUnitShare(TKXDataObject& owner, UnitShare share) {
  owner.SetQword("Podil 1", share.numerator);
  owner.SetQword("Podil 2", share.denominator);
}

// Adds one owner of a unit deed with his part p to the derived owners; false on overflow.
bool AddDerivedOwnerPart(std::vector<std::unique_ptr<TKXDataClassObject>>& derived, TKXDataObject& source, UnitShare part) {
  bool matched = false;
  for (auto& owner : derived) {
    if (!SameDerivedOwner(*owner, source)) continue;
    const std::optional<UnitShare> held = UnitShareOf(*owner, "Podil 1", "Podil 2");
    const std::optional<UnitShare> sum = held ? UnitSharePlus(*held, part) : std::optional<UnitShare>(part);
    if (!sum) return false;
    StoreUnitShare(*owner, *sum);
    matched = true;
  }
  if (!matched) {
    // The first occurrence of an owner supplies the whole record; later matches only add to its
    // share, and the source record stays in its unit deed.
    auto copy = std::make_unique<TKXDataClassObject>(&DC_LV_VLASTNIK);
    copy->Assign(&source);
    StoreUnitShare(*copy, part);
    derived.push_back(std::move(copy));
  }
  return true;
}

}  // namespace

bool CanDeriveOwnersFromUnits(TKXDataObject& identification) { return identification.GetByte("LV mode") == 1; }

OwnersFromUnitsResult DeriveOwnersFromUnits(TKXDataObject& identification, TKXDataObject& deed) {
  if (!CanDeriveOwnersFromUnits(identification)) return OwnersFromUnitsResult::wrongMode;
  std::vector<std::unique_ptr<TKXDataClassObject>> derived;
  for (TKXDataObject* unitDeed : RecordsOf(identification.GetList("Listy vlastnictvi"))) {
    // The house deed's own owners are the ones being replaced: they add nothing.
    if (unitDeed == &deed) continue;
    TKXList* units = unitDeed->GetList("Jednotky");
    if (!units || units->GetCount() == 0) continue;
    const std::optional<UnitShare> common = CommonPartsOfUsedUnits(*unitDeed);
    if (!common) return OwnersFromUnitsResult::overflow;
    for (TKXDataObject* owner : RecordsOf(unitDeed->GetList("Vlastnici"))) {
      const std::optional<UnitShare> own = UnitShareOf(*owner, "Podil 1", "Podil 2");
      // With common parts of 1/4 and an own share of 1/2 the owner gets 1/8. An own share with a
      // zero denominator counts as 0/1, so the owner is still listed but adds nothing.
      const std::optional<UnitShare> part = own ? UnitShareTimes(*common, *own) : std::optional<UnitShare>(UnitShare{0, 1});
      if (!part || !AddDerivedOwnerPart(derived, *owner, *part)) return OwnersFromUnitsResult::overflow;
    }
  }
  TKXList* owners = deed.GetList("Vlastnici");
  if (!owners) return OwnersFromUnitsResult::derived;
  // The former owners go only here, after the last return for an overflow.
  owners->Clear(true);
  for (auto& owner : derived) owners->Insert(owner.release());
  return OwnersFromUnitsResult::derived;
}
