#pragma once

#include "platform/lexicon/Lexikon.h"
#include "platform/rtl/text/AnsiString.h"

#include <functional>
#include <optional>
#include <vector>

class TCOMILexikonT;

// The postal code of an address looked up from its town name in the municipality lexicon.

// Shows the municipalities of one name for the user to pick one and gives the choice window's
// modal result: 10000 plus the chosen municipality's code, or less than 10000 when cancelled.
using TMunicipalityChooser = std::function<int(const std::vector<LexikonObecRecord>& municipalities)>;

// The modal result that stands for the chosen municipality.
inline constexpr int kMunicipalityChosenBase = 10000;

// Finds the municipalities of the name: one is taken, several are offered to choose. Selects
// the municipality's cadastral area in the lexicon and gives its postal code formatted ("140 78");
// nothing for an unbound lexicon, a name the lexicon does not know or a cancelled choice.
std::optional<AnsiString> TownPostalCode(TCOMILexikonT& lexikon, const char* town, const TMunicipalityChooser& choose);

// The same, leaving the lexicon on the cadastral area it had selected before.
std::optional<AnsiString> TownPostalCodeKeepingSelection(TCOMILexikonT& lexikon, const char* town,
                                                          const TMunicipalityChooser& choose);

// The postal code of the lexicon's selected record, formatted; nothing without a valid record or
// where the lexicon has no postcode for it.
std::optional<AnsiString> SelectedPostalCode(TCOMILexikonT& lexikon);
