#pragma once

#include "platform/rtl/text/AnsiText.h"

class QWidget;
class TKXDoubleEdit;
class TKXLabel;
class TKXMainEdit;

// The controls both recapitulation frames and their price indicators are laid out with, one edit
// row high.

// A caption at the place, bold when asked.
TKXLabel* RecapCaption(QWidget* parent, int left, int top, int width, AnsiText text, bool bold = false);

// An amount bound to the reference, empty allowed, with the decimals shown fixed when there are
// any. It takes what the user types unless a source is given: then its value is filled elsewhere
// and the box says so (ShowFilledElsewhere).
TKXDoubleEdit* RecapAmount(QWidget* parent, int left, int top, int width, const char* reference,
                           const char* filledFrom, int decimals);

// A box the user cannot type into is grey, as a read-only cell of a sheet, so that it does not
// offer itself beside the inputs, and its hint says where its value comes from. A box that takes
// typing again is white and without the hint.
void ShowFilledElsewhere(TKXMainEdit& edit, bool filledElsewhere, const char* source);
