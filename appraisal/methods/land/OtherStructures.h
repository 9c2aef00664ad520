#pragma once

#include "appraisal/methods/land/ParcelRows.h"

#include <cstdint>

class TKXDataObject;
class TKXList;
struct SelItem;

// The other structures and units of the land valuation by comparison ("Ostatni stavby" for
// the current state, "Ostatni stavby BS" for the future one) without their sheets: the prices
// a row gets while the user types, the choice lists, which cells and lines may be edited, and
// the copies between the two states. The value sheets and the unit sheets share their price
// columns; the price-influence sheets have columns of their own.

enum OtherValueColumn : int {
  kOtherNameColumn = 0,
  // Value sheets: the parcel number and the description; unit sheets: the floor and the layout.
  kOtherParcelColumn = 1,
  kOtherUnitFloorColumn = 1,
  kOtherDescriptionColumn = 2,
  kOtherUnitLayoutColumn = 2,
  kOtherQuantityColumn = 3,
  kOtherUnitColumn = 4,
  kOtherUnitPriceColumn = 5,
  kOtherCompletionColumn = 6,
  kOtherPriceColumn = 7,
  kOtherWearColumn = 8,
  kOtherValueColumn = 9,
  kOtherRaisesValueColumn = 10,
};

enum PriceInfluenceColumn : int {
  kInfluenceIdentificationColumn = 0,
  kInfluenceCadastreColumn = 1,
  kInfluenceTypeColumn = 2,
  kInfluenceKindColumn = 3,
  kInfluenceNameColumn = 4,
  kInfluenceDescriptionColumn = 5,
  kInfluenceParcelColumn = 6,
  kInfluencePriceColumn = 7,
  kInfluenceCompletionColumn = 8,
  kInfluenceWearColumn = 9,
  kInfluenceDetailColumn = 10,
};

// The type whose prices come from the detail window of other structures.
inline constexpr std::uint32_t kOtherStructureOver20 = 2;

// Choice lists, each ended by the end row: the types (full, of units, of structures), the kinds
// (full and of one type) and the layouts of a unit. The floors are ApartmentFloorChoices.
const SelItem* OtherStructureTypeChoices();
const SelItem* OtherUnitTypeChoices();
const SelItem* OtherStructureOnlyTypeChoices();
const SelItem* OtherStructureKindChoices();
const SelItem* OtherStructureKindChoicesOfType(std::uint32_t type);
const SelItem* OtherUnitLayoutChoices();

// The lists the price-influence sheet offers on the row (null when there is none).
const SelItem* OtherStructureTypeChoicesFor(TKXDataObject* row);
const SelItem* OtherStructureKindChoicesFor(TKXDataObject* row);

// The value after wear: the price below 0.1 % wear (an empty wear included), 0 above 99.9 %.
double OtherStructureValueAfterWear(double price, double wear);

// The prices of a row of a value sheet (unitSheet false) or of a unit sheet after the user
// changed the column; completionShown tells whether the sheet shows "Roz.".
void OtherValueRowChanged(TKXDataObject& row, int column, bool unitSheet, bool completionShown);
// The same for a row of a price-influence sheet.
void PriceInfluenceRowChanged(TKXDataObject& row, int column);

LandCellState OtherValueCellState(int column);
LandCellState OtherUnitCellState(TKXDataObject& row, int column, std::uint32_t methodologyGroup);
LandCellState PriceInfluenceCellState(TKXDataObject& row, int column);

// A cadastre item stays in a current-state list; the future lists let every line go.
bool MayDeleteOtherStructure(TKXDataObject& row, bool currentState);
// A line may be appended, or inserted at the top, or where the line above is no cadastre item.
bool MayInsertOtherStructure(TKXList* list, std::uint16_t position);

// The copies between the states; each replaces the whole target list.
void CopyOtherStructuresToFuture(TKXDataObject& method);
void CopyOtherStructuresToCurrent(TKXDataObject& method);
void CopyPriceInfluencesToFuture(TKXDataObject& method);
void CopyPriceInfluencesToCurrent(TKXDataObject& method);
