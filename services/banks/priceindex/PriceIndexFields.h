#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <array>
#include <cstdint>
#include <optional>

class TKXDataObject;
class TKXList;

// The fields of the BH bank's price-index line: their titles and the rules that turn the
// appraisal's values into field texts (code page 1250). Every field is followed by "|"; the
// last one, the file name, by CR LF instead.

inline constexpr std::size_t kPriceIndexFieldCount = 89;
extern const std::array<const char*, kPriceIndexFieldCount> kPriceIndexTitles;
// The titles joined by "|", ended by CR LF.
AnsiString PriceIndexHeaderLine();

// The line type ("1" to "5") of a property-type group, or nothing for a group that is not
// exported.
std::optional<char> PriceIndexLineType(std::uint32_t group);

// A text field: "|" in it becomes "/" and line breaks become blanks, so that the field stays
// one field of one line.
AnsiString PriceIndexText(const AnsiString& text);
// A number in digits; empty for the empty value of its type.
AnsiString PriceIndexInteger(std::uint64_t value, std::uint64_t empty);
// A signed number in digits.
AnsiString PriceIndexSigned(std::int64_t value);
// A real rounded to the whole unit, halves away from zero, without separators; empty for NaN.
AnsiString PriceIndexWhole(double value);
// A sum with two decimals and the decimal separator of the regional settings.
AnsiString PriceIndexDecimal(long double value);
// "A" when the condition holds, else "N".
inline const char* PriceIndexFlag(bool condition) { return condition ? "A" : "N"; }

// The heating, a value of the heating list of the appraisal's methodology group, and the
// technical state as the bank codes them; empty for the empty value or a value beyond the
// tables.
AnsiString PriceIndexHeatingCode(std::uint32_t heating, std::uint32_t methodologyGroup);
AnsiString PriceIndexStateCode(std::uint8_t state);
// A flat's floor as the bank counts it: 100 and above are the floors below ground (101 is -1).
std::int64_t PriceIndexFloor(std::uint32_t floor);

// The layout field: rooms, "+", then "1" with a kitchen, "kk" with a kitchenette, else "0";
// empty without rooms.
AnsiString PriceIndexLayout(std::uint32_t rooms, std::uint32_t kitchens, std::uint32_t kitchenettes);

// The floor areas of a unit's rows ("Plocha" by "Typ_vymery"): the flat itself (any kind but
// 7 and 8), balconies and terraces (8) and rooms outside the flat (7).
struct PriceIndexUnitAreas {
  long double flat = 0;
  long double balconies = 0;
  long double outside = 0;
};
PriceIndexUnitAreas SumPriceIndexUnitAreas(TKXList* rows);

// The file-name field: the part after the last folder separator ("\\", "/" or a drive's ":").
AnsiString PriceIndexFileName(const AnsiString& path);
