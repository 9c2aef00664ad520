#pragma once

#include <cstdint>

class TKXDataObject;

// Composes "PC" of a parcel-number record (DC_PC): "Kmen" + "/" + "Poz" when both are given,
// otherwise the one that is (or nothing). With split = 1 "PozDíl" is first split at its first
// point into "Poz" and "Díl" (later points are dropped: 5.2.1 gives 5 and 21). "Díl" never
// enters "PC". A null record is left alone.
void ComposeParcelNumber(TKXDataObject* record, std::uint8_t split);
