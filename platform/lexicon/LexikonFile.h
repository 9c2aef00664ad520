#pragma once

#include <cstddef>
#include <string>

#include "LexikonData.h"
#include "platform/rtl/system/Exception.h"

// A lexicon data file that cannot be read or is damaged. The message, in Czech, names the
// file and, for a damaged line, its number.
class ELexikonFileError : public Exception {
 public:
  using Exception::Exception;
};

// A full register of the country takes a few megabytes; anything far larger is not one.
constexpr std::size_t kMaxLexikonFileSize = 64 * 1024 * 1024;

// The file's bytes, of a bounded size; raises ELexikonFileError when it cannot be read or is no
// regular file of at most maxSize bytes.
std::string ReadLexikonBytes(const AnsiString& path, std::size_t maxSize = kMaxLexikonFileSize);

// The message for a file whose last line ends in the middle of a record, with no line end after
// it: a download that did not finish. The file is named as "Číselník \"…\"" and the like.
AnsiString CutShortMessage(const AnsiString& file, std::size_t line, const AnsiString& reason);

// Reads a lexicon data file (UTF-8 text, described in docs/lexicon.md) whole: every line is
// checked, and the first fault raises ELexikonFileError.
LexikonData ReadLexikonFile(const AnsiString& path);
