#pragma once

// The item table of a data class that a test declares itself.

#include "core/data/KXDataClass.h"

#include <cstdint>

// An item of the table: stored unless told otherwise; the class lays out its offset.
inline DataItem ItemRow(const char* name, std::uint8_t type, DataSub sub = {}, std::uint16_t count = 0,
                        std::uint8_t stored = 1) {
  return DataItem{name, type, sub, count, 0, stored, nullptr};
}
