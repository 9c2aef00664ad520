#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXDataObject;
class TKXReview;

// The RB title page's description of the appraised property: its type, the buildings or units
// with their parcels and shares, the land's parcels and accessories, and the cadastral area.
AnsiString RbPropertyDescriptionText(TKXReview& review);

// The labels of the parcels of every land object of the current state, joined by ", ".
// The Air Bank and Equa title pages print the same list.
AnsiString LandParcelsText(TKXReview& review);

// The label of the building (of the unit, for a unit valuation) that the last protocol
// identifies the property by, as the protocols name their main building and its address;
// empty when no protocol identifies one. Making a report must not change the appraisal, so
// the protocols keep what they hold.
AnsiString RbProtocolBuildingText(TKXDataObject& root);
