/*
 * Converts lengths between twips and centimetres and turns the text of a dialog's number box into
 * a value and back.
 */
#include "framework/editor/dialogs/WPUnits.h"

#include "platform/rtl/text/NumberFormat.h"

#include <cmath>

int WPCentimeterToTwips(double centimeters) { return int(std::nearbyint(centimeters * kTwipsPerCentimeter)); }

double WPTwipsToCentimeter(double twips) { return twips / kTwipsPerCentimeter; }

// 567 twips are 1.000125 cm; floor(100.0125 + 0.5) gives 100 hundredths, hence 1.0.
double DisplayCentimeters(double twips) { return std::floor(WPTwipsToCentimeter(twips) * 100 + 0.5) * 0.01; }

double DialogNumber(const AnsiString& text, double fallback) {
  double value = 0;
  return TryStrToFloat(text, value) ? value : fallback;
}

AnsiString DialogNumberText(double value, int decimals) { return FloatToStrF(value, ffFixed, 15, decimals); }
