#pragma once

#include <functional>
#include <vector>

#include "platform/lexicon/Lexikon.h"

// A list of the lexicon asked twice, as its interface wants: its pairs before the closing
// one, or none when the lexicon refuses it (one without data).
std::vector<LexikonPair> LexikonListPairs(const std::function<HRESULT(LexikonPair*, DWORD*)>& list);

std::vector<LexikonPair> KrajeOf(ILexikon& lexikon);
std::vector<LexikonPair> OkresyOf(ILexikon& lexikon, BYTE kodKraje);
std::vector<LexikonPair> ObceOf(ILexikon& lexikon, BYTE kodKraje, BYTE kodOkresu);
std::vector<LexikonPair> KatastralniUzemiOf(ILexikon& lexikon, DWORD kodObce);
std::vector<LexikonPair> CastiObceOf(ILexikon& lexikon, DWORD kodObce);
