/*
 * Recognises the batch modes on the command line and runs them through installed handlers. The
 * arguments are joined into one text, keywords are sought in it regardless of letter case, and
 * each value is read from the position behind its keyword. A job's outcome becomes exit code 0 or
 * 1. Handlers have to be installed before HandleCommandLineModes runs, or the mode ends in an
 * error message.
 */
#include "program/startup/CommandLine.h"

#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr char kQuote = '"';
constexpr char kClosingQuote = char(148);

BatchModeHandlers& BatchHandlers() {
  static BatchModeHandlers handlers;
  return handlers;
}

// Changes ASCII letters only and keeps the length, so a position found in the result is valid in
// the original text as well.
AnsiString Upper(AnsiString text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return text;
}

int Fail(const AnsiString& message) {
  ShowMessageBox(message, "Chyba", MB_OK | MB_ICONERROR);
  return 1;
}

// Runs one batch job and turns its outcome into the exit code.
int RunBatch(const std::function<bool()>& job) {
  // An exception is shown to the user; a job that returns false gives 1 without a message from
  // here.
  try {
    return job() ? 0 : 1;
  } catch (const std::exception& error) {
    return Fail(error.what());
  }
}

int VerifyPackage(const AnsiString& commandLine, std::size_t keyword) {
  const auto& handler = BatchHandlers().verifyPackage;
  if (!handler) return Fail("Ověření podepsaného balíčku není v této verzi programu k dispozici."_cp);
  // Positions count from 1, and "XDE:" has 4 characters: a keyword at index 0 gives 5, the
  // character after the colon. The token is read inside the job, so an error over a missing value
  // arises within RunBatch's try.
  return RunBatch([&] { return handler(ExtractCommandToken(commandLine, keyword + 1 + 4)); });
}

int ExportPriceIndex(const AnsiString& commandLine, std::size_t inDir, std::size_t outFile) {
  const auto& handler = BatchHandlers().priceIndexExport;
  if (!handler) return Fail("Export posudků pro cenový index není v této verzi programu k dispozici."_cp);
  return RunBatch([&] {
    // The 6 and 8 are the lengths of "INDIR:" and "OUTFILE:".
    return handler(ExtractCommandToken(commandLine, inDir + 1 + 6), ExtractCommandToken(commandLine, outFile + 1 + 8));
  });
}

// An argument with blanks is quoted as one token; a keyword's value ("INDIR:/a b") behind its
// keyword, since the batch modes read the token that follows the keyword.
AnsiString QuotedArgument(const AnsiString& argument) {
  // An argument that already contains a quote is left alone, since a second pair would end the
  // token early.
  if (argument.find(' ') == AnsiString::npos || argument.find(kQuote) != AnsiString::npos) return argument;
  const std::size_t colon = argument.find(':');
  // Only letters may precede the colon, so "a b:c" is quoted as a whole.
  const bool keyword = colon != AnsiString::npos && colon > 0 &&
                       std::all_of(argument.begin(), argument.begin() + colon,
                                   [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
  if (keyword) return argument.substr(0, colon + 1) + kQuote + argument.substr(colon + 1) + kQuote;
  return kQuote + argument + kQuote;
}

}  // namespace

AnsiString JoinCommandLine(int argc, const char* const* argv) {
  AnsiString line;
  // Starts at 1 to leave out the program's name.
  for (int i = 1; i < argc; ++i) {
    const AnsiString argument = cp1250::FromUtf8(argv[i]);
    if (!line.empty()) line += ' ';
    line += QuotedArgument(argument);
  }
  return line;
}

AnsiString ExtractCommandToken(const AnsiString& text, std::size_t position) {
  // Turns the position into an index; 0 is treated like 1.
  std::size_t i = position == 0 ? 0 : position - 1;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i >= text.size()) throw ERangeError("Na příkazové řádce chybí hodnota za klíčovým slovem."_cp);
  if (text[i] == kQuote || text[i] == kClosingQuote) {
    // Either kind of quote closes the token, whichever opened it; without a closing one the rest
    // of the text is taken.
    const std::size_t end = text.find_first_of(AnsiString{kQuote, kClosingQuote}, i + 1);
    return text.substr(i + 1, end == AnsiString::npos ? AnsiString::npos : end - i - 1);
  }
  const std::size_t end = text.find(' ', i);
  return text.substr(i, end == AnsiString::npos ? AnsiString::npos : end - i);
}

BatchModeHandlers SetBatchModeHandlers(BatchModeHandlers handlers) {
  // The replaced handlers go back to the caller, who can install them again later.
  BatchModeHandlers previous = std::move(BatchHandlers());
  BatchHandlers() = std::move(handlers);
  return previous;
}

bool HandleCommandLineModes(const AnsiString& commandLine, int& exitCode) {
  const AnsiString upper = Upper(commandLine);
  // Tested first, so it wins when "EXPORT" is present too.
  if (const std::size_t keyword = upper.find("XDE:"); keyword != AnsiString::npos) {
    exitCode = VerifyPackage(commandLine, keyword);
    return true;
  }
  if (upper.find("EXPORT") == AnsiString::npos) return false;
  const std::size_t inDir = upper.find("INDIR:");
  const std::size_t outFile = upper.find("OUTFILE:");
  // "EXPORT" without both values counts as no batch mode, and exitCode stays unset.
  if (inDir == AnsiString::npos || outFile == AnsiString::npos) return false;
  exitCode = ExportPriceIndex(commandLine, inDir, outFile);
  return true;
}
