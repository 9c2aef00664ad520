#pragma once

#include "core/text/KXString.h"

#include <cstdint>
#include <functional>

class TKXReview;

// Services of the application shell that the whole program calls.

// The year of valuation: the year of the appraisal's "Titulni strana.Datum zapocteni", or of
// today when there is no appraisal or the date cannot be read.
std::uint16_t ValuationYearOf(TKXReview* review);
// The year of the date text, or of today when it cannot be read.
std::uint16_t ValuationYearOfDate(const TKXString& date);

// Clears the main window's report engine; nothing until the main window installs it.
void ClearMainReporter();
// Returns the routine it replaces.
std::function<void()> SetMainReporterClear(std::function<void()> clear);
