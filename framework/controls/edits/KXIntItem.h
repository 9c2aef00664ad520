#pragma once

#include "KXNumberText.h"

#include <cstdint>

class TKXDataObject;

// The integer item of the type at the path, read and written as a signed 64-bit number (the
// unsigned types as non-negative numbers, a double word of 64 bits as its bits).
std::int64_t ReadIntItem(TKXDataObject* data, const char* path, eIntType type);
void WriteIntItem(TKXDataObject* data, const char* path, eIntType type, std::int64_t value);
