/*
 * Picks the file name of the spreadsheet template that belongs to an import, for rooms and floors
 * by property type.
 */
#include "appraisal/methods/cost/import/CsvTemplateWorkbooks.h"

#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// Halls, complexes and development projects.
bool IsDevelopmentPropertyGroup(std::int16_t propertyType) {
  const std::uint32_t group = PropertyTypeGroup(propertyType);
  return group == 11 || group == 12 || group == 17;
}

}  // namespace

// The unit test comes first, so types 83 and 85 get the unit workbook whatever their group; groups
// 11, 12 and 17 follow, and every other type falls through to the general workbook.
const char* RoomsTemplateWorkbook(std::int16_t propertyType) {
  // A unit, or a set of units (83, 85).
  if (PropertySubjectCode(propertyType) == psUnit || propertyType == 83 || propertyType == 85)
    return "PrehledMistnostiBJ.xls";
  if (IsDevelopmentPropertyGroup(propertyType)) return "PrehledMistnostiDev.xls";
  return "PrehledMistnosti.xls";
}

const char* FloorsTemplateWorkbook(std::int16_t propertyType) {
  return IsDevelopmentPropertyGroup(propertyType) ? "PrehledPodlaziDev.xls" : "PrehledPodlazi.xls";
}

const char* RoomsLegendWorkbook() { return "LegendaPodlazi.xls"; }
// The accented name goes through _cp, unlike the plain ASCII names above.
const char* UnitListTemplateWorkbook() { return "Přehled jednotek.xls"_cp; }
const char* ApartmentUnitsTemplateWorkbook() { return "Přehled jednotek BD.xls"_cp; }
