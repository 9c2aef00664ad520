#pragma once

#include "core/text/KXString.h"
#include "review/recapitulation/Recapitulation.h"

#include <vector>

class TKXReview;

// Rebuilds the document's recapitulation from its valued objects as its property type asks
// (a development of family houses through its overview). Returns the names of the objects left
// out because more than one of their methods counts; nothing happens without "Rekapitulace".
std::vector<TKXString> RecapitulateReview(TKXReview& review);

// The document's root record and its valued objects of both states as the recapitulation reads
// them.
TRecapAppraisal RecapAppraisalOf(TKXReview& review);
