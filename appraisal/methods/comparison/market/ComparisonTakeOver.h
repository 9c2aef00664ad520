#pragma once

class TKXDataObject;

// Takes the market comparison of the other state into this one ("DC_POROVNAVACI_TRH"): every
// item whose name and type match, except what ties the data to their own state, the state flag
// "IsFuture" and the link to the state's unit overview, so that the method goes on valuing its
// own state.
void TakeOverComparison(TKXDataObject& target, TKXDataObject& source);
