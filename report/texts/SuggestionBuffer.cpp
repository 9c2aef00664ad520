/*
 * Takes words from the front until one would overflow the buffer: with 256 bytes a lone word of
 * 254 letters still fits (1 + 254 + 1), one of 255 does not.
 */
#include "report/texts/SuggestionBuffer.h"

std::vector<AnsiString> FitSuggestionBuffer(const std::vector<AnsiString>& suggestions, std::size_t bufferSize) {
  std::vector<AnsiString> out;
  std::size_t used = 1;  // the empty word that ends the list
  for (const auto& word : suggestions) {
    if (word.empty() || used + word.size() + 1 > bufferSize) break;
    used += word.size() + 1;
    out.push_back(word);
  }
  return out;
}
