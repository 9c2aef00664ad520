#pragma once

#include <vector>

#include "platform/rtl/text/AnsiString.h"

class TKXDataObject;
struct AgriculturalLandContext;

// Which shipped tables a land method prices its parcels from.
enum class LandTableUse {
  None,       // the user's own prices
  SoilPrice,  // the official soil-quality price list (the comparisons by BPEJ and JTC)
  SoilHrre,   // that list and the HRRE table (arable land and grassland by yield)
  Forest,     // the forest price table
};

// What a lookup that found no row says: the soil code missing from the official list, from the
// HRRE table, and the forest row missing for the parcel's species, age and site class.
inline constexpr const char* kSoilCodeNotFound = "BPEJ nenalezena.";
extern const char* const kHrreNotFound;
extern const char* const kForestRowNotFound;

// The parcels of the method's "Pozemky" that the tables price at 0 only because a table lacks
// their row, one text each in the parcels' order: "Pozemek " and the parcel number (or its
// position in the list when it has none), the code or the forest row looked for, ": " and what
// was not found. A parcel whose code, species, age or site class is not filled in yet is left
// out: its price is missing for another reason, which the frame shows. When the soil price list
// lacked a code, its note (SoilPriceListGapNote) follows as the last text.
std::vector<AnsiString> MissingLandTableRows(const AgriculturalLandContext& context, TKXDataObject& data,
                                             LandTableUse use);
