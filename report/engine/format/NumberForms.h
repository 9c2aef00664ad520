#pragma once

#include "core/text/KXString.h"

#include <cstdint>

struct TReportSymbols;

// A number as a field writes it under its flags (TFieldFlag); digits is the count of a digit
// flag. Each form ends with the symbols' number normalisation, without grouping under "t".

// Roman numerals, letters, words, zero-padded digits, money or plain digits.
TKXString UnsignedForm(std::uint64_t value, std::uint32_t flags, std::int32_t digits, const TReportSymbols& symbols);
// As the unsigned form, and also the sign alone; zero padding counts the sign.
TKXString SignedForm(std::int64_t value, std::uint32_t flags, std::int32_t digits, const TReportSymbols& symbols);
// Money with two decimals, words, the sign alone, a number rounded half up to the digit
// flag's decimals, or six decimals.
TKXString DecimalForm(double value, std::uint32_t flags, std::int32_t digits, const TReportSymbols& symbols);
