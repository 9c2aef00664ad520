#pragma once

#include "services/banks/legacy/LegacyMethodologyTable.h"

// The class maps of the eight sets of older methodologies, each ended by its end row: SP
// (Horácká spořitelna), HB (the mortgage bank's group), MB (zEvid), BH, CK (ČKOM), RF
// (Raiffeisen), BW (Max banka) and GV (the general and decree methodologies).
extern const LegacyClassMapRow kSpClassMap[];
extern const LegacyClassMapRow kHbClassMap[];
extern const LegacyClassMapRow kMbClassMap[];
extern const LegacyClassMapRow kBhClassMap[];
extern const LegacyClassMapRow kCkClassMap[];
extern const LegacyClassMapRow kRfClassMap[];
extern const LegacyClassMapRow kBwClassMap[];
extern const LegacyClassMapRow kGvClassMap[];
