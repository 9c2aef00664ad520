#pragma once

#include "framework/controls/edits/KXIntItem.h"

#include <cstdint>

// The value by which an integer item of the type holds nothing, as the 32-bit value a choice
// control keeps.
std::int32_t EmptyChoiceValue(eIntType type);
// The item's value as the 32-bit value a choice control keeps.
std::int32_t ReadChoiceItem(TKXDataObject* data, const char* path, eIntType type);
