#pragma once

#include "platform/rtl/text/AnsiString.h"

// The editor measures lengths in twips (1/1440 inch); the format dialogs show centimetres.
inline constexpr double kTwipsPerCentimeter = 566.929;

// Centimetres to whole twips, rounded to the nearest, halves to even.
int WPCentimeterToTwips(double centimeters);
double WPTwipsToCentimeter(double twips);
// Centimetres rounded half up to two decimals, as the dialogs show a length.
double DisplayCentimeters(double twips);

// A number typed into a dialog box (the process-wide decimal separator); the fallback when
// the text is no number.
double DialogNumber(const AnsiString& text, double fallback);
// A value with the given decimals, as the dialogs' number boxes show it.
AnsiString DialogNumberText(double value, int decimals);
