#pragma once

#include <cstdint>
#include <memory>

class TDataStack;
class TKXDataClassObject;
class TKXDataObject;
class TKXMethod;
class TKXReview;

// The title pages of Artesa ("TitulniArtesa"), Investown ("TitulniInvestown") and zEvid
// ("TitulniMB"): one layout, filled afresh from the appraisal for each template call. Investown
// adds the unit's label and share to each building and the garages, areas and counted areas of
// the buildings to the page; zEvid prints no risks.

// The page into a record of the unit's title class.
void FillArtesaTitlePage(TKXReview& review, TKXDataObject& record);
void FillInvestownTitlePage(TKXReview& review, TKXDataObject& record);
void FillMbTitlePage(TKXReview& review, TKXDataObject& record);

// The report functions ("TitulniArtesa", "TitulniInvestown", "TitulniMB" of their banks): a new
// page of the appraisal on the stack, which the report run frees; null without an appraisal.
TKXDataObject* ArtesaTitlePageData(TDataStack& stack);
TKXDataObject* InvestownTitlePageData(TDataStack& stack);
TKXDataObject* MbTitlePageData(TDataStack& stack);

// One valued building of the page in the building-state class (1, 2 or 3).
std::unique_ptr<TKXDataClassObject> FillArtesaTitleItem(TKXReview& review, TKXMethod& method, std::uint8_t stateClass);
std::unique_ptr<TKXDataClassObject> FillInvestownTitleItem(TKXReview& review, TKXMethod& method,
                                                           std::uint8_t stateClass);
std::unique_ptr<TKXDataClassObject> FillMbTitleItem(TKXReview& review, TKXMethod& method, std::uint8_t stateClass);
