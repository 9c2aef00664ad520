#pragma once

class TDataStack;
class TKXDataObject;
class TKXReview;

// Oberbank's title page ("TitulniOB"): it lists its first valued building (all of them for a group of
// properties) and names the bank contact. Nothing of the appraisal changes.

// The page into a record of the bank's title class.
void FillObTitlePage(TKXReview& review, TKXDataObject& record);

// The report function: a new page of the appraisal on the stack, which the report run frees;
// null without an appraisal.
TKXDataObject* TitulniOB(TDataStack& stack);
