#pragma once

#include "core/text/KXString.h"

// The result of an expression shown through a template: the template's text before its first
// "%", the value rounded half up to `decimals` and written with a point (or "???" when the text
// does not evaluate or is empty), then the text after the "%". Empty for a null template or one
// without "%".
TKXString FormatExpressionResult(const char* expression, const char* resultTemplate, int decimals);
