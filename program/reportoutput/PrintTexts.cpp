/*
 * Defines the page-field texts, empty at start, and RTF mode, off.
 */
#include "PrintTexts.h"

AnsiString PrintCopyText;
AnsiString PrintReviewNumberText;
bool RtfExportMode = false;
