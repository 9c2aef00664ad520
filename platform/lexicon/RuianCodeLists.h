#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/rtl/text/AnsiString.h"

// The code lists of the state's register of territorial identification as its open data
// publish them (docs/lexicon.md): one CSV file a list, unpacked side by side into one folder —
// regions "UI_VUSC.csv", districts "UI_OKRES.csv", municipalities "UI_OBEC.csv", parts of
// municipalities "UI_CAST_OBCE.csv" and cadastral areas "UI_KATASTRALNI_UZEMI.csv".

// Whether the file is one of those lists, by its name; the user points at any one of them.
bool IsRuianCodeListFile(const AnsiString& path);

// A row the conversion left out because it cannot be read: the list, the line and why.
struct RuianSkippedRow {
  AnsiString list;
  std::size_t line = 0;
  AnsiString reason;
};

struct RuianConversion {
  // The records in force as the text of a lexicon data file.
  std::string text;
  // Rows that cannot be read, in the order of the lists.
  std::vector<RuianSkippedRow> unreadable;
  // Rows left out because a record they belong to could not be read.
  std::size_t dependents = 0;
  // Records no longer in force, and the parts and areas of such municipalities.
  std::size_t ended = 0;
};

// Reads the lists in the folder, checking every row. The lists give no postcodes,
// populations or prices of agricultural land: those stay empty. A row that cannot be read is
// left out and named, and so is what belongs to it; a list that is missing or has no header
// with the columns read raises ELexikonFileError naming the file.
RuianConversion ConvertRuianCodeLists(const AnsiString& folder);
