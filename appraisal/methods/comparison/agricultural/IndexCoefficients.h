#pragma once

#include <cstdint>

class TKXDataObject;

// The seven index coefficients of the comparison and soil-quality methods (distance from a
// village, shape, access, stoniness, pylons, protected area, market correction). A set of
// them, on a method record or a comparable parcel, holds per coefficient the chosen row
// ("K_Idx"), or 255 with a value ("K_Dbl") and its reason ("K_Str") set by hand.

struct IndexCoefficientRow {
  double value;
  const char* text;
};

inline constexpr std::uint8_t kIndexCoefficientRows = 17;
// The two value tables, rows numbered from 1 in the code books: row k of coefficient i is
// IndexCoefficientOffsets[i] + k.
extern const IndexCoefficientRow BpejIndexCoefficients[kIndexCoefficientRows];
extern const IndexCoefficientRow JtcIndexCoefficients[kIndexCoefficientRows];
inline constexpr std::uint8_t IndexCoefficientOffsets[7] = {0, 5, 7, 9, 10, 12, 16};
// "K_Idx" of a coefficient set by hand.
inline constexpr std::uint8_t kCoefficientByHand = 255;

using IndexCoefficientTable = const IndexCoefficientRow (&)[kIndexCoefficientRows];

// The product of the set's coefficients by the table, each written with its text to "K" and
// "K_popis" of target. A choice outside its coefficient's rows (only a damaged file holds one)
// counts 0 with no text, never another coefficient's row.
double ComputeCoefficientIndex(TKXDataObject& set, IndexCoefficientTable table, TKXDataObject& target);
