#pragma once

#include <cstdint>

class TKXDataObject;
class TKXItemKey;
class TKXList;

// Shares of a whole: rescaling a list of shares to 100 % and applying a co-ownership share
// ("DC_VLASTNICKY_PODIL") to a price.

// Rescales the Double item of every record in the list so that the items add up to 100,
// rounded to the decimals; the rounding remainder is evened out one smallest unit at a time,
// from the first record on, over the records that rounding moved the wrong way. A list whose
// items add up to nearly nothing, or to no value, is left as it is.
void NormalizeToPercent(TKXList* list, const char* itemName, std::uint8_t decimals);
// The same through the key of the item's name, which a computation keeps for many lists.
void NormalizeToPercent(TKXList* list, TKXItemKey& share, std::uint8_t decimals);

// Keeps the price in "Vychozi cena" and answers the part of it that the share "Podil 1" /
// "Podil 2" holds, to hundredths, or the whole price when "Is vpodil" is not set. A share
// without a denominator (no value or 0) has no price: NaN.
double ShareOfPrice(TKXDataObject* record, double price);
