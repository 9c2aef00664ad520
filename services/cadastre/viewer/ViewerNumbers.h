#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

// The empty value of an unsigned 32-bit item, read back as a number.
inline constexpr std::int64_t kViewerNoNumber = -1;

// The number in a title-deed or parcel text: the first run of digits and blanks (it starts at
// the first digit or blank), read as a decimal number with leading blanks allowed. Without such
// a run, with a blank after or between the digits, or beyond the unsigned 32-bit range:
// kViewerNoNumber. "LV 1234" gives 1234, "LV č. 1234" gives kViewerNoNumber (the run is the
// blank before "č").
std::int64_t NumberFromText(const AnsiString& text);
// The same as an unsigned 32-bit item's value: its empty value (all bits set) for no number.
std::uint32_t DwordFromText(const AnsiString& text);
