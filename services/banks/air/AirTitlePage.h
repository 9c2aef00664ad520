#pragma once

class TDataStack;
class TKXDataObject;
class TKXReview;

// Air Bank's title page ("TitulniAir"): the property described in one sentence, with the
// appraiser's personal number at the bank. Nothing of the appraisal changes.

// The page into a record of the bank's title class.
void FillAirTitlePage(TKXReview& review, TKXDataObject& record);

// The report function: a new page of the appraisal on the stack, which the report run frees;
// null without an appraisal.
TKXDataObject* TitulniAir(TDataStack& stack);
