#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/system/WinTypes.h"
#include "platform/rtl/text/AnsiString.h"

// The fields of a lexicon data file line, each read strictly: a field that is not exactly
// what its kind allows gives nothing.
namespace lexikon_fields {

// Codes stay clear of the values that choice tables reserve for themselves (-1 and above).
constexpr std::uint64_t kMaxCode = 999999999;
constexpr std::uint64_t kMaxPocet = 0xFFFFFFFF;

// A UTF-8 field as a message shows it: in quotes, in code page 1250, its first bytes only.
AnsiString Echo(std::string_view utf8);

std::vector<std::string_view> SplitTabs(std::string_view line);

// The fields of a line of a CSV file whose fields are separated by the separator, each field
// either bare or in double quotes (a quote inside doubled). Nothing when a quote is left open,
// stands inside a bare field or is followed by anything but the separator, or when the line has
// more than maxFields fields.
std::optional<std::vector<std::string>> SplitCsv(std::string_view line, char separator, std::size_t maxFields);

// Decimal digits only (no sign, no blanks), at most max.
std::optional<std::uint64_t> Number(std::string_view field, std::uint64_t max);

// A date written YYYY-MM-DD, as a day count since 30 December 1899.
std::optional<LONG> Date(std::string_view field);

// A non-negative decimal number with "." before the decimals: "12", "12.5".
std::optional<double> Price(std::string_view field);

// A name in UTF-8: not empty, not too long, no control characters, and every character
// one that code page 1250 has. Given in code page 1250.
std::optional<AnsiString> Name(std::string_view utf8);

}  // namespace lexikon_fields
