#pragma once

#include "platform/rtl/text/AnsiString.h"

// A menu caption as plain text: the text without its first "&"; a text without one whole.
AnsiString StripAccelerator(const AnsiString& caption);
