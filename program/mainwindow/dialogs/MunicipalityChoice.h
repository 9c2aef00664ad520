#pragma once

#include "platform/lexicon/Lexikon.h"

#include <vector>

// The municipalities of one name that the lexicon found, offered in "Seznam nalezených obcí":
// the modal result of the list, 10000 plus the chosen municipality's code, or less than 10000
// when the user chose none.
int ChooseMunicipalityFromList(const std::vector<LexikonObecRecord>& municipalities);
