#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXDataObject;

// What the functional unit's item dialogs ask of an item before they close on OK. Each check
// answers the message of the first shortfall, empty when the item passes.

// "Podil 1"/"Podil 2": both given, and the numerator not above the denominator (1/1 passes).
AnsiString FcShareCheck(TKXDataObject& item);
