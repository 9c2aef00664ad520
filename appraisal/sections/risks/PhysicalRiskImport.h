#pragma once

#include "core/text/KXString.h"

class TKXDataObject;
class TStream;

// Reads the climate-risk provider's JSON document (at the stream's position) into the physical
// hazards of the risk record (DC_RIZIKA) and derives the flood-zone mark ("Rizika misto.#0")
// from the river flood. A valid document replaces the assessment of every hazard, so nothing
// of an earlier import survives. False with a Czech error text when the document is not
// valid; the record is then unchanged.
bool ImportPhysicalRisks(TStream& stream, TKXDataObject& risks, TKXString& error);
