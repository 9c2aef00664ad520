#pragma once

#include <cstdint>
#include <memory>

class TDataStack;
class TKXDataClassObject;
class TKXDataObject;
class TKXMethod;
class TKXReview;

// Investown's title page ("TitulniInvestown") in the simplified appraisal's layout. Investown adds the unit's label and
// share to each building and the garages, areas and counted areas of the buildings to the page.

// The page into a record of the bank's title class.
void FillInvestownTitlePage(TKXReview& review, TKXDataObject& record);

// The report function "TitulniInvestown": a new page of the appraisal on the stack, which the report run
// frees; null without an appraisal.
TKXDataObject* InvestownTitlePageData(TDataStack& stack);

// One valued building of the page in the building-state class (1, 2 or 3).
std::unique_ptr<TKXDataClassObject> FillInvestownTitleItem(TKXReview& review, TKXMethod& method, std::uint8_t stateClass);
