/*
 * Supplies English captions for numeric choice codes. Five fixed tables pair codes with texts, and
 * a thin public function for each table passes it to EnglishTextOf, which returns null for a code
 * without a row. GroupedChoiceCaption works differently: it takes the caller's own choice table
 * and builds the caption from the group heading and the row text. Nothing here changes state, so
 * the functions can be called in any order.
 */
#include "report/data/EnglishReportTexts.h"

#include <span>

namespace {

// The texts are string literals, so the pointers handed out stay valid for the whole run and must
// not be freed.
struct EnglishText {
  std::uint32_t id;
  const char* text;
};

// A linear search in which the first matching row wins, so the rows need no order, but a repeated
// code would hide its later row. The span carries the array's length, and the tables therefore
// need no closing row.
const char* EnglishTextOf(std::span<const EnglishText> table, std::uint32_t id) {
  for (const EnglishText& row : table)
    if (row.id == id) return row.text;
  return nullptr;
}

// The code without its last digit gives the group: 131 to 139 share 13 and all begin with
// "Services and public amenities building". The group name is written out in each row, so renaming
// a group means changing all its rows. The rows are not in numeric order (85 stands before 84, 165
// before 162), which the search allows.
const EnglishText kEnglishPropertyTypes[] = {
    {11, "Family house - without non-residential premises"},
    {12, "Family house - with non-residential premises"},
    {21, "Residential unit - flat"},
    {22, "Residential unit - flat (co-ownership share in the building)"},
    {31, "Non-residential unit - studio (atelier)"},
    {32, "Non-residential unit - office"},
    {33, "Non-residential unit - retail"},
    {34, "Non-residential unit - storage"},
    {35, "Non-residential unit - garage"},
    {36, "Non-residential unit - other"},
    {37, "Non-residential unit - accommodation unit"},
    {41, "Individual recreation building - holiday cabin"},
    {42, "Individual recreation building - holiday cottage"},
    {43, "Individual recreation building - holiday house"},
    {51, "Simple structure - garage"},
    {52, "Simple structure - garden shed"},
    {53, "Simple structure - other"},
    {61, "Land for residential development"},
    {81, "Group - family houses"},
    {82, "Group - other buildings"},
    {83, "Group - residential and non-residential units"},
    {85, "Group - residential and non-residential units with a rent roll"},
    {84, "Group - building plots"},
    {71, "Apartment building - without non-residential premises"},
    {72, "Apartment building - with non-residential premises"},
    {73, "Apartment building - not divided into units - without non-residential premises"},
    {74, "Apartment building - not divided into units - with non-residential premises"},
    {91, "Multi-purpose building - with flats"},
    {92, "Multi-purpose building - without flats"},
    {111, "Hall - warehouse"},
    {112, "Hall - collective garages"},
    {113, "Hall - multi-purpose"},
    {114, "Hall - agricultural"},
    {115, "Hall - production (in operation)"},
    {116, "Hall - other"},
    {121, "Site - warehouse"},
    {122, "Site - multi-purpose"},
    {123, "Site - agricultural (in operation)"},
    {124, "Site - production (in operation)"},
    {125, "Site - other"},
    {131, "Services and public amenities building - restaurant"},
    {132, "Services and public amenities building - shop"},
    {133, "Services and public amenities building - supermarket"},
    {134, "Services and public amenities building - hypermarket"},
    {135, "Services and public amenities building - educational facility"},
    {136, "Services and public amenities building - healthcare facility"},
    {137, "Services and public amenities building - cultural facility"},
    {138, "Services and public amenities building - multi-purpose"},
    {139, "Services and public amenities building - other"},
    {141, "Collective accommodation and recreation building - hotel"},
    {142, "Collective accommodation and recreation building - guesthouse"},
    {143, "Collective accommodation and recreation building - mountain lodge"},
    {144, "Collective accommodation and recreation building - hostel"},
    {151, "Land for commercial development - commercial"},
    {152, "Land for commercial development - industry, production"},
    {153, "Land for commercial development - other"},
    {161, "Other land - agricultural"},
    {165, "Other land - agricultural, simplified"},
    {162, "Other land - forest"},
    {163, "Other land - water areas"},
    {164, "Other land - other"},
    {171, "Development project - family houses"},
    {172, "Development project - building plots"},
    {173, "Development project - apartment building"},
    {174, "Development project - multi-purpose building"},
    {181, "Right to build - residential property"},
    {182, "Right to build - commercial property"},
    {191, "Other"},
};

// The same heat source has different codes for local and for central or storey heating: a gas
// condensing boiler is 51 as local and 21 as central. The number alone does not show the kind,
// since local codes lie both below and above central ones, so a new row needs a code not yet used
// anywhere in the table. Code 99 is a real choice with a text, unlike an unknown code, which gives
// null.
const EnglishText kEnglishHeating[] = {
    {1, "District heating (source outside the building)"},
    {51, "Local - gas condensing boiler (newer)"},
    {52, "Local - standard gas boiler (older)"},
    {121, "Local - gas heat pump"},
    {122, "Local - electric air-to-water heat pump"},
    {123, "Local - electric ground-to-water heat pump"},
    {124, "Local - electric air-to-air heat pump, split air-conditioning unit"},
    {61, "Local - electric boiler"},
    {62, "Local - direct electric heaters, storage heaters, infrared panels, electric oil radiator"},
    {63, "Local - electric underfloor heating"},
    {151, "Local - wood pellet stove"},
    {152, "Local - wood stove (installed before 2000)"},
    {153, "Local - wood stove (installed after 2000)"},
    {71, "Local - hard coal stove (installed before 2000)"},
    {72, "Local - hard coal stove (installed after 2000)"},
    {73, "Local - brown coal stove (installed before 2000)"},
    {74, "Local - brown coal stove (installed after 2000)"},
    {21, "Central/storey - gas condensing boiler (newer)"},
    {22, "Central/storey - standard gas boiler (older), wall-mounted gas heater"},
    {81, "Central/storey - gas heat pump"},
    {82, "Central/storey - electric air-to-water heat pump"},
    {83, "Central/storey - electric ground-to-water heat pump"},
    {84, "Central/storey - electric air-to-air heat pump, split air-conditioning unit"},
    {31, "Central/storey - electric boiler"},
    {32, "Central/storey - direct electric heaters, storage heaters, infrared panels, electric oil radiator"},
    {33, "Central/storey - electric underfloor heating"},
    {111, "Central/storey - wood pellet boiler, biomass boiler"},
    {112, "Central/storey - wood boiler (installed before 2000)"},
    {113, "Central/storey - wood boiler (installed after 2000)"},
    {41, "Central/storey - hard coal boiler (installed before 2000)"},
    {42, "Central/storey - hard coal boiler (installed after 2000)"},
    {43, "Central/storey - brown coal boiler (installed before 2000)"},
    {44, "Central/storey - brown coal boiler (installed after 2000)"},
    {16, "Geothermal heating source"},
    {17, "Waste heat recovery"},
    {99, "No heating"},
};

// The tens digit gives the zone, 1 for the city centre, 2 for the wider centre and 3 for the
// outskirts, but the units digit has no common meaning: 12 is another type of development, 22 a
// housing estate and 32 also a housing estate.
const EnglishText kEnglishPositions[] = {
    {11, "City centre - historic quarter"},
    {12, "City centre - other type of development"},
    {21, "Wider centre - brick apartment buildings"},
    {22, "Wider centre - housing estate"},
    {23, "Wider centre - family houses"},
    {24, "Wider centre - mixed development"},
    {25, "Wider centre - other"},
    {31, "Outskirts - brick apartment buildings"},
    {32, "Outskirts - housing estate"},
    {33, "Outskirts - family houses"},
    {34, "Outskirts - mixed development"},
    {35, "Outskirts - other"},
    {36, "Outskirts - isolated location"},
};

// Code 0 is a real state here, so a caller cannot pass 0 to mean that nothing was chosen: it would
// print as a new building. The texts begin in lower case, unlike those of the other tables.
const EnglishText kEnglishTechnicalStates[] = {
    {0, "new building (up to 5 years old)"},
    {1, "very well maintained"},
    {2, "well maintained"},
    {3, "poorly maintained, in need of partial renovation"},
    {4, "in need of complete renovation"},
};

// Codes 1 to 7 run in step with the letters A to G, so 3 gives "Category C". Code 0 gives the text
// "None" and not null; 8 and above give null.
const EnglishText kEnglishCertificateCategories[] = {
    {0, "None"},       {1, "Category A"}, {2, "Category B"}, {3, "Category C"},
    {4, "Category D"}, {5, "Category E"}, {6, "Category F"}, {7, "Category G"},
};

}  // namespace

