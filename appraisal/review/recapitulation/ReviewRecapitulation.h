#pragma once

#include "core/text/KXString.h"
#include "appraisal/review/recapitulation/Recapitulation.h"

#include <vector>

class TKXDataObject;
class TKXReview;

// Rebuilds the document's recapitulation from its valued objects as its property type asks
// (a development of family houses through its overview), writing the unit overview's figures
// into the report record when one is given and the value of the type's own recapitulation to
// value when asked. Returns the names of the objects left out because more than one of their
// methods counts; nothing happens without "Rekapitulace".
std::vector<TKXString> RecapitulateReview(TKXReview& review, TKXDataObject* report = nullptr,
                                          double* value = nullptr);

// The document's root record and its valued objects of both states as the recapitulation reads
// them, with the report record that receives the unit overview's figures (may be null).
TRecapAppraisal RecapAppraisalOf(TKXReview& review, TKXDataObject* report = nullptr);
