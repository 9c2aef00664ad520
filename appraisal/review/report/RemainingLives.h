#pragma once

struct AppraisalCodes;
struct TRecapAppraisal;

// The remaining economic life of the property ("Nalez.Zbyvajici ekon zivotnost") and the
// remaining technical life of its buildings ("Nalez.Zbyvajici tech zivotnost"), averaged over
// the used and active yield objects weighted by their prices and over the building objects
// weighted by their reproduction costs, in the valued state. Without yield prices the banks
// of methodology group 1 take the economic life of the property type's table, counted from the
// completion or total reconstruction; other banks leave it empty. currentYear is the year of
// today's date.
void ComputeRemainingLives(TRecapAppraisal& appraisal, const AppraisalCodes& codes, int currentYear);

// The property type's total economic life (table C) less the years since the building was
// completed or totally reconstructed, at least 0; 0 when the methodology's yield settings do
// not use the table or the completion date is written otherwise than as a year.
double DefaultRemainingLife(TRecapAppraisal& appraisal, const AppraisalCodes& codes, int currentYear);
