#pragma once

class TKXDataObject;
class TKXString;

// Fills a parcel-number record (DC_PC) from a parcel number written as text: the trunk before
// the first "/" into "Kmen", what follows it into both "Poz" and "PozDíl" (both empty without a
// "/"), then composes "PC" without splitting "PozDíl". "Díl" is left as it is. A null record is
// left alone.
void ParcelNumberFromText(TKXDataObject* record, const TKXString& text);
