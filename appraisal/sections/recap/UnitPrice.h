#pragma once

class TKXDataObject;
class TKXReview;

// The price indicators of the recapitulation ("JCZP" items): the usual price less garages,
// outdoor works and other buildings (as a share of the usual price) and land, divided by the
// countable floor area of the building. Units (flats and non-residential units) work in
// front-garden mode: the land is the usual price of their front gardens, entered by the user,
// and there are no outdoor works. Empty inputs are NaN.

// The data of the first valuation method of the first object of the section code, among the
// future-state or the current-state objects; null without such an object or method.
TKXDataObject* FindFirstMethodData(TKXReview* appraisal, const char* sectionCode, bool future);

// Copies the inputs from the appraisal: the usual price of the building's state and the land
// value (normal mode only; 0 without a land object) and the building's countable area.
// Without an appraisal or a building object nothing is copied.
void FillUnitPriceInputs(TKXReview* appraisal, TKXDataObject& recapitulation, bool frontGardenMode);

// The value of the outdoor works and other buildings for the share: the base usual price times
// the share in percent, half up to whole crowns (NaN for an empty base or share).
double OutdoorWorksFromShare(double base, double share);

// The whole computation, every result stored in the record; returns the unit price. An area of
// 0 is no countable area and is stored empty; without an area the unit price is empty (NaN)
// rather than the adjusted price in Kč shown as Kč/m².
double ComputeUnitPrice(TKXReview* appraisal, TKXDataObject& recapitulation, bool frontGardenMode);
