#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXReview;

// What emptying the title-deed lists takes out of the appraisal, so that a change of
// methodology that empties them first names it all to the appraiser: each deed that holds
// something (its number and place, parcels, buildings, units, building rights and owners), the
// properties not on the register listed beside the deeds, and what the valued
// objects hold only because of those deeds, which goes with them when the objects are next
// brought in step with the deeds: the land records of the land page with the land's value, the
// other structures taken over from the deeds, and the units of an apartment building's unit
// overviews.

// The question asked before the lists are emptied. An identification that holds nothing (a
// new appraisal's one deed without number) is asked about in the short form alone.
AnsiString EmptyDeedListsQuestionFor(TKXReview& review);
