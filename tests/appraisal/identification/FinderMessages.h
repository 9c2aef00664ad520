#pragma once

// What the finders tell their callers.

#include "platform/rtl/text/Cp1250Literal.h"

// The message when the identification holds no title deed.
inline const char* const kNoList = "Seznam listů vlastnictví je prázdný"_cp;
// What a caller's message holds before a lookup; a found item leaves it so.
inline const char* const kUntouched = "untouched";
