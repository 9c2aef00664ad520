#pragma once

#include "platform/rtl/files/IniFile.h"
#include "platform/rtl/text/AnsiString.h"

#include <vector>

// A private copy of the user's "kontexty.ini" in which the phrase editor changes the phrases
// of the contexts; the program's own copy and the file stay as they are until Commit.
class TContextPhraseFile {
 public:
  // Reads the file at KontextyIniPath; a missing file gives an empty copy.
  TContextPhraseFile();
  // Reads the given file (tests).
  explicit TContextPhraseFile(const AnsiString& path);

  // The contexts the editor lists: the sections of the program's own phrases, in their order.
  static std::vector<AnsiString> Contexts();

  // The phrases of the context: of every stored line the text after its first "=", a line
  // without "=" whole.
  std::vector<AnsiString> Phrases(const AnsiString& context) const;
  // Replaces the context's phrases by the lines, under the keys "0", "1", ... in their order;
  // no lines leave the context's section empty.
  void SetPhrases(const AnsiString& context, const std::vector<AnsiString>& lines);

  const AnsiString& FileName() const { return ini_.FileName(); }
  // Writes the copy to its file in one step (a failure raises and leaves the file as it was)
  // and makes the program read its phrases again.
  void Commit() const;

 private:
  TMemIniFile ini_;
};
