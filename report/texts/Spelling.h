#pragma once

#include "platform/rtl/text/AnsiString.h"

struct TSpellCheckResult;

// Starts the program's speller once per process (TSpeller::Start): a failed start raises its
// Exception the first time and leaves the speller started without dictionaries.
void InitSpellChecker();

// The body of every rich-text editor's spell-check event: starts the speller, drops
// spIgnored and marks the word misspelled when none of the three dictionaries knows it.
void CheckWordSpelling(const AnsiString& word, TSpellCheckResult& result);
