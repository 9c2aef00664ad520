#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <set>

// How a word joins a user dictionary: skipped from now on, or learned as a correct word.
enum class TUserWordType {
  Ignore = 1,  // "Přeskakovat"
  Learn = 2,   // "Přidat do slovníku"
};

// A word list of our own beside the hunspell dictionary: the maker's "CORVINA.DIC" and the
// user's "USER.DIC". The file is code page 1250 text, one word a line; a line "1<tab>word"
// holds a skipped word, "2<tab>word" or a bare word a learned one.
class TUserDictionary {
 public:
  TUserDictionary() = default;
  // Reads the file at the path (code page 1250); a missing or unreadable file is an empty
  // dictionary, and the path stays the one an addition saves to.
  explicit TUserDictionary(AnsiString path);

  bool Knows(const AnsiString& word) const;
  // Adds the word and saves the whole list in place of the file, creating its folder when
  // missing. A word already there under the same type changes nothing. A failed save raises
  // EFCreateError or EWriteError; the word stays known for this run.
  void Add(TUserWordType type, const AnsiString& word);

  const std::set<AnsiString>& Ignored() const { return ignored_; }
  const std::set<AnsiString>& Learned() const { return learned_; }

 private:
  void Save() const;

  AnsiString path_;
  std::set<AnsiString> ignored_;
  std::set<AnsiString> learned_;
};
