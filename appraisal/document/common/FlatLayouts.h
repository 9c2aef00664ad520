#pragma once

#include "core/text/KXString.h"

#include <cstdint>

class TKXDataObject;
struct SelItem;

// The layout of a flat ("Typ bytu", "Typ bytu1 kod" .. "Typ bytu3 kod"): rooms, kitchens and
// whether there is a kitchenette, as the codes 0 to 14 of the choice table name them; 99 is a
// layout given by its counts.
inline constexpr std::uint32_t kFlatLayoutByCounts = 99;

const SelItem* FlatLayoutItems();

struct FlatLayout {
  std::uint16_t rooms;
  std::uint16_t kitchens;
  bool kitchenette;
};

// Any code outside 0 to 14 gives one room, no kitchen and no kitchenette.
FlatLayout DecodeFlatLayoutType(std::uint32_t code);

// "2+1", "3+kk" or "2+1+kk"; counts without value count as 0.
TKXString FormatLayout(std::uint16_t rooms, std::uint16_t kitchens, bool kitchenette);

// The layouts of the first (at most three) flats of a family house ("DC VECNA THU"), joined
// by ", "; the empty text for a null record.
TKXString FormatFlatLayouts(TKXDataObject* record);
