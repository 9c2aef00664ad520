/*
 * Turns a 32-bit integer into decimal text by calling IntToStr.
 */
#include "core/text/IntToAnsi.h"

#include "platform/rtl/text/NumberFormat.h"

AnsiString IntToAnsi(std::int32_t value) { return IntToStr(int(value)); }
