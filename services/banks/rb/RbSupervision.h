#pragma once

class TDataStack;
class TKXDataObject;
class TKXReview;

// The RB supervision's figures ("SupervizeRB", DC_SUPERVIZE_RB_V): the recapitulation's values
// summed per state, the wear of the first building of each state and the land's unit price,
// for the states the valuation type shows; "IsHodnoty" when one of them is a number other than
// zero.
void FillRbSupervision(TKXReview& review, TKXDataObject& record);

// The report function: a new record of the appraisal on the stack; null without one.
TKXDataObject* RbSupervisionReportData(TDataStack& stack);
