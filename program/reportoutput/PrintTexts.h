#pragma once

#include "platform/rtl/text/AnsiString.h"

// What the page fields of a report's headers and footers print, set by each output command
// before it generates or prints and kept until the next one sets them.

// The copy number of the field "VYHOTOVENI".
extern AnsiString PrintCopyText;
// The appraisal number of the field "POSUDEK".
extern AnsiString PrintReviewNumberText;
// On while a report is generated for RTF output.
extern bool RtfExportMode;
