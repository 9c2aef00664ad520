#pragma once

class TKXDataObject;

// The sentence that closes each risk category of the report (the category's "result" item of
// the DC_RIZIKA_V record): that the category was not assessed while its marks are as a new
// appraisal has them (its list is then emptied of the lines those marks gave), that no risk
// was found when it was answered without a present risk, and nothing when its list names a
// present risk. risks is the appraisal's DC_RIZIKA record, whose
// lists FillRiskReportData has filled into result.
void FillRiskConclusions(TKXDataObject& risks, TKXDataObject& result);
