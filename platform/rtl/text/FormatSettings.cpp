/*
 * Holds the process-wide separators, constant-initialised, so other static initialisers can read
 * them.
 */
#include "platform/rtl/text/FormatSettings.h"

TFormatSettings FormatSettings = TFormatSettings::Czech();
