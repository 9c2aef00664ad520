#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/rtl/text/AnsiString.h"

// The capitalised basic annual pension (HRRE) of each soil-quality code, in hundred-
// thousandths of a crown per square metre. The program ships only the rows it knows
// ("pozemky/hrre.tsv", see docs/land-tables.md); a user holding the full table replaces the
// file.

AnsiString HrreTableFile();

// Reads the table from the file, replacing the one in use. Raises EKXException, naming the
// line, for a file that cannot be read or a row that breaks the format; the table in use then
// stays.
void LoadHrreTable(const AnsiString& path);

// The number of rows of the table in use (the shipped file is read at the first call).
std::size_t HrreTableRowCount();

// Whether the table in use has a row for the code. The shipped file is read at the first call.
bool HrreTableHolds(std::int32_t bpej);

// The code's HRRE (the stored value × 0.00001); 0 when the table lacks the code. The shipped
// file is read at the first call.
double HrreForBpej(std::int32_t bpej);
