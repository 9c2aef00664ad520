#pragma once

#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/AnsiString.h"

#include <functional>

// The program's command line: a document to open, or one of the batch modes that do their
// work and end without a window. The text is code page 1250.

// A keyword of a batch mode with nothing after it.
class ERangeError : public Exception {
 public:
  using Exception::Exception;
};

// The program's own arguments joined into one command line: separated by blanks, an argument
// holding a blank put in double quotes.
AnsiString JoinCommandLine(int argc, const char* const* argv);

// The token that starts at or after the 1-based position: after blanks, either the text
// between a double quote (or the closing typographic quote) and the next one of them (or
// the end), or the text up to the next blank. Raises ERangeError when only blanks, or
// nothing, remain from the position on.
AnsiString ExtractCommandToken(const AnsiString& text, std::size_t position);

// The work of the batch modes, brought by the subsystems that own it. Each answers whether
// it succeeded; an exception counts as a failure and its message is shown.
struct BatchModeHandlers {
  // Unpacks and verifies a signed package.
  std::function<bool(const AnsiString& packagePath)> verifyPackage;
  // Exports every appraisal of the folder for the price index into the output file.
  std::function<bool(const AnsiString& folder, const AnsiString& outputFile)> priceIndexExport;
};
// Returns the handlers it replaces.
BatchModeHandlers SetBatchModeHandlers(BatchModeHandlers handlers);

// Runs a batch mode when the command line asks for one ("XDE:" followed by a package, or
// "EXPORT" with "INDIR:" and "OUTFILE:"; keywords in any letter case) and returns true with
// the process's exit code: 0 when the work succeeded, 1 after a failure, which has been shown.
// Returns false when the program is to start normally.
bool HandleCommandLineModes(const AnsiString& commandLine, int& exitCode);
