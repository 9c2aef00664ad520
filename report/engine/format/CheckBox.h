#pragma once

#include <cstdint>

// The characters of the check-box font: a box with a cross and an empty box.
inline constexpr char kCheckedBox = '\xFD';
inline constexpr char kEmptyBox = '\xA8';
// The font in which they are boxes.
inline constexpr const char* kCheckBoxFont = "Wingdings";

// The value a check-box command tests: bools, bytes, words and double words as unsigned
// numbers; 0 for any other type and for no value.
std::uint32_t CheckValue(const void* value, std::uint8_t type);
// Whether the box is checked under the command's flags (TCheckFlag) and number.
bool IsChecked(std::uint32_t flags, std::int32_t number, std::uint32_t value);
