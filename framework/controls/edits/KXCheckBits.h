#pragma once

#include <cstdint>

class TKXDataObject;

// The item types a check box binds.
enum class eCheckIntType : std::uint8_t { itBool, itByte, itWord, itDword };

// Whether the item shows checked: a boolean as it is, an integer by bit `bitNr` or, with -1,
// by its whole value (a double word holding its empty value counts as unchecked).
bool ReadCheckItem(TKXDataObject* data, const char* path, eCheckIntType type, int bitNr);
// Stores the state: a boolean as it is, an integer's bit `bitNr` set or cleared within the
// item's width with the other bits kept, or with -1 the whole value 0 or 1. True when a
// boolean item changed; integer items never report a change.
bool WriteCheckItem(TKXDataObject* data, const char* path, eCheckIntType type, int bitNr, bool checked);
// The value with bit `bitNr` set or cleared; bits beyond the width leave it as it is.
std::uint32_t WithBit(std::uint32_t value, int bitNr, bool set, int width);
