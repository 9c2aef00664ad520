#pragma once

#include "core/time/KXDateTime.h"
#include "appraisal/methods/comparison/rentroll/RentRollImport.h"

#include <optional>
#include <vector>

class TKXDataObject;

// The rent roll typed by hand ("NajemTabulkaManual") and its CSV file: a lease a line from the
// fourth line on, columns A to M as the manual table has them, no currency.

// Whole months from today's month to the date's month (the day does not count); nothing for a
// text the date parser refuses.
std::optional<double> MonthsToRentRollDate(const AnsiString& date, const TKXDateTime& today);

// Appends the leases of the file's lines and recomputes the totals; with replaceRows the old
// rows go with the first new one.
TRentRollImportResult ImportManualRentRollCsv(const std::vector<AnsiString>& lines, TKXDataObject& rentRoll,
                                              bool replaceRows, const TRentRollReadSettings& settings);

// The five table totals, the rent-roll summary and its totals over the manual table.
void RecomputeManualRentRoll(TKXDataObject& rentRoll);
