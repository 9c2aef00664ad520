#pragma once

#include <cstdint>
#include <memory>

class TDataStack;
class TKXDataClassObject;
class TKXDataObject;
class TKXMethod;
class TKXReview;

// zEvid's title page ("TitulniMB") in the simplified appraisal's layout. It prints no risks.

// The page into a record of the bank's title class.
void FillMbTitlePage(TKXReview& review, TKXDataObject& record);

// The report function "TitulniMB": a new page of the appraisal on the stack, which the report run
// frees; null without an appraisal.
TKXDataObject* MbTitlePageData(TDataStack& stack);

// One valued building of the page in the building-state class (1, 2 or 3).
std::unique_ptr<TKXDataClassObject> FillMbTitleItem(TKXReview& review, TKXMethod& method, std::uint8_t stateClass);
