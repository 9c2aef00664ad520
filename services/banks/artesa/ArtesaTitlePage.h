#pragma once

#include <cstdint>
#include <memory>

class TDataStack;
class TKXDataClassObject;
class TKXDataObject;
class TKXMethod;
class TKXReview;

// Artesa's title page ("TitulniArtesa") in the simplified appraisal's layout.

// The page into a record of the bank's title class.
void FillArtesaTitlePage(TKXReview& review, TKXDataObject& record);

// The report function "TitulniArtesa": a new page of the appraisal on the stack, which the report run
// frees; null without an appraisal.
TKXDataObject* ArtesaTitlePageData(TDataStack& stack);

// One valued building of the page in the building-state class (1, 2 or 3).
std::unique_ptr<TKXDataClassObject> FillArtesaTitleItem(TKXReview& review, TKXMethod& method, std::uint8_t stateClass);
