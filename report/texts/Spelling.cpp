/*
 * Starts the speller before each check. A known word leaves spMisSpelled as the caller passed it.
 */
#include "Spelling.h"

#include "platform/speller/Speller.h"

void InitSpellChecker() { CurrentSpeller().Start(); }

void CheckWordSpelling(const AnsiString& word, TSpellCheckResult& result) {
  InitSpellChecker();
  result.Exclude(TSpellCheckFlag::spIgnored);
  if (!CurrentSpeller().CheckWord(word)) result.Include(TSpellCheckFlag::spMisSpelled);
}
