#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <string>
#include <string_view>

// The character set a hunspell dictionary is written in, named by the "SET" line of its
// affix file. Words inside the program are code page 1250; they cross into the dictionary's
// set and back here.
enum class TDictionaryEncoding {
  Latin1,   // hunspell's default when the affix file names no set
  Latin2,   // "ISO8859-2"
  Cp1250,   // "microsoft-cp1250"
  Utf8,     // "UTF-8"
  Unknown,  // a set we cannot convert to
};

// The set named by the first "SET" line of the affix file's text.
TDictionaryEncoding EncodingFromAffix(std::string_view affixText);
// Reads the affix file (a native path) and names its set; Unknown when it cannot be read.
TDictionaryEncoding ReadDictionaryEncoding(const std::string& affixPath);

// A character the target set lacks becomes "?", so the word is simply not known.
std::string ToDictionaryText(TDictionaryEncoding encoding, const AnsiString& word);
AnsiString FromDictionaryText(TDictionaryEncoding encoding, std::string_view text);
