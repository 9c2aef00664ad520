#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

// The conversion test of the hidden "Test pro MAC" command: a signed and an unsigned 64-bit
// number with their floating-point conversions, written as decimal text.

// Values of 2^63 and more are converted without passing through the signed range.
long double QwordToDouble(std::uint64_t value);

// "Test:", then "       int64 [<n>] ToDouble [<n as floating point>]" and
// "       qword [<u>] ToDouble [<u as floating point>]", lines ended by CR LF.
AnsiString ConversionTestText(std::int64_t signedValue, std::uint64_t unsignedValue);
