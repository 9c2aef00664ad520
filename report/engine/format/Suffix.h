#pragma once

#include <cstdint>

// The number a suffix command declines by: whole numbers (signed ones without their sign),
// doubles and expressions rounded down, lists by their element count; 0 for anything else.
std::int64_t SuffixNumber(const void* value, std::uint8_t type);

// The form for the number, as Czech counts things: one for 1, few for 2 to 4, many for the
// rest (0, 5 and more, negative); without a form for many, the one for few.
const char* SuffixText(std::int64_t number, const char* one, const char* few, const char* many);
