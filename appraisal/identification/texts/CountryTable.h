#pragma once

#include <cstddef>

class TKXString;

// The countries an owner's address may name: codes of ISO 3166-1 and Kosovo, with the full and
// the short Czech name, in the order of the short names.
struct CountryRow {
  const char* alpha2;
  const char* alpha3;
  const char* fullName;
  const char* shortName;
};

inline constexpr std::size_t kCountryCount = 250;
extern const CountryRow CountryTable[kCountryCount];

// A state as the owner dialog accepts it: "ČR", which the program's records hold by default, a
// two-letter text that is an alpha-2 code, a three-letter text that is an alpha-3 code, any
// other text that is a short or full name; compared byte for byte. Otherwise "Zadaný údaj není
// platný název státu.".
bool ValidateState(const char* text, TKXString& message);

// The short name for an alpha-2 or alpha-3 code of the right length, else null.
const char* CountryNameOfCode(const char* text);
