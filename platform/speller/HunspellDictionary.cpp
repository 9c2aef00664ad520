/*
 * Wraps a hunspell object so that callers pass and receive AnsiString while the dictionary files
 * keep their own encoding. Open settles that encoding once, from the affix file; each lookup
 * converts the word into it, and suggestions are converted back on the way out.
 */
#include "platform/speller/HunspellDictionary.h"

#include <hunspell/hunspell.hxx>

#include <filesystem>

std::unique_ptr<THunspellDictionary> THunspellDictionary::Open(const std::string& basePath) {
  const std::string affix = basePath + ".aff";
  const std::string words = basePath + ".dic";
  std::error_code error;
  // With the error_code overload, a path that cannot be queried counts as a missing file instead
  // of throwing.
  if (!std::filesystem::is_regular_file(affix, error) || !std::filesystem::is_regular_file(words, error))
    return nullptr;
  const TDictionaryEncoding encoding = ReadDictionaryEncoding(affix);
  if (encoding == TDictionaryEncoding::Unknown) return nullptr;
  auto hunspell = std::make_unique<Hunspell>(affix.c_str(), words.c_str());
  // The constructor is private, so make_unique could not call it.
  return std::unique_ptr<THunspellDictionary>(new THunspellDictionary(std::move(hunspell), encoding));
}

THunspellDictionary::THunspellDictionary(std::unique_ptr<Hunspell> hunspell, TDictionaryEncoding encoding)
    : hunspell_(std::move(hunspell)), encoding_(encoding) {}

THunspellDictionary::~THunspellDictionary() = default;

bool THunspellDictionary::Check(const AnsiString& word) const {
  return hunspell_->spell(ToDictionaryText(encoding_, word));
}

std::vector<AnsiString> THunspellDictionary::Suggest(const AnsiString& word) const {
  std::vector<AnsiString> out;
  for (const std::string& suggestion : hunspell_->suggest(ToDictionaryText(encoding_, word)))
    out.push_back(FromDictionaryText(encoding_, suggestion));
  return out;
}
