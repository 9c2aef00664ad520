#pragma once

#include "core/text/KXString.h"

#include <cstdint>

// Checks of single values typed by the user, the bodies of the edit controls' validation
// events. Each returns true when the value is accepted; on refusal it puts its Czech message
// into message (replacing what it held) and returns false. None of them throws. A null text
// counts as empty, and lengths are counted in bytes.

// Empty, or a whole number from 1 to 999999, 99999, 9999, 999 or 9.
bool ValidateStringPNUM6(const char* value, TKXString& message);
bool ValidateStringPNUM5(const char* value, TKXString& message);
bool ValidateStringPNUM4(const char* value, TKXString& message);
bool ValidateStringPNUM3(const char* value, TKXString& message);
bool ValidateStringPNUM1(const char* value, TKXString& message);

// Empty, or a date in any of the day-month-year forms.
bool ValidateDate(const char* value, TKXString& message);

// Empty, or an e-mail address (further ones may follow after ";" and one more character).
bool ValidateEmail(const char* value, TKXString& message);
// Empty, or ";"-separated addresses each of which ValidateEmail accepts; blanks around an
// address do not count. Empties the message first, and names the first bad address by its
// number.
bool ValidateEmails(const char* value, TKXString& message);

// Birth number or company number: only digits and "/".
bool ValidateRCICO(const char* value, TKXString& message);

bool ValidateNonZeroInt(std::int32_t value, TKXString& message);
bool ValidateNonZeroInt64(std::int64_t value, TKXString& message);
bool ValidateNonZeroDword(std::uint32_t value, TKXString& message);
// 0 or above; NaN is refused.
bool ValidatePositiveDouble(double value, TKXString& message);

// Empty, or digits only with a value above 0.
bool ValidateNonZeroString(const char* value, TKXString& message);

// Blank (only spaces and control characters), or at most 15 characters.
bool ValidateHashId(const char* value, TKXString& message);

// Company number: empty, or at most 8 digits. No check digit is computed.
bool ValidateICO(const char* value, TKXString& message);
// VAT number: empty, or 10 to 12 characters, a country code of two capital letters and then
// digits. No check digit is computed.
bool ValidateDIC(const char* value, TKXString& message);
