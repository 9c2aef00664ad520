#pragma once

class TDataStack;
class TKXDataObject;
class TKXReview;

// The Creditas title page ("TitulniCRED"): every text and number its templates print, into a
// record of DC_TITULNI_CRED_V.
void FillCredTitlePage(TKXReview& review, TKXDataObject& record);

// The report function: a new title page of the appraisal on the stack, which the report run
// frees; null without an appraisal.
TKXDataObject* CredTitleReportData(TDataStack& stack);
