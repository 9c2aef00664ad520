#pragma once

#include <string_view>

// Whether the text is a date as the register's code lists write one: "31.12.2019 00:00:00" as
// published, the same without leading zeros or seconds ("1.1.2018 0:00:00", "1.1.2018 0:00") as a
// spreadsheet saves the list again, "1. 1. 2018" as Czech texts write it, or "2019-12-31",
// optionally with "T" or a blank and a time, as the register's exchange format writes it. The
// day must exist and the time must be one of the day.
bool IsRuianDate(std::string_view text);
