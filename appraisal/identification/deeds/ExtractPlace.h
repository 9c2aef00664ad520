#pragma once

#include "platform/rtl/text/AnsiString.h"

class TCOMILexikonT;
class TKXDataObject;

// Where an imported deed's place comes from: the lexicon's record of its cadastral area, the
// extract's district with its region, the extract's district alone, or nothing of the district.
enum class ImportedPlace { lexicon, extract, district, unplaced };

// The place of a title deed read from the registry's extract whose cadastral area the
// municipality lexicon does not know: the extract's header names the area, the municipality and
// the district, in the layout 1.0 with its statistical code ("CZ0325"), of which the region's
// code is the first five characters, in the layout 3.0 by its name and the registry's own number
// (the statistical code only where the extract adds it). The deed takes them in place of the
// placeholder place a new deed starts with, so that no region of another part of the country
// stays on it. A district named without its code is found by its name among the lexicon's
// districts; the region's name comes from the lexicon's list of regions when the lexicon is at
// hand. The population, which the extract does not give, is left unfilled. A district whose
// region is not known keeps its name, the region is left unfilled for the user to choose; an
// extract that names no district leaves both unfilled.
ImportedPlace TakePlaceFromExtract(TKXDataObject& lv, TCOMILexikonT* lexikon);

// The place of a deed the extract reader filled: the lexicon's record of its cadastral area, with
// the area's postcode, where the lexicon knows it, otherwise the extract's own
// (TakePlaceFromExtract), of which the user is told with UnknownAreaMessage.
ImportedPlace PlaceImportedLv(TKXDataObject& lv, TCOMILexikonT* lexikon);

// What the user is told of a deed whose cadastral area the lexicon does not know, by what of its
// place the extract gave.
AnsiString UnknownAreaMessage(TKXDataObject& lv, ImportedPlace place);
