#pragma once

class TKXDataObject;
class TKXReview;

// The pledge values of the mortgage bank's supervision ("SupervizeHB"): the recapitulation's
// usual prices of the current and future state and the minimum, each times the property
// coefficient (none counts as 1) rounded half up to whole thousands. The future state's value
// needs a building-state class above 1, the minimum one of 3; the variants are never priced,
// and the recapitulation's variant flags are cleared. Works on the appraisal's root record.
void ComputeHbPledgeValues(TKXDataObject& root);

// The computation as the bank's methodologies register it for the report's preparation; the
// preparation's result is returned unchanged.
double HbPledgeReportValues(TKXReview& review, TKXDataObject& report, double result);
