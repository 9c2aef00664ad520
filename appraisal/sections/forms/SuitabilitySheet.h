#pragma once

class TCustomImageList;
class TKXDataObject;
class TKXReview;
class TKXSheet;

// The sheet of collateral-suitability conditions that the recapitulation frames show: its
// columns "č.", "Druh podminky", "Detail" and "OK" over the list at the sheet's Reference, and
// the handlers both frames share. The sheet finds its appraisal with FindDocumentContext.
void SetUpSuitabilitySheet(TKXSheet& sheet);

// The pictures of the "OK" column: image 1 a condition that lacks required items, image 2 one
// that has them all.
const TCustomImageList& SuitabilityImages();

// Fills the condition for its new kind; a template that cannot be read is reported, the
// condition then keeps its proposal.
void FillSuitabilityConditionReporting(TKXReview& appraisal, TKXDataObject& condition, unsigned kind);
