#pragma once

#include "core/classes/KXBasic.h"

#include <cstdint>

class TKXDataObject;

// The rooms of one unit valued by the cost method ("Jednotky" of its "DC VECNA THU" record), as
// the units frame edits them. Modes: 0 space groups; 1 and 2 the legal unit area types; 3 and 4
// all unit area types with the heated area shown; 5 the appraisal's own space types.
const SelItem* UnitTypeChoices(std::uint8_t mode, const SelItem* spaceTypes);
bool UnitModeShowsHeatedArea(std::uint8_t mode);
// Whether the coefficient cell is typed by the user (modes 0 and 5) rather than set by the type.
bool UnitModeEditsCoefficient(std::uint8_t mode);

// After a type was chosen ("Typ_vymery_ex"): the kind ("Typ_vymery", a terrace counting as a
// balcony, a space id as its space code), the text and, outside mode 0, the coefficient. The
// caller then recomputes the totals and, outside mode 0, the row (RecountUnitRoom).
void ChooseUnitAreaType(TKXDataObject& room, std::uint8_t mode, const SelItem* spaceTypes);

// The counted area of a unit's room: in the modes 1 to 4 the coefficient is first taken again
// from its kind; a room with a sloped ceiling (kind 2) counts P - L, any other coefficient x P.
void RecountUnitRoom(TKXDataObject& room, std::uint8_t mode);

// The balcony limit within the unit, then "Podlahova plocha", "Zapocitatelna plocha" and
// "Vytapena plocha" (rounded to two decimals) and "Cena plochy jednotky" ("JC jednotka" times
// the unrounded counted area, rounded to a whole number).
void RecalcUnitTotals(TKXDataObject& unit);

// The front garden: its price from area and unit price (0 when either is empty), or its unit
// price from the price (0 unless both are given and the area exceeds 0.001).
void PriceFrontGarden(TKXDataObject& unit);
void UnitPriceOfFrontGarden(TKXDataObject& unit);

// Whether any of the four garage choices is set. With none set and a change by the user, the
// number of places becomes empty and their price 0.
bool ApplyGarageChoice(TKXDataObject& unit, bool fromLoaded);
