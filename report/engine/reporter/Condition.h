#pragma once

#include <cstdint>

// Whether a value that the data stack answered makes a condition true: numbers that are not
// 0 (doubles and expressions at least 0.00005 away from it), texts and rich texts that are
// not empty, lists with an element, files with content; any other type is false.
bool ConditionValue(const void* value, std::uint8_t type);
