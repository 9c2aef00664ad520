#pragma once

#include <optional>

#include "platform/rtl/system/WinTypes.h"

// Dates of the lexicon as day counts since 30 December 1899.

// The day count of a calendar date, or nothing when there is no such date.
std::optional<LONG> LexikonDayCount(int year, unsigned month, unsigned day);

// Today's local date, by the program's clock.
LONG LexikonToday();
