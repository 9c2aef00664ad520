#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXReview;

// The sentence that names the appraised property on the Air Bank and Equa bank title pages: the
// property type's long text, the buildings on their parcels or the unit with its building,
// parcels and shares (of the future state in the state class 3), the land valuations' parcels,
// their other structures and the cadastral area. Only the title deeds' report texts are
// refreshed.
AnsiString PropertyDescriptionText(TKXReview& review);
