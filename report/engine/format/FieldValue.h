#pragma once

#include "core/text/KXString.h"

#include <cstdint>

struct TReportSymbols;

// The text a field writes for a value that the data stack answered, under the field's flags
// (TFieldFlag) and digit count. False when the field writes no text: no value, a no-value mark,
// a zero under "z", or a type that is not written as text (rich text and files are written as
// such by the engine).
bool FieldValueText(const void* value, std::uint8_t type, std::uint32_t flags, std::int32_t digits,
                    const TReportSymbols& symbols, TKXString& text);

// Whether a character of a field's unit is raised: the digits and the signs "+" and "-" ("m2").
bool IsRaisedInUnit(char c);
