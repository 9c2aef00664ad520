#pragma once

#include "platform/rtl/text/AnsiString.h"
#include "platform/speller/UserDictionary.h"

#include <vector>

// The process-wide spell checker: a main dictionary, the maker's word list and the user's
// dictionary "USER.DIC". Words are code page 1250. Main thread only.
class TSpeller {
 public:
  virtual ~TSpeller() = default;

  // Starts the speller once: the first call opens the dictionaries and raises Exception with
  // the user's text when it cannot; every later call returns at once, whatever the first
  // one did.
  virtual void Start() = 0;
  virtual bool IsStarted() const = 0;
  // True when the main dictionary knows the word. A speller that failed to start knows every
  // word, so that nothing is marked that nobody could check.
  virtual bool CheckMainWord(const AnsiString& word) const = 0;
  // True when any of the three dictionaries knows the word (same rule after a failed start).
  virtual bool CheckWord(const AnsiString& word) const = 0;
  // The main dictionary's suggestions, best first; none after a failed start.
  virtual std::vector<AnsiString> SimilarWords(const AnsiString& word) const = 0;
  // Puts the word into the user's dictionary; nothing after a failed start.
  virtual void AddUserWord(TUserWordType type, const AnsiString& word) = 0;
};

// The speller the program uses: one over hunspell with the folders of SpellerFolders.h unless
// another one is installed.
TSpeller& CurrentSpeller();
// Installs a speller that the caller keeps alive (nullptr restores the program's own) and
// returns the one installed before (nullptr for the program's own).
TSpeller* SetSpeller(TSpeller* speller);

// The verdict set of a rich-text editor's spell-check event.
enum class TSpellCheckFlag { spIgnored = 1, spMisSpelled = 2, spHyphenate = 4 };
struct TSpellCheckResult {
  unsigned flags = 0;

  bool Contains(TSpellCheckFlag flag) const { return (flags & unsigned(flag)) != 0; }
  void Include(TSpellCheckFlag flag) { flags |= unsigned(flag); }
  void Exclude(TSpellCheckFlag flag) { flags &= ~unsigned(flag); }
};
