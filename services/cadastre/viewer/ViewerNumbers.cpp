/*
 * Numbers are read in one left-to-right pass; the 32-bit form only turns the negative failure
 * value into all bits set.
 */
#include "services/cadastre/viewer/ViewerNumbers.h"

#include <limits>

std::int64_t NumberFromText(const AnsiString& text) {
  const auto inRun = [](char c) { return c == ' ' || (c >= '0' && c <= '9'); };
  std::size_t at = 0;
  while (at < text.size() && !inRun(text[at])) ++at;
  while (at < text.size() && text[at] == ' ') ++at;
  std::int64_t value = 0;
  bool digits = false;
  for (; at < text.size() && inRun(text[at]); ++at) {
    if (text[at] == ' ') return kViewerNoNumber;
    value = value * 10 + (text[at] - '0');
    // 4294967295 is refused because as an unsigned 32-bit item it means empty. Testing after each
    // digit also keeps the 64-bit value from overflowing on long runs.
    if (value > std::int64_t(std::numeric_limits<std::uint32_t>::max()) - 1) return kViewerNoNumber;
    digits = true;
  }
  return digits ? value : kViewerNoNumber;
}

std::uint32_t DwordFromText(const AnsiString& text) {
  const std::int64_t number = NumberFromText(text);
  return number < 0 ? std::numeric_limits<std::uint32_t>::max() : std::uint32_t(number);
}
