#pragma once

#include "appraisal/methods/comparison/sources/ComparableAppraisal.h"

class TKXReview;

// What the sources of comparables read of the appraisal, in its current or future state.
ComparableAppraisal ComparableAppraisalOf(TKXReview& review, bool future);
