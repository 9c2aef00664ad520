#pragma once

#include <cstdint>

struct SelItem;

// The choice tables of the Valuo search window, each ended by kSelItemEnd: the property types
// (0 "byt", 1 "dům", 2 "pozemek"), the kinds of objects of a type, the technical states and the
// constructions, with the texts the comparison gives the offers' codes.
const SelItem* ValuoTypeChoices();
const SelItem* ValuoKindChoices(std::uint32_t propertyType);
const SelItem* ValuoStateChoices();
const SelItem* ValuoConstructionChoices();
