#pragma once

#include "platform/speller/Speller.h"
#include "platform/speller/SpellerFolders.h"
#include "platform/speller/UserDictionary.h"

#include <memory>
#include <optional>

class THunspellDictionary;

// The speller over hunspell: the main dictionary is a hunspell dictionary, the maker's and
// the user's are word lists of our own (UserDictionary.h).
class THunspellSpeller : public TSpeller {
 public:
  // Opens the folders that SpellerFolders() names when it starts.
  THunspellSpeller();
  explicit THunspellSpeller(TSpellerFolders folders);
  ~THunspellSpeller() override;

  // Raises "nelze otevřít hlavní slovník" when the main dictionary is missing or written in a
  // character set we cannot convert to; the speller then stays started without dictionaries.
  void Start() override;
  bool IsStarted() const override { return started_; }
  bool CheckMainWord(const AnsiString& word) const override;
  bool CheckWord(const AnsiString& word) const override;
  std::vector<AnsiString> SimilarWords(const AnsiString& word) const override;
  void AddUserWord(TUserWordType type, const AnsiString& word) override;

 private:
  std::optional<TSpellerFolders> folders_;
  bool started_ = false;
  std::unique_ptr<THunspellDictionary> main_;
  TUserDictionary maker_;
  TUserDictionary user_;
};
