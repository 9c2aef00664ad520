#pragma once

#include "platform/rtl/system/WinTypes.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TCOMILexikonT;
class TKXDataObject;

// The statistical code of a lexicon region: "CZ0" and the region number, where the lexicon's
// 21 (Středočeský) is 20 and its 81 (Moravskoslezský) is 80.
AnsiString KrajCode(BYTE kraj);

// The statistical code of a district: its region's code and the district number as one base-36
// digit. A number beyond one digit adds nothing, since no such district code exists.
AnsiString OkresCode(BYTE kraj, BYTE okres);

// How the population developed over two years: 2 "růst" (grown by 2 % or more of today's
// population), 1 "stagnace", 0 "pokles" (fallen by 2 % or more). No population today counts as
// stagnation.
struct PopulationTrend {
  std::uint32_t code;
  const char* text;
};
PopulationTrend PopulationTrendOf(DWORD current, DWORD twoYearsBefore);

// The postcode of the lexicon's current record; empty where the lexicon has none, as it answers 0
// for a place whose lists give no postcode (the register's code lists give none).
AnsiString LexiconPostcode(TCOMILexikonT& lexikon);

// The population of the lexicon's current record two years before the lexicon's date; the
// date is put back afterwards.
DWORD PopulationTwoYearsBefore(TCOMILexikonT& lexikon);

// Fills the location of a title-deed or identification record from the lexicon's record of the
// cadastral area: region, district, municipality and area with their codes and names, the
// population and its trend. The lexicon's current date is the same afterwards. Returns the
// area's average price of agricultural land; without valid lexicon data for the area the record
// is left as it is and the result is 0. An unbound lexicon raises Exception, changing nothing.
double FillLvMunicipalityData(TCOMILexikonT& lexikon, TKXDataObject& record, DWORD kodKU);
