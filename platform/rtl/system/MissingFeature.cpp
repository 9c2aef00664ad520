/*
 * Tells the user, through the shared message box, that a feature is unavailable in this
 * installation.
 */
#include "platform/rtl/system/MissingFeature.h"

#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

const char* const kMissingFeatureText = "Tato funkce není v této instalaci programu k dispozici."_cp;

void ShowMissingFeature() { ShowMessageBox(kMissingFeatureText, "Upozornění"_cp, MB_ICONINFORMATION); }
