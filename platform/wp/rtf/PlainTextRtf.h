#pragma once

#include "platform/rtl/text/AnsiString.h"

// Text from outside (a service's comment, an offer's description) as rich text: every
// character stays a character, nothing of it is read as RTF; one paragraph per line, in the
// font (a Central European swiss font) of the size in half points.
AnsiString PlainTextRtf(const AnsiString& text, const char* fontName, int halfPoints);
