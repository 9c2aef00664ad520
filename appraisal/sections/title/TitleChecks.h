#pragma once

#include "core/text/KXString.h"

#include <cstdint>

// The checks of the title page's edits, as their validation events run them: true accepts the
// text, false refuses it with the message. A warning that does not refuse the text is shown
// in a box titled "Upozornění" before true is returned.

// The warnings are given once for each date typed: the text the item already holds (stored)
// was warned about as it was typed, and the box that keeps it stores it again as its window
// closes without asking the user once more.

// The inspection, valuation, documents and order dates: empty, or a date from 1.1.2000 on;
// a date still to come is accepted after a warning.
bool CheckTitleDate(const char* text, const TKXString& stored, TKXString& message);
// The date of preparation: empty, or a date from 1.1.2000 to 7 days ahead; a date more than
// 31 days back is accepted after a warning.
bool CheckPreparationDate(const char* text, const TKXString& stored, TKXString& message);

// The appraisal number ("Odhad č.:") by the check of the methodology that the title page holds
// (its bank's title layout); a methodology without one accepts any.
bool CheckAppraisalNumber(std::int16_t methodology, const char* text, TKXString& message);
