#pragma once

#include "core/text/KXString.h"

// The postal code of the appraiser's address: digits and blanks only (or nothing). When it
// is refused, the message says why.
bool ValidatePostalCode(const char* value, TKXString& message);
