#pragma once

#include "platform/rtl/text/AnsiString.h"

class TCOMILexikonT;
class TKXDataObject;

// The place of a title deed read from the registry's extract whose cadastral area the
// municipality lexicon does not know: the extract's header names the area, the municipality and
// the district with its statistical code ("CZ0325"), of which the region's code is the first five
// characters. The deed takes them in place of the placeholder place a new deed starts with, so
// that no region of another part of the country stays on it; the region's name comes from the
// lexicon's list of regions when the lexicon is at hand. The population, which the extract does
// not give, is left unfilled. False when the extract names no district: the region and the
// district are then left unfilled too, for the user to choose.
bool TakePlaceFromExtract(TKXDataObject& lv, TCOMILexikonT* lexikon);

// The place of a deed the extract reader filled: the lexicon's record of its cadastral area where
// the lexicon knows it, otherwise the extract's own (TakePlaceFromExtract), of which the user is
// told with UnknownAreaMessage.
enum class ImportedPlace { lexicon, extract, unplaced };
ImportedPlace PlaceImportedLv(TKXDataObject& lv, TCOMILexikonT* lexikon);

// What the user is told of a deed whose cadastral area the lexicon does not know; placed says
// whether the extract named the district.
AnsiString UnknownAreaMessage(TKXDataObject& lv, bool placed);
