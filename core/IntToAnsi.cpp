/*
 * Turns a 32-bit integer into text by way of IntToStr.
 */
#include "IntToAnsi.h"

#include "platform/rtl/NumberFormat.h"

AnsiString IntToAnsi(std::int32_t value) { return IntToStr(int(value)); }
