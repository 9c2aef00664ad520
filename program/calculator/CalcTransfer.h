#pragma once

#include "platform/rtl/text/AnsiString.h"

class TKXDataObject;

// The calculator's result into the data item behind the control it was opened from.

// A new expression with the text, without attached data.
void StoreCalcExpression(TKXDataObject& data, const char* path, const AnsiString& text);

// By the item's type: a byte, word or double word takes the value truncated toward zero
// (held within the type's range), a double the value, a string the expression line's text.
// False, with nothing stored, for an item of any other type.
bool StoreCalcValue(TKXDataObject& data, const char* path, long double value, const AnsiString& lineText);
