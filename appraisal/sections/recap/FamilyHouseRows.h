#pragma once

class TKXDataObject;

// A row of the family-house and land summary of a development project ("Develop.Souhrn"):
// the appraiser sets three coefficients, of the house, of the land and of the whole, and the
// row's usual prices of the future and the current state follow, with their prices without
// VAT that tax the house at its own rate and the land at 21 %.

// The sheet's columns of the three coefficients.
inline constexpr int kHouseCoefficientColumn = 4;
inline constexpr int kLandCoefficientColumn = 8;
inline constexpr int kTotalCoefficientColumn = 11;

// Recomputes the row after the coefficient of the column changed; separate when the houses'
// comparison values leave out their land ("Develop.Pozemky samostatne"). Other columns change
// nothing.
void RecomputeFamilyHouseRow(TKXDataObject& row, int column, bool separate);
