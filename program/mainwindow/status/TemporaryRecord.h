#pragma once

#include "core/data/KXDataClass.h"

// The main window's scratch record of report switches ("idx", "index1", "FIRST_NUM",
// "TISK_POPIS", "IS_VYPOCET_K4", "IS_NOT_VYNOS338").
extern TKXDataClass DC_TEMPORARY;

// Declares DC_TEMPORARY; a further call does nothing. Called by the program's start-up after
// the classes of the lower layers.
void RegisterMainWindowClasses();