// Null means that the code has no English name, so the result must be tested before it is used as
// text; the same holds for the four lookups below.
const char* EnglishPropertyTypeName(std::uint32_t type) { return EnglishTextOf(kEnglishPropertyTypes, type); }
const char* EnglishHeatingCaption(std::uint32_t heating) { return EnglishTextOf(kEnglishHeating, heating); }
// Position 23 gives "Wider centre - family houses", while 13 has no row and gives null.
const char* EnglishPositionInMunicipality(std::uint32_t position) {
  return EnglishTextOf(kEnglishPositions, position);
}
const char* EnglishTechnicalState(std::uint32_t state) { return EnglishTextOf(kEnglishTechnicalStates, state); }
const char* EnglishCertificateCategory(std::uint32_t category) {
  return EnglishTextOf(kEnglishCertificateCategories, category);
}

// Returns a text of its own because the caption may be joined from two rows. A row "warehouse"
// after a group start "Hall" gives "Hall - warehouse"; the same row outside a group gives
// "warehouse".
AnsiString GroupedChoiceCaption(const SelItem* table, std::uint32_t id) {
  // Holds the heading of the group being walked. A new group start replaces it even without a
  // group end between them, so groups do not nest.
  const char* group = nullptr;
  // The table must close with a kSelItemEnd row, the only thing that stops the walk when nothing
  // matches. A null table skips the loop and gives an empty text.
  for (const SelItem* row = table; row && row->id != kSelItemEnd; ++row) {
    // Marker rows are handled before the code is compared, so a marker's text never comes back as
    // a caption. A matching row without text is passed over and the search continues, and a group
    // with a missing or empty heading leaves the row's text alone, without " - ".
    if (row->id == kSelItemGroupStart) group = row->text;
    else if (row->id == kSelItemGroupEnd) group = nullptr;
    else if (row->id == id && row->text)
      return group && *group ? AnsiString(group) + " - " + row->text : AnsiString(row->text);
  }
  // An unknown code gives an empty text here, where the table lookups above give null.
  return {};
}
