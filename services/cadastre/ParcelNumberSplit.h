#pragma once

#include "platform/rtl/text/AnsiString.h"

// A parcel number as a person or a web page writes it ("St. 123/4", "123/4 díl 2", code page
// 1250) split into the digits of its stem, its subdivision (after "/") and its part (after
// "díl", lower case only). Never fails: what is no number gives empty parts.
void SplitParcelNumber(AnsiString text, AnsiString& stem, AnsiString& subdivision, AnsiString& part);
