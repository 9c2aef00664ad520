/*
 * Picks the grammatical form of a word that goes with a number. SuffixNumber turns a raw data
 * slot, read by its type tag, into one signed 64-bit count, and SuffixText maps that count to one
 * of three texts. Signed integers lose their sign but doubles keep theirs, so an integer -1 takes
 * the form for one while -1.0 takes the form for many.
 */
#include "report/engine/format/Suffix.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataSlots.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Rounded down; NaN counts as 0 and values beyond the range as its ends.
std::int64_t Floor(long double value) {
  if (std::isnan(value)) return 0;
  const long double floor = std::floor(value);
  // 2^63 itself does not fit the signed type and converting it would be undefined, hence the
  // inclusive test before the cast.
  if (floor <= -0x1p63L) return std::numeric_limits<std::int64_t>::min();
  if (floor >= 0x1p63L) return std::numeric_limits<std::int64_t>::max();
  return std::int64_t(floor);
}

// The smallest value has no positive counterpart in 64 bits, so it becomes the largest one, which
// still declines as many.
std::int64_t Magnitude(std::int64_t value) {
  return value == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max()
                                                           : std::llabs(value);
}

// Values beyond the signed range are "many" as they are.
std::int64_t Clamped(std::uint64_t value) {
  return value > std::uint64_t(std::numeric_limits<std::int64_t>::max()) ? std::numeric_limits<std::int64_t>::max()
                                                                          : std::int64_t(value);
}

}  // namespace

std::int64_t SuffixNumber(const void* value, std::uint8_t type) {
  if (!value) return 0;
  switch (type) {
    case dtByte:
      return SlotValue<std::uint8_t>(value);
    case dtWord:
      return SlotValue<std::uint16_t>(value);
    case dtDword:
      return SlotValue<std::uint32_t>(value);
    case dtQword:
      return Clamped(SlotValue<std::uint64_t>(value));
    case dtInt8:
      return Magnitude(SlotValue<std::int8_t>(value));
    case dtInt16:
      return Magnitude(SlotValue<std::int16_t>(value));
    case dtInt32:
      return Magnitude(SlotValue<std::int32_t>(value));
    case dtInt64:
      return Magnitude(SlotValue<std::int64_t>(value));
    case dtDouble:
      // 1.7 counts as 1 and takes the form for one; -0.5 becomes -1 and takes the form for many.
      return Floor(SlotValue<double>(value));
    case dtExpression: {
      const TKXExpression* expression = SlotValue<const TKXExpression*>(value);
      return expression ? Floor(expression->Evaluate()) : 0;
    }
    case dtList:
    case dtBundle: {
      const TKXList* list = SlotValue<const TKXList*>(value);
      return list ? list->GetCount() : 0;
    }
    default:
      return 0;
  }
}

const char* SuffixText(std::int64_t number, const char* one, const char* few, const char* many) {
  if (number == 1) return one;
  if (number >= 2 && number <= 4) return few;
  return many ? many : few;
}
