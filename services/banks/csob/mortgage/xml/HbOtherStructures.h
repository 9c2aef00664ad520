#pragma once

class TKXDataObject;
class TKXList;
class TKXReview;

// The other structures (od:OstatniStavby) of the mortgage bank's filing XML.

// Appends to the list (records of DC_XHBOstatniStavba) the entry of a row of the land
// valuation's "Ostatni stavby": its kind, type, description and "Ocenovano" "A"; a building of
// the title deeds (kind 1) adds its identification and parcels, a unit (kind 3) its own
// identification and that of its building with the building's parcels.
void AddHbOtherStructure(TKXReview& appraisal, TKXDataObject& titleDeeds, TKXList& structures, TKXDataObject& row);
