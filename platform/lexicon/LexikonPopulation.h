#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/rtl/text/AnsiString.h"

// What adding the statistical office's population file to lexicon data gave.
struct LexikonPopulationAddition {
  AnsiString file;  // the population file's name, without its folder
  std::size_t added = 0;
  // Figures of municipalities the data do not know, left out, and how many municipalities.
  std::size_t unknownRows = 0;
  std::size_t unknownObce = 0;
  // The years of the figures added; 0 while none was.
  int firstYear = 0;
  int lastYear = 0;
};

// The statistical office's population file among the files of the folder (IsCsuPopulationFile),
// whatever its name; nothing when there is none. Two such files raise ELexikonFileError naming
// both, since either may be the one meant.
std::optional<AnsiString> FindCsuPopulationFile(const AnsiString& folder);

// Adds the populations of the file at the path (ReadCsuPopulationFile) to the text of a lexicon
// data file that has been checked, as its dated population rows: a figure replaces the row the
// text gives for the same municipality and date, the other rows stay. Figures of municipalities
// the text does not know are counted and left out. A file that cannot be read raises
// ELexikonFileError, leaving the text as it was.
LexikonPopulationAddition AddCsuPopulation(std::string& text, const AnsiString& path);
