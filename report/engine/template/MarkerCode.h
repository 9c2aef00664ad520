#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <string_view>

// The code a marker's footnote carries: a command id in five bytes, base 222 with the least
// significant digit first, each digit d written as the byte d + 33.
inline constexpr int kMarkerCodeLength = 5;

AnsiString EncodeMarker(std::uint32_t id);
// The id of a code; a zero byte ends the code early, a byte below 33 counts as 0.
std::uint32_t DecodeMarker(std::string_view code);
