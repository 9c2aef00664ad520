#pragma once

#include "appraisal/identification/texts/ChoiceTable.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <vector>

class TCOMILexikonT;
class TKXDataObject;

// The lists that the building and parcel dialogs offer. They read and change nothing.

// The parts of the municipality as the lexicon names them, value = the lexicon's code. An
// unbound lexicon (a dialog outside an appraisal) offers none.
ChoiceTable TownPartChoices(TCOMILexikonT& lexikon, std::uint32_t municipality);
// "Nezařazeno" (0xFFFFFFFF), then the municipality's cadastral areas; an unbound lexicon
// offers "Nezařazeno" alone.
ChoiceTable FormerCadastralAreaChoices(TCOMILexikonT& lexikon, std::uint32_t municipality);

// "není" (0xFFFFFFFF), then every building of the deeds in use: its "Index" and its label
// with the part of town and the deed number. A null identification offers "není" alone.
ChoiceTable BuildingOnParcelChoices(TKXDataObject* identification);

// A line of the parcel overview: the parcel's "Index", its deed's number and its label.
struct ParcelOverviewRow {
  std::uint32_t parcel;
  AnsiString lv;
  AnsiString label;
};

// The parcels of the deeds in use, in deed and list order, that the links do not already
// tie to the building; parcels under another building are listed too.
std::vector<ParcelOverviewRow> ParcelOverviewRows(TKXDataObject& identification, std::uint32_t building);

// The functional unit's parcel overview: with future, first the parcels of the future state
// ("Listy vlastnictvi BS") except those removed and those a building is part of; then the
// parcels of the current state ("Listy vlastnictvi") except those listed already and those a
// building is part of. Without future only every current parcel, in order.
std::vector<ParcelOverviewRow> FcParcelOverviewRows(TKXDataObject& identification, bool future);
