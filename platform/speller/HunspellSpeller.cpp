/*
 * Answers spelling questions from one hunspell dictionary and two word lists, which Start opens.
 * The queries share one rule: a null main_ means not started or failed, and then every word
 * passes, no suggestions come and additions are dropped.
 */
#include "platform/speller/HunspellSpeller.h"

#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/speller/HunspellDictionary.h"

THunspellSpeller::THunspellSpeller() = default;

THunspellSpeller::THunspellSpeller(TSpellerFolders folders) : folders_(std::move(folders)) {}

THunspellSpeller::~THunspellSpeller() = default;

void THunspellSpeller::Start() {
  if (started_) return;
  // Set before anything can throw, so a failed start is not tried again by the next call.
  started_ = true;
  const TSpellerFolders& folders = folders_ ? *folders_ : SpellerFolders();
  main_ = THunspellDictionary::Open(NativePath(folders.mainDictionary));
  // Leaves both word lists without a path; AddUserWord tests main_ and so never saves to them.
  if (!main_) throw Exception("nelze otevřít hlavní slovník"_cp);
  maker_ = TUserDictionary(folders.makerDictionary);
  user_ = TUserDictionary(UserDictionaryPath(folders.userFolder));
}

bool THunspellSpeller::CheckMainWord(const AnsiString& word) const {
  return !main_ || main_->Check(word);
}

bool THunspellSpeller::CheckWord(const AnsiString& word) const {
  return CheckMainWord(word) || user_.Knows(word) || maker_.Knows(word);
}

std::vector<AnsiString> THunspellSpeller::SimilarWords(const AnsiString& word) const {
  if (!main_) return {};
  return main_->Suggest(word);
}

void THunspellSpeller::AddUserWord(TUserWordType type, const AnsiString& word) {
  if (main_) user_.Add(type, word);
}
