#pragma once

struct AppraisalCodes;
class TKXDataObject;

// The parts of report preparation that say who made the appraisal and what kind of document it
// is: the appraiser from the program options, the report record's flags and the texts chosen
// from code lists. root is the appraisal's root record, report its DC_ODHAD_V record.

// An external appraiser ("IsInterni" of the program options clear) signs with the expert of
// the user options: "Externi odhadce" and a copy of those options in "EO data"; for the BH
// bank's methodologies also the personal number of the bank options as "User Id".
void TakeExternalAppraiser(TKXDataObject& root, const AppraisalCodes& codes);

// "IsInterni", "IsPosudek", "IsReviewInterni", "IsReviewExterni", "IsPosouzeniNakladu" and
// "IsIdentifikaceXML" of the report.
void FillReportKindFlags(TKXDataObject& root, const AppraisalCodes& codes, TKXDataObject& report);

// Only the internal appraisals of methodology 21 let the title page switch the unit overviews
// (and the yield and comparison methods); every other report prints both overviews.
void SwitchOnUnitOverviews(TKXDataObject& root, const AppraisalCodes& codes);

// Only the methodologies of groups 1 and 101 offer the simplified appraisal; elsewhere it is
// switched off.
void ResetSimplifiedAppraisal(TKXDataObject& root, const AppraisalCodes& codes);

// "Prodejnost txt" of the report, the caption of the recapitulation's saleability (left as it
// is for a value without caption).
void FillSaleabilityText(TKXDataObject& root, TKXDataObject& report);
