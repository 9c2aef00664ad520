#pragma once

#include "appraisal/methods/comparison/rentroll/RentRollImport.h"
#include "platform/rtl/text/AnsiString.h"

#include <functional>

// What the rent-roll page asks of the program: a file to read, chosen under one of the
// filters of the request, and the rate of a foreign currency, which the shell's currency form
// gives. The program installs both at start-up; tests install their own.
struct TRentRollFileRequest {
  AnsiString Title;
  AnsiString DefaultExt;
  // "description|pattern|description|pattern...", each pattern matched whatever its case.
  AnsiString Filter;
  // 1-based: the filter shown first, and the one the user left selected.
  int FilterIndex = 1;
};

// The chosen path, with the request's FilterIndex set to the filter left selected; empty when
// the user cancelled.
using TRentRollFileDialog = std::function<AnsiString(TRentRollFileRequest& request)>;

// Each installs its hook (an empty one restores the default) and answers the one it replaces.
// Without a currency form no foreign currency is confirmed.
TRentRollFileDialog SetRentRollFileDialog(TRentRollFileDialog dialog);
TRentRollCurrencyConfirm SetRentRollCurrencyConfirm(TRentRollCurrencyConfirm confirm);

AnsiString RunRentRollFileDialog(TRentRollFileRequest& request);
const TRentRollCurrencyConfirm& RentRollCurrencyConfirm();
