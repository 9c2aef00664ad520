#pragma once

#include <cstdint>

class TDataStack;
class TKXDataObject;
class TKXReview;

// Equa bank's title page ("TitulniEQ"): the property described in one sentence, the appraisal
// numbered with the bank's personal number and the year, and whether the page is made in 2022
// or later. Nothing of the appraisal changes.

// The page into a record of the bank's title class; currentYear is the year the report is made.
void FillEqTitlePage(TKXReview& review, TKXDataObject& record, std::uint16_t currentYear);

// The report function: a new page of the appraisal on the stack, which the report run frees;
// null without an appraisal.
TKXDataObject* TitulniEQ(TDataStack& stack);
