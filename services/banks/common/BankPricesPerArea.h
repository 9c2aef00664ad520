#pragma once

struct AppraisalCodes;
class TKXDataObject;
class TKXReview;

// The usual price per m² of counted area that the title pages print: "OCJ SS" from the current
// state's buildings and, in the state class 2, "OCJ BS" over the same area; in the state class 3
// "OCJ BS" from the future state's buildings. The area sums the used and active buildings (NaN
// when one has none); a price over 0.5 m² or less is left empty. Written only when the state
// has a valued building.
void FillUsualPricesPerArea(TKXReview& review, const AppraisalCodes& codes, TKXDataObject& record);
