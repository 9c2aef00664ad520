/*
 * Every list goes through LexikonListPairs, which asks for the size first and the pairs second;
 * the other functions only bind the place whose list is wanted. A refusal and an empty list look
 * the same to callers.
 */
#include "LexikonLists.h"

std::vector<LexikonPair> LexikonListPairs(const std::function<HRESULT(LexikonPair*, DWORD*)>& list) {
  DWORD count = 0;
  if (FAILED(list(nullptr, &count)) || count == 0) return {};
  std::vector<LexikonPair> pairs(count);
  // The count goes in as the buffer's capacity and comes back as the number of pairs filled in.
  DWORD written = count;
  if (FAILED(list(pairs.data(), &written)) || written == 0) return {};
  pairs.resize(written);
  // The closing pair has a null name: three places and the closing pair come as four, and three
  // are returned.
  if (pairs.back().Name == nullptr) pairs.pop_back();
  return pairs;
}

std::vector<LexikonPair> KrajeOf(ILexikon& lexikon) {
  return LexikonListPairs([&](LexikonPair* b, DWORD* c) { return lexikon.LexikonListKraje(b, c); });
}

std::vector<LexikonPair> OkresyOf(ILexikon& lexikon, BYTE kodKraje) {
  return LexikonListPairs([&](LexikonPair* b, DWORD* c) { return lexikon.LexikonListOkresy(kodKraje, b, c); });
}

std::vector<LexikonPair> ObceOf(ILexikon& lexikon, BYTE kodKraje, BYTE kodOkresu) {
  return LexikonListPairs(
      [&](LexikonPair* b, DWORD* c) { return lexikon.LexikonListObce(kodKraje, kodOkresu, b, c); });
}

std::vector<LexikonPair> KatastralniUzemiOf(ILexikon& lexikon, DWORD kodObce) {
  return LexikonListPairs([&](LexikonPair* b, DWORD* c) { return lexikon.LexikonListKU(kodObce, b, c); });
}

std::vector<LexikonPair> CastiObceOf(ILexikon& lexikon, DWORD kodObce) {
  return LexikonListPairs([&](LexikonPair* b, DWORD* c) { return lexikon.LexikonListCastiObce(kodObce, b, c); });
}
