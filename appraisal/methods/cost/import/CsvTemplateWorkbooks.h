#pragma once

#include <cstdint>

// The spreadsheet templates of the CSV imports, delivered in the program's folder. The rooms
// and floors templates differ by the property type of the appraisal ("Titulni strana.Typ
// nemovitosti"), the others not.
const char* RoomsTemplateWorkbook(std::int16_t propertyType);
const char* FloorsTemplateWorkbook(std::int16_t propertyType);
const char* RoomsLegendWorkbook();
const char* UnitListTemplateWorkbook();
const char* ApartmentUnitsTemplateWorkbook();
