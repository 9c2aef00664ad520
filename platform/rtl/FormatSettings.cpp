/*
 * Defines the program-wide format settings, which start out as the Czech ones.
 */
#include "platform/rtl/FormatSettings.h"

TFormatSettings FormatSettings = TFormatSettings::Czech();
