#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

// The decimal text of the number: a leading "-" when negative, no padding, no grouping,
// whatever the locale.
AnsiString IntToAnsi(std::int32_t value);
