#pragma once

#include <string>
#include <string_view>

// Numbers as the schema writer's value holders and facets write and read them: "." as the
// decimal point whatever the user's locale, rounding through the library's own conversion
// (half away from zero), never through printf or the C++ streams' locale.
namespace XSD {

// Fixed-point notation with exactly `decimals` decimals (none, and no point, for 0 or fewer),
// a leading "-" for a negative value that does not round to zero; "nan", "inf", "-inf" for
// values that are not finite.
std::string FixedText(double value, int decimals);

// The number that FixedText writes for the value.
double RoundedToDecimals(double value, int decimals);

// General notation with at most 6 significant digits, as a default-formatted stream writes it:
// 1, 0.01, 1e-05, 1.5e+07.
std::string GeneralText(double value);

// The shortest text that reads back as exactly the value.
std::string ExactText(double value);

// The number at the very start of the text, read as a stream extracts one without skipping
// blanks: optional sign, digits, optional "." and fraction, optional exponent; reading stops at
// the first character that cannot continue it. False, with the value untouched, when the text
// does not start with a number or the number is beyond a double's range.
bool ReadLeadingNumber(std::string_view text, double& value);

}  // namespace XSD
