#pragma once

#include "core/data/KXDataClass.h"

// A price correction: a user-defined chain of named steps, each applying an amount or a
// coefficient to the running result. The registered names contain blanks.
extern TKXDataClass DC_KOREKCE_CENY_ITEM;
extern TKXDataClass DC_KOREKCE_CENY;

// Declares and registers "DC KOREKCE CENY ITEM", then "DC KOREKCE CENY"; a further call does
// nothing.
void RegisterPriceCorrectionClasses();
