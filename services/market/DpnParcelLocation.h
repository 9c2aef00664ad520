#pragma once

#include "appraisal/document/comparables/ComparableServices.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <functional>
#include <optional>

// "Poloha podle parcely" of the database's card: the card's position from its cadastral area
// ("KU") and parcel number ("Parcelni cislo") through the parcel service.

// A parcel number as the cadastre numbers it: "123", "123/4", or a building parcel "st. 123/4".
struct DpnParcelNumber {
  std::uint32_t stem = 0;
  std::uint32_t division = 0;
  // 1 a land parcel, 2 a building parcel.
  std::uint8_t kind = 1;
};

// The number of the text; none when it is not a parcel number.
std::optional<DpnParcelNumber> ParseDpnParcelNumber(const AnsiString& text);

// Finds the parcel of the area and gives its WGS84 position; none with the message for the user
// when it cannot.
using TDpnParcelLocator =
    std::function<std::optional<GeoPosition>(std::uint32_t cadastralArea, const DpnParcelNumber& number, AnsiString& message)>;
// Installs the locator (the program's parcel service); an empty one leaves the command to tell
// that it is missing.
void SetDpnParcelLocator(TDpnParcelLocator locator);
const TDpnParcelLocator& DpnParcelLocator();
