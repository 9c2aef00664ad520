#pragma once

class TDataStack;
class TKXDataObject;
class TKXReview;

// The RB title page ("TitulniRB"): every text and number its templates print, into a record
// of DC_TITULNI_RB_V. Nothing of the appraisal changes.
void FillRbTitlePage(TKXReview& review, TKXDataObject& record);

// The report function: a new title page of the appraisal on the stack, which the report run
// frees; null without an appraisal.
TKXDataObject* RbTitleReportData(TDataStack& stack);
