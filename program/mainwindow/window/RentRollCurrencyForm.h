#pragma once

#include "appraisal/methods/comparison/rentroll/RentRollImport.h"

#include <optional>

// The shell's currency form asked for the rate of a rent roll in a foreign currency: filled
// from the national bank's daily list, nothing unless the appraiser confirms a rate.
std::optional<TRentRollRate> ConfirmRentRollCurrency(const AnsiString& code);

// Gives the rent-roll page the currency form.
void InstallRentRollCurrencyForm();
