#pragma once

#include <cstdint>
#include <vector>

struct SelItem;
class TKXDataObject;

// The choice lists of the title page's subject of valuation ("Typ nemovitosti") and type of
// valuation ("Typ stavby"). Rows point at static texts; each list ends with the end row.

// Every property type under its group heading (group rows open and close a heading). The
// alternative text of an item is its full name.
const SelItem* AllPropertyTypeItems();

// The full name of a property type ("Rodinný dům - bez nebytových prostor"); null for an
// unknown type.
const char* PropertyTypeFullName(std::int16_t type);
// The short name the list shows under the group heading ("byt"); null for an unknown type.
const char* PropertyTypeShortName(std::int16_t type);

// The property types a methodology offers: the whole list less what its group leaves out. A
// heading whose items are all left out goes too. hsComponents is bit 0 of the bank option
// "HS.Allowed component"; methodologyDetail is "MetodikaDetail".
std::vector<SelItem> PropertyTypeSelItems(std::int16_t methodology, std::uint32_t methodologyDetail, bool hsComponents);

// The types of valuation for the title page (null: no title page yet, which offers the mortgage
// bank's list).
std::vector<SelItem> ValuationTypeSelItems(TKXDataObject* titlePage);

// The two pairs of "Typ dokumentu": 0 "Odhad NHZP" and 1 "Znalecký posudek", or 2 "Odhad
// obvyklé ceny" and 3 "Odhad tržní hodnoty".
const SelItem* DocumentTypeItems(bool firstPair);
// The stored document type once the choice offers only one pair: a value of the other pair
// becomes 0 for the first pair and 3 for the second.
std::uint8_t DocumentTypeForPair(std::uint8_t stored, bool firstPair);
