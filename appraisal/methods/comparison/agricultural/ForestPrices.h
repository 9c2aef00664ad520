#pragma once

#include <cstdint>

#include "platform/rtl/text/AnsiString.h"

// The unit prices of forest land by tree species, age (in steps of ten years up to the
// species' maximum) and site class, in ten-thousandths of a crown per square metre. The
// program ships only the rows it knows ("pozemky/les.tsv", see docs/land-tables.md); a user
// holding the full tables replaces the file.

struct ForestSpecies {
  const char* name;
  std::uint16_t maxAge;
  std::uint8_t siteClasses;
};

inline constexpr std::uint8_t kForestSpeciesCount = 12;
// Species 1 to 12 at positions 0 to 11.
extern const ForestSpecies ForestSpeciesTable[kForestSpeciesCount];

// The species' name; empty for a number outside 1 to 12.
const char* ForestSpeciesName(std::uint8_t species);

AnsiString ForestPriceFile();

// Reads the tables from the file, replacing those in use. Raises EKXException, naming the
// line, for a file that cannot be read or a row that breaks the format; the tables in use
// then stay.
void LoadForestPrices(const AnsiString& path);

// The stored value of the row of min(age, maximum age) div 10 in the site class × 0.0001. An
// unknown species, a site class outside the species' classes, an empty age (the Word's empty
// value) or a row the file lacks gives 0. The shipped file is read at the first call.
double ForestUnitPrice(std::uint8_t species, std::uint16_t age, std::uint8_t siteClass);

// Whether the species, the age and the site class are given and valid, so that the tables
// ought to have a row for them.
bool ForestRowExpected(std::uint8_t species, std::uint16_t age, std::uint8_t siteClass);

// Whether the tables in use have the row of such a parcel. The shipped file is read at the
// first call.
bool ForestPriceRowFound(std::uint8_t species, std::uint16_t age, std::uint8_t siteClass);
