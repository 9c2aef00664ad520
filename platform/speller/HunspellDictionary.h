#pragma once

#include "platform/rtl/text/AnsiString.h"
#include "platform/speller/DictionaryEncoding.h"

#include <memory>
#include <string>
#include <vector>

class Hunspell;

// One hunspell dictionary (an affix file and a word file) answering in code page 1250.
class THunspellDictionary {
 public:
  // Opens "<base>.aff" and "<base>.dic" (a native path without the extension). Nothing when
  // either file is missing or the affix file names a character set we cannot convert to.
  static std::unique_ptr<THunspellDictionary> Open(const std::string& basePath);
  ~THunspellDictionary();

  bool Check(const AnsiString& word) const;
  // Best first, as hunspell orders them.
  std::vector<AnsiString> Suggest(const AnsiString& word) const;

 private:
  THunspellDictionary(std::unique_ptr<Hunspell> hunspell, TDictionaryEncoding encoding);

  std::unique_ptr<Hunspell> hunspell_;
  TDictionaryEncoding encoding_;
};
