#pragma once

class TDataStack;
class TKXDataObject;
class TKXReview;

// Partners banka's title page ("TitulniPB"): it lists every building and adds the use, the part of town, the house
// and unit numbers and the owners' share. Nothing of the appraisal changes.

// The page into a record of the bank's title class.
void FillPartnersTitlePage(TKXReview& review, TKXDataObject& record);

// The report function: a new page of the appraisal on the stack, which the report run frees;
// null without an appraisal.
TKXDataObject* TitulniPB(TDataStack& stack);
