#pragma once

#include "platform/rtl/text/AnsiString.h"

// Replaces the first occurrence of the pattern and searches again from the start of the text,
// until the pattern no longer occurs. An empty pattern changes nothing.
AnsiString ReplaceText(AnsiString text, const AnsiString& pattern, const AnsiString& replacement);

// Every "&lt" becomes "<", then every "&gt" becomes ">" (a following ";" stays). Requests are
// built as markup from the start and never pass through this: it would turn a "<" typed in a
// parameter into markup.
AnsiString UnescapeAngleBrackets(const AnsiString& text);
