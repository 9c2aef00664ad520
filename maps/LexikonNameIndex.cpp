/*
 * Finds municipalities and cadastral areas by the beginning of any word in their names. The
 * constructor walks the lexicon from regions down to cadastral areas, and Add stores each folded
 * name once from every word start. One sort at the end makes the binary search in Find possible,
 * so entries added later would need a new sort. Find folds the searched text in the same way, so
 * both sides compare alike.
 */
#include "LexikonNameIndex.h"

#include <algorithm>
#include <functional>

#include "LexikonNameFold.h"

namespace {

// A list of the lexicon asked twice, as its interface wants: its pairs before the closing
// one, or none when the lexicon refuses it.
std::vector<LexikonPair> ListOfLexikon(const std::function<HRESULT(LexikonPair*, DWORD*)>& list) {
  // The first call passes no buffer and only learns how many pairs to make room for.
  DWORD count = 0;
  if (FAILED(list(nullptr, &count)) || count == 0) return {};
  std::vector<LexikonPair> pairs(count);
  DWORD written = count;
  if (FAILED(list(pairs.data(), &written)) || written == 0) return {};
  // The second call may report fewer pairs than the first, and the unfilled rest must not be read
  // as names.
  pairs.resize(written);
  if (pairs.back().Name == nullptr) pairs.pop_back();
  return pairs;
}

}  // namespace

LexikonNameIndex::LexikonNameIndex(ILexikon& lexikon) {
  for (const LexikonPair& kraj :
       ListOfLexikon([&](LexikonPair* b, DWORD* c) { return lexikon.LexikonListKraje(b, c); })) {
    const BYTE kodKraje = BYTE(kraj.Code);
    for (const LexikonPair& okres : ListOfLexikon(
             [&](LexikonPair* b, DWORD* c) { return lexikon.LexikonListOkresy(kodKraje, b, c); })) {
      const BYTE kodOkresu = BYTE(okres.Code);
      for (const LexikonPair& obec : ListOfLexikon([&](LexikonPair* b, DWORD* c) {
             return lexikon.LexikonListObce(kodKraje, kodOkresu, b, c);
           })) {
        // A municipality carries its code twice, as its own and as that of the municipality it
        // lies in, so both kinds of entry can be read alike.
        Add({LexikonNameKind::Obec, obec.Code, obec.Name, obec.Code, kodKraje, kodOkresu});
        for (const LexikonPair& ku : ListOfLexikon(
                 [&](LexikonPair* b, DWORD* c) { return lexikon.LexikonListKU(obec.Code, b, c); }))
          Add({LexikonNameKind::KatastralniUzemi, ku.Code, ku.Name, obec.Code, kodKraje, kodOkresu});
      }
    }
  }
  std::sort(wordStarts_.begin(), wordStarts_.end());
}

void LexikonNameIndex::Add(LexikonNameEntry entry) {
  // Taken before the entry is appended, this is the position it will have in entries_.
  const std::size_t index = entries_.size();
  const AnsiString folded = FoldLexikonName(entry.Nazev);
  // A folded name "a b c" is stored as "a b c", "b c" and "c", all with the same index, so a text
  // beginning at a later word finds it too.
  for (std::size_t start = 0; start < folded.size();) {
    wordStarts_.emplace_back(folded.substr(start), index);
    const std::size_t space = folded.find(' ', start);
    if (space == AnsiString::npos) break;
    start = space + 1;
  }
  entries_.push_back(std::move(entry));
}

std::vector<const LexikonNameEntry*> LexikonNameIndex::Find(const AnsiString& text) const {
  const AnsiString prefix = FoldLexikonName(text);
  // An empty prefix would match every word start and return the whole index.
  if (prefix.empty()) return {};
  std::vector<std::size_t> found;
  auto it = std::lower_bound(wordStarts_.begin(), wordStarts_.end(), prefix,
                             [](const auto& start, const AnsiString& key) { return start.first < key; });
  // In sorted order all starts with this prefix stand in one run from the lower bound, so the
  // first one that differs ends the search.
  for (; it != wordStarts_.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
    found.push_back(it->second);
  // A name can match at several of its words. Sorting the indexes brings its repeats together for
  // unique and restores the order in which the lexicon listed the entries.
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  std::vector<const LexikonNameEntry*> entries;
  entries.reserve(found.size());
  // The pointers lead into entries_, so they hold only while the index lives and gets no new
  // entries.
  for (const std::size_t index : found) entries.push_back(&entries_[index]);
  return entries;
}
