#pragma once

class QWidget;
class TKXDoubleEdit;
class TKXLabel;

// The controls both recapitulation frames are laid out with, one edit row high.

// A caption at the place, bold when asked.
TKXLabel* RecapCaption(QWidget* parent, int left, int top, int width, const char* text, bool bold = false);

// An amount bound to the reference, empty allowed, with the decimals shown fixed when there are any.
TKXDoubleEdit* RecapAmount(QWidget* parent, int left, int top, int width, const char* reference, bool readOnly,
                           int decimals);
