// Command lines that a second start hands over through the local socket, and that the
// desktop passes with the names of files: split into tokens and run through the batch
// modes, whose work does nothing here.
#include "FuzzInput.h"

#include "program/startup/CommandLine.h"

namespace commandlinefuzz {

TAXARO_FUZZ_ENTRY(command_line) {
  static const BatchModeHandlers previous =
      SetBatchModeHandlers({[](const AnsiString&) { return true; },
                            [](const AnsiString&, const AnsiString&) { return true; }});
  (void)previous;
  const AnsiString commandLine(BytesOf(data, size));
  for (std::size_t position = 1; position <= commandLine.size() + 1; ++position) {
    try {
      const AnsiString token = ExtractCommandToken(commandLine, position);
      if (token.size() > commandLine.size()) Broken("a token is longer than its command line");
    } catch (const ERangeError&) {
    }
  }
  int exitCode = -1;
  if (HandleCommandLineModes(commandLine, exitCode) && exitCode != 0 && exitCode != 1)
    Broken("a batch mode ended with an exit code other than 0 or 1");
  return 0;
}

}  // namespace commandlinefuzz
