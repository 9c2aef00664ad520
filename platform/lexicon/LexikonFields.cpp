/*
 * Splits lines of lexicon data into fields and converts single fields to numbers, dates, prices
 * and names. A reader that refuses its input returns an empty optional and leaves reporting to the
 * caller, who can quote the field through Echo. Date builds on Number for its parts and on
 * LexikonDayCount for the calendar.
 */
#include "LexikonFields.h"

#include "platform/rtl/text/AsciiDigit.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "LexikonDate.h"
#include "platform/rtl/text/Cp1250.h"

namespace lexikon_fields {
namespace {

constexpr std::size_t kMaxNameBytes = 200;
// Twelve digits fit easily into 64 bits, so Number need not check from_chars for overflow. Price
// applies the limit to the whole field, its point included.
constexpr std::size_t kMaxDigits = 12;
constexpr double kMaxPrice = 1e9;
constexpr std::size_t kMaxEchoedBytes = 40;

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

bool IsControl(char byte) {
  // The test is made on the Unicode character because code page 1250 has printable characters,
  // such as the euro sign at 0x80, among the bytes 0x80 to 0x9F.
  const char16_t ch = cp1250::ToUnicode(static_cast<unsigned char>(byte));
  return ch < 0x20 || (ch >= 0x7F && ch < 0xA0);
}

}  // namespace

AnsiString Echo(std::string_view utf8) {
  return "\"" + cp1250::FromUtf8(utf8.substr(0, kMaxEchoedBytes)) + "\"";
}

// The fields are views into the caller's line and must not outlive it. Empty fields are kept, so n
// tabs give n + 1 fields and an empty line gives one.
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    const auto tab = line.find('\t');
    fields.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return fields;
    line.remove_prefix(tab + 1);
  }
}

// The text "a""b",c with a comma as separator gives a"b and c. A separator at the very end gives
// one more, empty field: after it at equals the line's size, and the bare branch takes nothing.
std::optional<std::vector<std::string>> SplitCsv(std::string_view line, char separator, std::size_t maxFields) {
  std::vector<std::string> fields;
  std::size_t at = 0;
  for (;;) {
    std::string field;
    if (at < line.size() && line[at] == '"') {
      for (++at;; ++at) {
        if (at >= line.size()) return std::nullopt;  // a quote left open
        if (line[at] != '"') {
          field += line[at];
        } else if (at + 1 < line.size() && line[at + 1] == '"') {
          field += '"';
          ++at;
        } else {
          ++at;
          break;
        }
      }
      if (at < line.size() && line[at] != separator) return std::nullopt;
    } else {
      const std::size_t end = std::min(line.find(separator, at), line.size());
      field.assign(line.substr(at, end - at));
      if (field.find('"') != std::string::npos) return std::nullopt;
      at = end;
    }
    fields.push_back(std::move(field));
    if (fields.size() > maxFields) return std::nullopt;
    if (at >= line.size()) return fields;
    ++at;  // the separator
  }
}

std::optional<std::uint64_t> Number(std::string_view field, std::uint64_t max) {
  if (!AllDigits(field) || field.size() > kMaxDigits) return std::nullopt;
  std::uint64_t value = 0;
  std::from_chars(field.data(), field.data() + field.size(), value);
  if (value > max) return std::nullopt;
  return value;
}

std::optional<LONG> Date(std::string_view field) {
  if (field.size() != 10 || field[4] != '-' || field[7] != '-') return std::nullopt;
  const auto year = Number(field.substr(0, 4), 9999);
  const auto month = Number(field.substr(5, 2), 12);
  const auto day = Number(field.substr(8, 2), 31);
  if (!year || !month || !day || *year < 1900) return std::nullopt;
  // Number lets month 00 or 30 February through; LexikonDayCount refuses them.
  return LexikonDayCount(int(*year), unsigned(*month), unsigned(*day));
}

std::optional<double> Price(std::string_view field) {
  const auto point = field.find('.');
  const auto whole = field.substr(0, point);
  // Digits are required on both sides of a point, so ".5", "12." and "1.2.3" are refused, as are
  // signs and exponents.
  if (!AllDigits(whole) || field.size() > kMaxDigits) return std::nullopt;
  if (point != std::string_view::npos && !AllDigits(field.substr(point + 1))) return std::nullopt;
  double value = 0;
  std::from_chars(field.data(), field.data() + field.size(), value, std::chars_format::fixed);
  if (!std::isfinite(value) || value > kMaxPrice) return std::nullopt;
  return value;
}

std::optional<AnsiString> Name(std::string_view utf8) {
  if (utf8.empty() || utf8.size() > kMaxNameBytes) return std::nullopt;
  AnsiString name = cp1250::FromUtf8(utf8);
  // Malformed UTF-8 and characters the code page lacks do not come back unchanged.
  if (cp1250::ToUtf8(name) != utf8) return std::nullopt;
  if (std::any_of(name.begin(), name.end(), IsControl)) return std::nullopt;
  return name;
}

}  // namespace lexikon_fields
