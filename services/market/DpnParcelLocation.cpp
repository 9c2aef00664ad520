/*
 * Splits a typed parcel number into its parts in one pass from left to right, and keeps the one
 * installed locator that the card's form asks for a position.
 */
#include "services/market/DpnParcelLocation.h"

#include <cctype>
#include <string_view>

namespace {

// The local static is made on first use, so a locator can be installed even during start-up.
TDpnParcelLocator& InstalledParcelLocator() {
  static TDpnParcelLocator locator;
  return locator;
}

// Digits from the position on; none when there are none or too many.
std::optional<std::uint32_t> ParcelDigits(std::string_view text, std::size_t& at) {
  const std::size_t start = at;
  std::uint64_t value = 0;
  // At most nine digits are taken, so the value (999999999 at most) fits 32 bits. A tenth digit
  // stays unread and makes the parser refuse the text.
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && at - start < 9)
    value = value * 10 + std::uint64_t(text[at++] - '0');
  if (at == start) return std::nullopt;
  return std::uint32_t(value);
}

}  // namespace

std::optional<DpnParcelNumber> ParseDpnParcelNumber(const AnsiString& source) {
  std::string_view text(source);
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  DpnParcelNumber number;
  if (text.substr(0, 3) == "st.") {
    number.kind = 2;
    text.remove_prefix(3);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  std::size_t at = 0;
  const auto stem = ParcelDigits(text, at);
  if (!stem || *stem == 0) return std::nullopt;
  number.stem = *stem;
  if (at < text.size() && text[at] == '/') {
    ++at;
    const auto division = ParcelDigits(text, at);
    if (!division) return std::nullopt;
    number.division = *division;
  }
  // Anything left over refuses the whole text. "st. 123/4" gives kind 2, stem 123 and division 4,
  // while "123/", "0/4" and "12a" give none.
  if (at != text.size()) return std::nullopt;
  return number;
}

void SetDpnParcelLocator(TDpnParcelLocator locator) { InstalledParcelLocator() = std::move(locator); }

const TDpnParcelLocator& DpnParcelLocator() { return InstalledParcelLocator(); }
