#pragma once

#include <cstdint>

#include "core/text/KXString.h"

// The official soil-quality price list belongs to a library above this one, which installs
// its lookup at start-up: (methodology selector, BPEJ code, price out) → the empty text when
// the price was found, else the text why not.
using SoilPriceLookup = TKXString (*)(std::uint8_t methodology, std::int32_t bpej, double& price);

// What the user is told once a code is missing from the list: how much of the decree's tables
// the list holds and how the full tables are supplied.
using SoilPriceListNote = AnsiString (*)();

// Null withdraws the installed lookup (and its note).
void InstallSoilPriceLookup(SoilPriceLookup lookup, SoilPriceListNote note = nullptr);

// The installed note; empty without one.
AnsiString SoilPriceListGapNote();

// The price of the code under selector 19; false, with 0, without a lookup or when the list
// lacks the code.
bool OfficialBpejPrice(std::int32_t bpej, double& price);
