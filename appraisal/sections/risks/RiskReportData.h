#pragma once

class TKXDataObject;

// Lists the appraisal's risks in the risks section of a report: for each applicable risk
// definition, in table order, the lines of its category's list ("Rizika pravo seznam", ...) of
// the DC_RIZIKA_V record, from the marks of the risk record (DC_RIZIKA). A chosen option gives a
// line, an answered pair of statements its line, a single statement a line when the risk is
// present (the pollution items of the location also when answered absent). An unanswered
// statement (mark 0) gives no line: the appraiser stated nothing of it. "IsRiziko" is set when
// at least one present risk was listed, never cleared. root is the appraisal's root record.
void FillRiskReportData(TKXDataObject* root, TKXDataObject* risks, TKXDataObject* report);
