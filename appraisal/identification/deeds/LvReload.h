#pragma once

class TKXDataObject;
class TKXList;

// A title deed read again from the cadastre's extract replaces the one already in the list.

// The first deed of the list with the same cadastral area ("KU code") and number ("Nazev") as
// the fresh one, or null.
TKXDataObject* FindSameLv(TKXList* lvs, TKXDataObject& fresh);

// Overwrites the existing deed in place with the fresh one, so the list and everything that
// points at the deed keep it; the deed keeps its "Id", and each owner, building, parcel, unit
// and building right that matches one of the old deed keeps that one's "Index" and "IsUsed".
// The fresh deed stays the caller's.
void ReloadLv(TKXDataObject& existing, TKXDataObject& fresh);
