#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/lexicon/Lexikon.h"

// What a name of the index belongs to.
enum class LexikonNameKind { Obec, KatastralniUzemi };

// A municipality or a cadastral area with the places above it. For a municipality Kod and
// KodObce are the same.
struct LexikonNameEntry {
  LexikonNameKind Kind;
  DWORD Kod;
  AnsiString Nazev;
  DWORD KodObce;
  BYTE KodKraje;
  BYTE KodOkresu;
};

// The names of the lexicon's municipalities and cadastral areas, read once from its lists,
// found by the beginning of any of their words regardless of case and diacritics ("plz"
// finds Plzeň, "rican" Říčany and "Radošovice u Říčan"). Searching a full register as the
// user types must not walk all its names each time: every word start of every name is kept
// sorted, and a search is a range of that order.
class LexikonNameIndex {
 public:
  LexikonNameIndex() = default;
  // Reads the regions, districts, municipalities and their cadastral areas; a lexicon that
  // refuses its lists (one without data) gives an empty index.
  explicit LexikonNameIndex(ILexikon& lexikon);

  // The entries one of whose words begins with the text (several words of the text must
  // follow each other in the name), in the order of the lexicon's lists, a municipality
  // before its areas. A text without letters or digits finds nothing.
  std::vector<const LexikonNameEntry*> Find(const AnsiString& text) const;

  const std::vector<LexikonNameEntry>& Entries() const { return entries_; }

 private:
  void Add(LexikonNameEntry entry);

  std::vector<LexikonNameEntry> entries_;
  // The folded name from each of its word starts, with the entry's index, sorted.
  std::vector<std::pair<AnsiString, std::size_t>> wordStarts_;
};
