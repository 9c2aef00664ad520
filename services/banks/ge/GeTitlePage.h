#pragma once

class TDataStack;
class TKXDataObject;
class TKXReview;

// MONETA's title page ("TitulniGE"): every text and number its template prints, into a record
// of DC_TITULNI_GE_V.
void FillGeTitlePage(TKXReview& review, TKXDataObject& record);

// The report function: a new title page of the appraisal on the stack, which the report run
// frees; null without an appraisal.
TKXDataObject* GeTitleReportData(TDataStack& stack);
