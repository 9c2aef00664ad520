/*
 * Splits a path at its dots into components that point into the caller's text, so that text must
 * outlive the object. The first character of a component decides whether it is an index or a name:
 * "a.#3" gives the name "a" and the index 3.
 */
#include "KXRefArray.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace {

// The number after "#", read as atol reads it (leading blanks, a sign, digits; an overflow
// stays at the extreme value) and cut to 16 bits.
std::uint16_t LiteralIndex(const char* text, const char* end) {
  while (text < end && std::isspace(static_cast<unsigned char>(*text))) ++text;
  bool negative = false;
  if (text < end && (*text == '+' || *text == '-')) negative = *text++ == '-';
  unsigned long long value = 0;
  // The magnitude of LONG_MIN, one more than LONG_MAX, so that either sign can stop at its own
  // extreme.
  constexpr unsigned long long kLimit = static_cast<unsigned long long>(LONG_MAX) + 1;
  for (; text < end && *text >= '0' && *text <= '9'; ++text)
    value = value > kLimit / 10 ? kLimit : std::min(value * 10 + unsigned(*text - '0'), kLimit);
  long result;
  if (negative)
    result = value >= kLimit ? LONG_MIN : -static_cast<long>(value);
  else
    result = value > static_cast<unsigned long long>(LONG_MAX) ? LONG_MAX : static_cast<long>(value);
  // Keeps the low 16 bits: "#65537" gives 1 and "#-1" gives 65535.
  return static_cast<std::uint16_t>(result);
}

}  // namespace

TRefArray::TRefArray(const char* path, std::uint16_t index) {
  if (!path) return;
  const char* start = path;
  for (;;) {
    const char* stop = start;
    while (*stop && *stop != '.') ++stop;
    // A 33rd component discards those already stored, so a path is never resolved in part.
    if (count_ == kMaxComponents) {
      count_ = 0;
      return;
    }
    Component& c = components_[count_++];
    c.text = start;
    c.length = std::uint32_t(stop - start);
    c.name = false;
    c.index = 0;
    if (c.length > 0 && *start == '%')
      c.index = index;
    else if (c.length > 0 && *start == '#')
      c.index = LiteralIndex(start + 1, stop);
    else
      c.name = true;
    if (!*stop) {
      // Points at the path's terminating zero, which Rest returns for the count.
      end_ = stop;
      return;
    }
    start = stop + 1;
  }
}
