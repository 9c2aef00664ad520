#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TKXDataObject;
class TKXList;

// The comparable parcels of the land valuation by comparison ("Porov_pozemky") without their
// sheet and dialog: the unit prices a comparable derives while the user types, the averages
// and variation coefficients of the method, the check before a comparable is kept, the
// reasoning worded from its coefficients and the take-over of the previous one's coefficients.

// The comparables sheet's columns that carry values.
enum ComparableParcelColumn : int {
  kComparableNameColumn = 0,
  kComparablePriceColumn = 1,
  kComparableAreaColumn = 2,
  kComparableUnitPriceColumn = 3,
  kComparableFirstCoefficientColumn = 4,
  kComparableLastCoefficientColumn = 11,
};

// The eight coefficients in the order of the sheet and of the reasoning.
inline constexpr const char* kComparableParcelCoefficients[] = {"KRC", "KMP", "KPP", "KDD",
                                                                "KMZ", "KIV", "KVP", "KUV"};

// The adjusted unit price: the unit price to two decimals times the total coefficient, rounded
// to two decimals again; either of them not above 0 counts as 0.
double AdjustedParcelUnitPrice(double unitPrice, double totalCoefficient);

// A new price or area gives the unit price and the adjusted one, when both have values and the
// area is above 0.
void ComparablePriceOrAreaChanged(TKXDataObject& comparable);
// A typed unit price no longer derives from price and area: both become empty.
void ComparableUnitPriceTyped(TKXDataObject& comparable);
// A changed coefficient gives the total "Kp" (0 when the product is not above 0) and the
// adjusted unit price.
void ComparableCoefficientChanged(TKXDataObject& comparable);
// The computation after the user changed the sheet's column.
void ComparableParcelChanged(TKXDataObject& comparable, int column);

// "PJC", "UJC" (while "IsUJC" is set), "VK1" and "VK2" of the method from its used comparables.
void RecomputeComparableAverages(TKXDataObject& method);

// The message that refuses the comparable (code page 1250, caption "Chyba"), or empty when it
// may be kept.
AnsiString ValidateComparableParcel(TKXDataObject& comparable);

// The reasoning of the total coefficient from the eight reasons and values, the values with the
// decimal separator.
AnsiString ComparableParcelReasoning(TKXDataObject& comparable, char decimalSeparator);

// Gives the comparable at the position the coefficients, reasons and total of the one before
// it, and its adjusted unit price anew; false (nothing changed) for the first or outside.
bool TakeOverPreviousParcelCoefficients(TKXList* comparables, int position);

// The caption of the comparable dialog opened on the row (from 0) to edit it.
AnsiString ComparableEditCaption(TKXDataObject& comparable, int row);
// The comparable the dialog opened on the row may take coefficients from: the one before it,
// none on the first row.
TKXDataObject* PreviousComparableForEdit(TKXList* comparables, int row);

// A comparable added by hand is taken out of the list again (and freed) when its dialog closes
// without a successful OK.
void DiscardUnconfirmedComparable(TKXList* comparables, TKXDataObject* comparable);
