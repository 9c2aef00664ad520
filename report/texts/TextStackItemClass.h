#pragma once

#include "core/data/KXDataClass.h"

// One text-stack item as the item dialog edits it: "Nazev" and "Shortcut" (strings), "Typ"
// (dword, the context key, 0 at first) and "Default" (bool, false at first).
extern TKXDataClass DC_ZT_ITEM;

// Declares DC_ZT_ITEM; a further call does nothing.
void RegisterTextStackItemClass();
