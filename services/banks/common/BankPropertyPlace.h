#pragma once

#include "core/text/KXString.h"

#include <cstdint>

class TKXDataObject;

// Where the banks' exports say the appraised property lies: the place the appraiser chose or a
// deed brought, as the report names it, never the placeholder place (Praha, k.ú. Běchovice) that
// a new identification and its first deed start in.

// The record that holds the property's place: the first deed in use whose place was chosen, else
// the identification when its own area was chosen and is shown; null while no place was chosen
// or there is no identification.
TKXDataObject* PropertyPlaceRecord(TKXDataObject* identification);

// A text item ("Kraj TXT", "KU TXT", "Okres code", ...) of the place; the empty text without one.
TKXString PlaceText(TKXDataObject* place, const char* item);

// A number item ("KU code", "Obec code") of the place; the empty value without
// one, so that the exports treat it as any value the appraisal lacks.
std::uint32_t PlaceNumber(TKXDataObject* place, const char* item);
