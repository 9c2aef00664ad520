#pragma once

#include "platform/rtl/text/AnsiString.h"

class TWPRichText;

// Inserts a merge field of the name at the text's caret, shown by its name; answers the
// caret after it.
int InsertFieldAtCaret(TWPRichText& text, const AnsiString& name);
