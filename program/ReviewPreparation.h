#pragma once

class TKXDataObject;
class TKXReview;

// The general methodology's preparation of an appraisal for a report or a bank export. It
// brings the appraisal's derived data up to date, so that a report reflects the current inputs:
// the objects that take part (recomputed), the recapitulation, the building right, the
// investment of the cost assessment, the findings' energy certificate and remaining lives, the
// risks, the attachment kinds and the title-deed texts. It makes the report record (DC_ODHAD_V)
// when data is null, which the caller then owns, and fills its flags and texts. Returns the
// value of the type's recapitulation (the usual prices of a set of units, the development
// summary), or the bank's report value for the banks that compute one.
double PrepareReviewData(TKXReview* document, TKXDataObject*& data);
