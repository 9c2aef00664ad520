#pragma once

#include <string>

#include "LexikonData.h"
#include "platform/rtl/system/Exception.h"

// A lexicon data file that cannot be read or is damaged. The message, in Czech, names the
// file and, for a damaged line, its number.
class ELexikonFileError : public Exception {
 public:
  using Exception::Exception;
};

// The file's bytes, of a bounded size; raises ELexikonFileError when it cannot be read or is no
// regular file of a size a lexicon's data can have.
std::string ReadLexikonBytes(const AnsiString& path);

// Reads a lexicon data file (UTF-8 text, described in docs/lexicon.md) whole: every line is
// checked, and the first fault raises ELexikonFileError.
LexikonData ReadLexikonFile(const AnsiString& path);
