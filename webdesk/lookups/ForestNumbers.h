#pragma once

#include <QString>

// The number routines of the forest stands.

// A number with "." or "," as its separator (the first "." or, without one, the first ","):
// the whole part and the fraction each read as a decimal integer (0 when not one), then
// rounded to two decimals.
double ParseDecimalText(const QString& text);
// Half away from zero, counting a remainder from 0.49999999999 as a half, so that a value that
// lost a trace of itself in the binary form still rounds up.
double RoundHalfAway(double value);
double RoundTo2(double value);

// The whole text as a decimal integer (blanks around it ignored); 0 when it is none.
int StandInteger(const QString& text);
