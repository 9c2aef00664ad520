#pragma once

#include "platform/rtl/text/AnsiString.h"

// The text through the library's expression evaluator: false when it is not a valid
// expression; an empty text is valid and gives NaN.
bool CalcEvaluate(const AnsiString& text, long double& value);
