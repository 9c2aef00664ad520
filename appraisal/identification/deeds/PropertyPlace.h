#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <vector>

class TKXDataObject;

// Where the appraised property lies, as the report names it: only a place that the appraiser
// chose or that a deed brought. A new identification and a new deed start in a placeholder
// place (Praha, k.ú. Běchovice) that nobody chose; it is never the property's place.
namespace titledeed {

// The deed's place was chosen: the deed has its number (typed or imported with it), or an area
// other than the placeholder.
bool HasChosenPlace(TKXDataObject& deed);

// The municipality of the record's place (its item "Obec" or "Obec code") whose parts and
// cadastral areas the dialogs of the record's buildings, parcels and units offer; 0 while the
// place is the placeholder, which no dialog shows either.
std::uint32_t ChosenMunicipality(TKXDataObject& place, const char* item);

// The records whose place is the property's: the deeds in use whose place was chosen; without
// any, and unless the older identification has the properties in several areas (where the
// identification's own place stays hidden), the identification itself when its area was chosen.
// Empty while nothing was chosen.
std::vector<TKXDataObject*> PropertyPlaces(TKXDataObject& identification);

// The first of the property's places; null while nothing was chosen.
TKXDataObject* FirstPropertyPlace(TKXDataObject& identification);

// The record on which the appraiser typed the property's street, orientation number and
// postcode: the identification's own, which its page edits beside the place, unless the older
// identification has the properties in several areas, each deed with its place and address
// typed in its own dialog: then the first of the property's places (the identification while
// none was chosen).
TKXDataObject& PropertyAddressRecord(TKXDataObject& identification);

// The code of the first cadastral area of the property's places; 0 when none.
std::uint32_t PropertyCadastralAreaCode(TKXDataObject& identification);

// The names of the cadastral areas of the property's places, each once, joined by ", "; empty
// when none.
AnsiString PropertyCadastralAreaNames(TKXDataObject& identification);

// The population of the municipality of a property's place (FirstPropertyPlace) and the text of
// its trend ("Demograficky vyvoj txt"); the empty value and the empty text without a place (null)
// or while nobody knows its population.
std::uint32_t PlacePopulation(TKXDataObject* place);
AnsiString PlacePopulationTrend(TKXDataObject* place);

// Empties the place of a copied deed whose place nobody chose (no number, the placeholder area),
// with the placeholder's population and trend, so that a document naming each deed's place names
// it missing rather than the placeholder.
void ClearPlaceholderPlace(TKXDataObject& deed);

}  // namespace titledeed
