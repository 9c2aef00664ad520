#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

// The parcel service's answer about one parcel: its identity, the address of the address point
// that stands on it, and its definition point in S-JTSK.
struct TParcelaInfo {
  // The cadastre's parcel identifier; 0 when unknown.
  std::int64_t id = 0;
  // The cadastral area's code.
  std::uint32_t KU = 0;
  // The parcel number: the stem, the subdivision (0 when none) and the kind of numbering
  // (1 land parcel, 2 building parcel).
  std::uint32_t kmen = 0;
  std::uint32_t poddeleni = 0;
  std::uint8_t druhCislovani = 0;
  // The address point's street, house number within the street and postcode (code page 1250);
  // empty when the parcel has no address.
  AnsiString Ulice;
  AnsiString CO;
  AnsiString PSC;
  // The address point's code, -1 when none.
  std::int64_t KodAdresnihoMista = -1;
  // The definition point in whole centimetres of S-JTSK (X southing, Y westing, positive);
  // 0 when the parcel has none.
  std::int32_t JTSKX = 0;
  std::int32_t JTSKY = 0;
};
