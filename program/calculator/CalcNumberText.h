#pragma once

#include "platform/rtl/text/AnsiString.h"

// The numbers the calculator writes, with the user's decimal separator.

// A keypad result: at most 8 significant digits, never in scientific notation, so that the
// expression evaluator reads it back when the user goes on typing.
AnsiString CalcResultText(long double value);

// A computed volume or area and the running total: fixed notation with four decimals.
AnsiString CalcValueText(long double value);
