#pragma once

#include "platform/rtl/text/AnsiString.h"

// A name as the lexicon's search compares it: lower case, letters without their diacritics,
// and every run of characters that are neither letters nor digits one space, so that
// "Plzeň-město" reads "plzen mesto". Text and result are code page 1250.
AnsiString FoldLexikonName(const AnsiString& name);
