#pragma once

#include "platform/rtl/system/WinTypes.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TCOMILexikonT;
class TKXDataObject;

// The region's NUTS 3 code, the one code of a region wherever it is stored or sent: "CZ0" and the
// region number, where the lexicon's numbers of the three regions that are a NUTS 2 region of
// their own are written with 0 as their code lists give them: 11 (Praha) CZ010, 21 (Středočeský)
// CZ020, 81 (Moravskoslezský) CZ080. Every other number is its code's digits (63 Vysočina CZ063,
// 64 Jihomoravský CZ064). No region (0, or the empty value a cleared choice leaves) has no code:
// the empty text.
AnsiString KrajCode(BYTE kraj);

// The statistical code of a district: its region's code and the district number as one base-36
// digit. A number beyond one digit adds nothing, since no such district code exists; without a
// region there is no code.
AnsiString OkresCode(BYTE kraj, BYTE okres);

// A population somebody counted: neither the empty value nor 0, which the lexicon answers for a
// place it knows no population of (the register's code lists give none) and which older versions
// stored for it.
bool IsKnownPopulation(DWORD population);

// Leaves the place record ("Pocet obyvatel", "Demograficky vyvoj", "Demograficky vyvoj txt")
// without population and without trend.
void ClearPopulation(TKXDataObject& place);

// How the population developed over two years: 2 "růst" (grown by 2 % or more of the latest
// population), 1 "stagnace", 0 "pokles" (fallen by 2 % or more). Without a known latest population
// or one two years before it nobody measured a trend: the empty code and text.
struct PopulationTrend {
  std::uint32_t code;
  const char* text;
};
PopulationTrend PopulationTrendOf(DWORD current, DWORD twoYearsBefore);

// The population of the lexicon's current record; the empty value where the lexicon knows none.
DWORD LexiconPopulation(TCOMILexikonT& lexikon);

// The postcode of the lexicon's current record; empty where the lexicon has none, as it answers 0
// for a place whose lists give no postcode (the register's code lists give none).
AnsiString LexiconPostcode(TCOMILexikonT& lexikon);

// The population of the lexicon's current record counted for the day two years before the day
// its figure at the lexicon's date was counted for, so that a trend compares figures two years
// apart however long ago the latest was published; the empty value where the lexicon knows no
// figure at the lexicon's date or none counted two years before it (an older figure does not
// stand in for one withheld). The date is put back afterwards.
DWORD PopulationTwoYearsBefore(TCOMILexikonT& lexikon);

// Fills the location of a title-deed or identification record from the lexicon's record of the
// cadastral area: region, district, municipality and area with their codes and names, the
// population and its trend (both empty where the lexicon knows no population). The lexicon's
// current date is the same afterwards. Returns the area's average price of agricultural land;
// without valid lexicon data for the area the record is left as it is and the result is 0. An
// unbound lexicon raises Exception, changing nothing.
double FillLvMunicipalityData(TCOMILexikonT& lexikon, TKXDataObject& record, DWORD kodKU);
