/*
 * Edits context phrases in an in-memory ini file, which Commit writes out before the program
 * reloads its own phrases.
 */
#include "report/contexts/ContextPhraseFile.h"

#include "appraisal/sections/texts/ContextTexts.h"
#include "core/errors/KXException.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <string>

TContextPhraseFile::TContextPhraseFile() : TContextPhraseFile(KontextyIniPath()) {}

TContextPhraseFile::TContextPhraseFile(const AnsiString& path) : ini_(path) {}

std::vector<AnsiString> TContextPhraseFile::Contexts() {
  std::vector<AnsiString> contexts;
  // The names come from the program's phrases and not from ini_, so uncommitted edits do not
  // affect this list.
  ListContextSections(contexts);
  return contexts;
}

std::vector<AnsiString> TContextPhraseFile::Phrases(const AnsiString& context) const {
  std::vector<AnsiString> phrases;
  for (const AnsiString& line : ini_.ReadSectionValues(context)) {
    // Only the first "=" separates the key, so "0=a=b" yields the phrase "a=b".
    const auto equals = line.find('=');
    phrases.emplace_back(equals == AnsiString::npos ? line : AnsiString(line.substr(equals + 1)));
  }
  return phrases;
}

void TContextPhraseFile::SetPhrases(const AnsiString& context, const std::vector<AnsiString>& lines) {
  // Erased first, because three new phrases over five old ones would otherwise leave keys "3" and
  // "4" behind.
  ini_.EraseSection(context);
  if (lines.empty()) {
    // The ini file makes a section only with a value: one written and taken away again leaves
    // the context's section standing, empty.
    ini_.WriteString(context, "0", "");
    ini_.DeleteKey(context, "0");
    return;
  }
  for (std::size_t i = 0; i < lines.size(); ++i) ini_.WriteString(context, std::to_string(i), lines[i]);
}

void TContextPhraseFile::Commit() const {
  if (ini_.FileName().empty())
    throw EKXException("Kontextové nabídky nelze uložit: není určena složka uživatelských dat."_cp);
  ini_.UpdateFile();
  // Must follow the write, so that the reload reads the new file.
  ReloadContextTexts();
}
