#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <optional>

class TKXDataObject;
class TKXList;
struct TBankComparison;

// What the window of one comparable computes and decides without its widgets: the unit prices
// it shows while the user types, the total coefficient from the comparable's coefficients, the
// justification worded from them, the take-over of the previous comparable's coefficients and
// which of its parts the methodology shows.

// The methodology's comparables carry their factors as words alone, with no values for the total
// coefficient or the justification.
bool ComparableFactorsTextOnly(std::int16_t methodology);

// The area by which the comparison kind divides a comparable's price: "OP" by built-up volume,
// "Plocha" by floor area, 1 for the direct and the verbal comparison.
double ComparableComparisonArea(TKXDataObject& comparable, std::uint8_t kind);

struct ComparableUnitPrices {
  double unit;
  double adjusted;
};

// The unit price and the unit price adjusted by the total coefficient, each to two decimals;
// none when the area is empty or below 1 in absolute value.
std::optional<ComparableUnitPrices> ComparableUnitPricesOf(double price, double area, double totalCoefficient);

// The product of the comparable's coefficient values to two decimals (1 without any).
double ComparableCoefficientProduct(TKXDataObject& comparable);

// The justification of the total coefficient from the coefficients that have a description:
// "name - description value; " for each, the value left out when withValues is false.
AnsiString ComparableJustification(TKXDataObject& comparable, bool withValues);

// The position of the comparable in the list (the first element that is that record), or -1.
int ComparablePosition(TKXList* comparables, const TKXDataObject* comparable);

// The comparable at the position, or null outside the list.
TKXDataObject* ComparableAt(TKXList* comparables, int position);

// Gives the comparable at the position the total coefficient and the coefficients' values and
// descriptions of the one before it, position by position; false when none precedes it.
bool TakeOverPreviousCoefficients(TKXList* comparables, int position);

enum class ComparableSheetMode : std::uint8_t { Coefficients, Factors, None };

// What the comparable window shows under the methodology's comparison rules.
struct ComparableWindowLayout {
  ComparableSheetMode mode;
  // The coefficient sheet with its caption.
  bool sheetShown;
  // The note on what the coefficients express, and the note on the size of the object.
  bool coefficientNoteShown;
  bool sizeNoteShown;
  // Whether the user types the total coefficient.
  bool totalEditable;
  const char* idCaption;
  const char* nameCaption;
  int descriptionWidth;
  // The caption of the command that words the justification; null when it is hidden.
  const char* justifyCommand;
  const char* totalCaption;
  const char* justificationCaption;
  bool energyPanelShown;
  const char* areaCaption;
  // The panels of the built-up volume and areas, of the floor and building type, and of the
  // unit prices.
  bool volumePanelShown;
  bool floorPanelShown;
  bool unitPricePanelShown;
  const char* unitPriceUnit;
};

// The window's parts for the rules, the comparable's number of coefficients, the appraisal's
// subject code and methodology and the comparison kind.
ComparableWindowLayout ComparableWindowLayoutFor(const TBankComparison& rules, int coefficientCount,
                                                 std::uint16_t subject, std::int16_t methodology,
                                                 std::uint8_t kind);
