#pragma once

#include "appraisal/methods/land/ValuedParcelChoice.h"

class TKXReview;

// The data of every method of the appraisal's land objects (section "SG_POZEMKY" of
// "Objects"), in object and method order: what IsParcelInLandMethod and
// PreviousLandMethodData look through.
LandMethodDataList LandMethodDataOf(TKXReview& review);
