#pragma once

class TDataStack;
class TKXDataObject;
class TKXReview;

// The LB title page ("TitulniLB"): every text and number its template prints, into a record of
// DC_TITULNI_LB_V.
void FillLbTitlePage(TKXReview& review, TKXDataObject& record);

// The report function: a new title page of the appraisal on the stack, which the report run
// frees; null without an appraisal.
TKXDataObject* LbTitleReportData(TDataStack& stack);
