#pragma once

#include <cstdint>

// The energy-performance certificate's codes as the XML outputs write them.

// The class letter of the certificate's code: 0 "Není", 1 to 7 "A" to "G", any other
// "Neuvedeno". Code page 1250.
const char* EnergyClassText(std::uint8_t code);

// The decree code for "Vyhlaska PENB": unchanged for the methodologies whose bank knows the
// decree of 2024; for the others "č. 222/2024 Sb." (4) is written as "č. 264/2020 Sb." (3).
std::uint8_t EnergyDecreeForMetodika(std::uint8_t decree, std::uint16_t methodologyCode);
