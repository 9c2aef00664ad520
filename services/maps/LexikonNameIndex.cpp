/*
 * The constructor walks regions, districts and municipalities, storing every name once in entries_
 * and once per word in wordStarts_. Find then takes a range of the sorted word starts and maps it
 * back to entries.
 */
#include "LexikonNameIndex.h"

#include <algorithm>

#include "LexikonLists.h"
#include "LexikonNameFold.h"

LexikonNameIndex::LexikonNameIndex(ILexikon& lexikon) {
  for (const LexikonPair& kraj : KrajeOf(lexikon)) {
    const BYTE kodKraje = BYTE(kraj.Code);
    for (const LexikonPair& okres : OkresyOf(lexikon, kodKraje)) {
      const BYTE kodOkresu = BYTE(okres.Code);
      for (const LexikonPair& obec : ObceOf(lexikon, kodKraje, kodOkresu)) {
        Add({LexikonNameKind::Obec, obec.Code, obec.Name, obec.Code, kodKraje, kodOkresu});
        for (const LexikonPair& ku : KatastralniUzemiOf(lexikon, obec.Code))
          Add({LexikonNameKind::KatastralniUzemi, ku.Code, ku.Name, obec.Code, kodKraje, kodOkresu});
      }
    }
  }
  // Find's binary search depends on this order, so it has to follow the last Add.
  std::sort(wordStarts_.begin(), wordStarts_.end());
}

void LexikonNameIndex::Add(LexikonNameEntry entry) {
  const std::size_t index = entries_.size();
  const AnsiString folded = FoldLexikonName(entry.Nazev);
  for (std::size_t start = 0; start < folded.size();) {
    // "plzen mesto" is stored as "plzen mesto" and as "mesto". Keeping the rest of the name is
    // what lets a text of several words match.
    wordStarts_.emplace_back(folded.substr(start), index);
    const std::size_t space = folded.find(' ', start);
    if (space == AnsiString::npos) break;
    start = space + 1;
  }
  entries_.push_back(std::move(entry));
}

std::vector<const LexikonNameEntry*> LexikonNameIndex::Find(const AnsiString& text) const {
  const AnsiString prefix = FoldLexikonName(text);
  // An empty prefix would match every entry.
  if (prefix.empty()) return {};
  std::vector<std::size_t> found;
  auto it = std::lower_bound(wordStarts_.begin(), wordStarts_.end(), prefix,
                             [](const auto& start, const AnsiString& key) { return start.first < key; });
  for (; it != wordStarts_.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
    found.push_back(it->second);
  // Sorting by index restores the lists' order and brings together the duplicates of a name with
  // several matching words.
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  std::vector<const LexikonNameEntry*> entries;
  entries.reserve(found.size());
  // The pointers lead into entries_, so they must not outlive the index.
  for (const std::size_t index : found) entries.push_back(&entries_[index]);
  return entries;
}
