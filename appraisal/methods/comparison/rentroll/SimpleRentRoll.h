#pragma once

#include "appraisal/methods/comparison/rentroll/RentRollImport.h"

#include <vector>

class TKXDataObject;

// The sheet of a workbook that holds the simplified rent roll.
inline constexpr const char* kSimpleRentRollSheet = "RR Summary";

// Reads the simplified rent roll (a header with the currency up to its sum line, then a lease a
// line) into "NajemTabulka", converting its amounts into CZK at the confirmed rate, and writes
// the table totals and the rent-roll summary. With replaceRows the old rows and summary go only
// once the currency is settled, so an import stopped there loses nothing.
TRentRollImportResult ImportSimpleRentRoll(const std::vector<AnsiString>& lines, TKXDataObject& rentRoll,
                                           bool replaceRows, const TRentRollReadSettings& settings,
                                           const TRentRollCurrencyConfirm& confirm);
