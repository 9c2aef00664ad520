#pragma once

#include "core/text/KXString.h"

#include <cstdint>

class TKXDataObject;
class TRTS;

// What the cost-indicator windows compute on the catalogue object they show (a "DC_THU_ITEM"
// record): the adjusted unit price, the pricing by an RTS price column, the sums of the
// element shares and prices, and the texts of their grid and status bar.

// The grid's lines: one per construction element.
inline constexpr std::uint8_t kThuGridLines = 59;
inline constexpr std::uint8_t kThuGridColumns = 5;

// The element's name (code page 1250) by its 0-based position; empty beyond the last.
const char* ThuElementName(std::uint8_t position);

// "U CENA" = "JC.#0" × "C INDEX", × "P INDEX", × ("VRN" + 100), × 0.01, in that order; "VAHA"
// takes no part.
double UrsAdjustedPrice(TKXDataObject* item);
void RecomputeUrsAdjustedPrice(TKXDataObject* item);

// A measure row shows only for a quantity of at least 0.001 in absolute value.
bool UrsMeasureShown(TKXDataObject* item, std::uint8_t row);

// Prices the object ("INDEX" of catalogue "ROCNIK") in its price column "KMCH": the unit price,
// the element shares and prices, and the adjusted price.
void PriceRtsColumn(const TRTS& catalogue, TKXDataObject* item);

// The sums of the element shares ("OP") and prices ("PC").
struct ThuShareSums {
  double shares = 0;
  double price = 0;
};
ThuShareSums SumThuShares(TKXDataObject* item);

// A cell of the grid: the element's name, its share, "%", its price (a whole number for ÚRS,
// two decimals for RTS) and "Kč".
AnsiString ThuGridCellText(TKXDataObject* item, std::uint8_t line, std::uint8_t column, bool wholePrices);

// The price unit of an RTS object's unit code ("MJ.#0": 0 m3, 1 m2, 2 m); empty for none.
const char* RtsPriceUnit(std::uint8_t unit);

// The status bar's panels of the ÚRS window.
AnsiString UrsShareSumText(double shares);
AnsiString UrsTotalPriceText(double price);
