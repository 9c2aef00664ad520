#pragma once

#include "core/numbers/KXFraction.h"

class TKXDataObject;

// The summed share of a title deed's owners ("Podil 1"/"Podil 2" of its "Vlastnici"), from 0/1:
// every owner counts, or only those with "IsUsed" when onlyUsed is set. The shares are reduced
// as they are added when simplify is set, and always when the deed has more than one owner.
TKXFraction OwnersShareOfLv(TKXDataObject& deed, bool onlyUsed, bool simplify);
