#pragma once

#include "appraisal/methods/comparison/rentroll/RentRollImport.h"

#include <cstddef>
#include <vector>

class TKXDataObject;

// The sheet of a workbook that holds the complete rent roll, and the line of its first lease:
// the CSV export of the template has one line more above its table than the converted sheet.
inline constexpr const char* kCompleteRentRollSheet = "RR List";
inline constexpr std::size_t kCompleteRentRollCsvFirstLine = 12;
inline constexpr std::size_t kCompleteRentRollWorkbookFirstLine = 11;

// The name of a currency of the complete file's list; null for a code not in it.
const char* CompleteRentRollCurrencyName(const AnsiString& code);

// Reads the complete rent roll (a lease a line from firstLine on, each with its currency) into
// "NajemTabulka" and writes the table totals (net of the excluded rows) and the rent-roll
// summary. The first row in each foreign currency asks for its rate (a currency off the list at
// each of its rows); the amounts of the rows in a foreign currency are converted into CZK. A
// rate not confirmed stops the import at that row; with replaceRows the old rows and summary go
// with the first new row only.
TRentRollImportResult ImportCompleteRentRoll(const std::vector<AnsiString>& lines, std::size_t firstLine,
                                             TKXDataObject& rentRoll, bool replaceRows,
                                             const TRentRollReadSettings& settings,
                                             const TRentRollCurrencyConfirm& confirm);
