#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXReview;

// Empties the Valuo details of the comparables: in the current and then the future state, the
// first market-comparison object's first method gets a new empty "DataValuo" record in every
// comparable of its list "Seznam". Nothing else of the comparables changes. A state without
// such an object is skipped; an object without a first method ends the clean-up. Answers the
// number of comparables whose details were emptied.
int RemoveValuoDetails(TKXReview& review);
// What the user is told after the clean-up of that many comparables.
AnsiString ValuoDetailsRemovedText(int comparables);
