#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <QPixmap>

class TKXFile;

// How the Valuo windows show an offer's values: numbers with the thousands separated and at
// most two decimals (empty for no value), the position with six decimals, and a stored picture
// (empty for bytes that are no picture).
AnsiString ValuoNumberText(double value);
AnsiString ValuoPositionText(double latitude, double longitude);
QPixmap ValuoPixmap(TKXFile& image);
