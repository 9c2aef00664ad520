/*
 * Converts a version into three texts for editing and back into a version. Typed keeps the texts
 * consistent while the user edits, and Raised parses all three before it builds anything.
 */
#include "report/profiles/VersionParts.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// Blanks around the digits are allowed. Empty text, a sign, trailing characters such as "12a" and
// a value beyond 32 bits give none.
std::optional<std::uint32_t> VersionPartNumber(const AnsiString& text) {
  std::size_t first = text.find_first_not_of(' ');
  const std::size_t last = text.find_last_not_of(' ');
  if (first == AnsiString::npos) return std::nullopt;
  std::uint32_t value = 0;
  const char* end = text.data() + last + 1;
  const auto [stop, error] = std::from_chars(text.data() + first, end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

TVersionParts TVersionParts::Of(const TTaxaroVersion& version) {
  return {{std::to_string(version.Major), std::to_string(version.Minor), std::to_string(version.Release)}};
}

void TVersionParts::Typed(std::size_t index, const AnsiString& text) {
  Parts[index] = text;
  for (std::size_t later = index + 1; later < Parts.size(); ++later) Parts[later] = "0";
}

std::optional<TTaxaroVersion> TVersionParts::Raised() const {
  const auto major = VersionPartNumber(Parts[0]);
  const auto minor = VersionPartNumber(Parts[1]);
  const auto release = VersionPartNumber(Parts[2]);
  // The largest third part is refused because adding 1 would wrap it to 0.
  if (!major || !minor || !release || *release == std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return TTaxaroVersion(*major, *minor, *release + 1, "", 0);
}
