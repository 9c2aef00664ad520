#pragma once

#include "platform/rtl/text/AnsiString.h"
#include "platform/rtl/text/FormatSettings.h"

// The field readers of the rent-roll imports. A line of a rent-roll text (code page 1250) is
// consumed from its front: a field is the text up to the next ";", and taking it removes it
// with its ";". A line without a further ";" gives empty fields and stays as it is, so the last
// column a line delivers is the one followed by a ";". Quotes mean nothing to the readers.

// Drops the euro sign, "$", "?", quotes, apostrophes and "/", and an "m" right before a "?"
// (what is left of "m²" after a conversion to code page 1250 lost the superscript).
void CleanRentRollLine(AnsiString& line);

// The next field without its surrounding blanks; always succeeds.
bool ReadRentRollText(AnsiString& line, AnsiString& text);

// True for a text with a ":" or with exactly two ".".
bool LooksLikeDateTime(const AnsiString& text);
// Drops every space and no-break space (0xA0), the thousands groups of spreadsheet exports.
AnsiString RemoveNumberSpaces(const AnsiString& text);

// The next field as a number, NaN when empty. A field that looks like a date ("d.m.yyyy",
// optionally followed by a blank and "h:m[:s]") gives its day count from 30 December 1899
// with the time as the fraction of the day; any other field is a decimal number with the
// settings' separator. A field that is neither fails, leaving NaN.
bool ReadRentRollNumber(AnsiString& line, double& number, const TFormatSettings& settings);

// The next field as a date text: a text with a "." is kept as it is, an empty field stays
// empty, and anything else is read as a spreadsheet day count and written "d.m.yyyy". A
// field that is no day count fails, leaving the text empty.
bool ReadRentRollDate(AnsiString& line, AnsiString& text, const TFormatSettings& settings);

// Without the leading and trailing blanks and control characters.
AnsiString TrimRentRollText(const AnsiString& text);
