#pragma once

#include "platform/rtl/text/AnsiText.h"

// The boxes of the picture panel: errors titled "Chyba", warnings and information titled
// "Upozornění".
void ShowImageError(AnsiText text);
void ShowImageWarning(AnsiText text);
void ShowImageInformation(AnsiText text);
