#pragma once

#include "core/text/KXString.h"

// Checks of the identifiers that the mortgage-bank group and the building society require, as
// the user types them. Each returns true for an empty or valid text and leaves the message
// alone; on refusal it replaces the message by its own and returns false. None throws.

// The bank's order identifier: 15 characters after trimming blanks and control characters,
// the first 10 digits, the last 5 capital letters A to Z.
bool CheckOrderIdentifier(const char* text, TKXString& message);
// The appraisal number "EEE/RR/PPPP": 1 to 3 digits, 2 digits and 1 to 4 digits between slashes.
bool CheckEstimateNumber(const char* text, TKXString& message);
// The mortgage bank's client number: digits only.
bool CheckClientNumber(const char* text, TKXString& message);
// The building society's pre-application number: 10 digits, the first 9, the eighth the Luhn
// check digit of the first seven, the last two "01". The text is taken as it stands.
bool CheckPreApplicationNumber(const char* text, TKXString& message);
