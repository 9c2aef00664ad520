#pragma once

#include "core/data/KXDataClass.h"

// The user-defined methodology's title-page record: the whole page, which lists no buildings.
extern TKXDataClass DC_TITULNI_UD_V;

// Declares the page class; a further call does nothing. The common records come first.
void RegisterUdTitleClass();
