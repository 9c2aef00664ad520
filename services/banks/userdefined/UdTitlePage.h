#pragma once

class TDataStack;
class TKXDataObject;
class TKXReview;

// The user-defined methodology's title page ("TitulniUD"): it lists no buildings. Nothing of the appraisal changes.

// The page into a record of the bank's title class.
void FillUdTitlePage(TKXReview& review, TKXDataObject& record);

// The report function: a new page of the appraisal on the stack, which the report run frees;
// null without an appraisal.
TKXDataObject* TitulniUD(TDataStack& stack);
