#pragma once

#include <cstdint>

#include "core/text/KXString.h"

// The official soil-quality price list belongs to a library above this one, which installs
// its lookup at start-up: (methodology selector, BPEJ code, price out) → the empty text when
// the price was found, else the text why not.
using SoilPriceLookup = TKXString (*)(std::uint8_t methodology, std::int32_t bpej, double& price);

// Null withdraws the installed lookup.
void InstallSoilPriceLookup(SoilPriceLookup lookup);

// The price of the code under selector 19; false, with 0, without a lookup or when the list
// lacks the code.
bool OfficialBpejPrice(std::int32_t bpej, double& price);
