#pragma once

#include <string>
#include <vector>

#include "platform/rtl/system/WinTypes.h"
#include "platform/rtl/text/AnsiString.h"

// The statistical office's open data set "Obyvatelstvo k 31.12. podle pohlaví v obcích"
// (docs/lexicon.md): one CSV file, fields in double quotes separated by commas, the first line
// naming the columns, one figure a line.

// A municipality's population with permanent or long-term residence, both sexes together, at
// the reference date.
struct CsuPopulationRow {
  DWORD obec;
  std::string datum;  // YYYY-MM-DD, as the lexicon's data file writes dates
  DWORD pocet;
};

// Whether the file begins with the header of that data set, whatever the file's name.
bool IsCsuPopulationFile(const AnsiString& path);

// The municipalities' populations, in the order of the file. The columns are found by their
// names; lines of other figures (one sex, other territories, other variables) are left alone,
// and so is a figure the office leaves empty. A file that cannot be read, lacks a column read or
// has a line that cannot be read raises ELexikonFileError naming the file and the line; a last
// line cut short is named as a download that did not finish.
std::vector<CsuPopulationRow> ReadCsuPopulationFile(const AnsiString& path);
