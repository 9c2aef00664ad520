#pragma once

#include "core/text/KXString.h"

#include <cstdint>

// The signs a report writes in numbers and expressions, set from the program's options before
// each report.
struct TReportSymbols {
  char multiplySign = '*';
  char divideSign = '/';
  char decimalSeparator = ',';
  // 0 writes numbers without grouping.
  char thousandsSeparator = ' ';
  // Written after a whole amount of money, for example ",-".
  TKXString currency;

  // Puts the decimal separator in place of the first "." or "," and, unless noGrouping, groups
  // the digits before it by thousands.
  void NormalizeNumber(TKXString& text, bool noGrouping) const;
  // Puts the configured signs in place of "*", "/", "." and ",".
  void NormalizeExpression(TKXString& text) const;
  // The sign a symbol command writes; 0 for flags that name none.
  char SymbolChar(std::uint32_t flags) const;
};
