#pragma once

#include <string>

#include "platform/rtl/text/AnsiString.h"

// The code lists of the state's register of territorial identification as its open data
// publish them (docs/lexicon.md): one CSV file a list, unpacked side by side into one folder —
// regions "UI_VUSC.csv", districts "UI_OKRES.csv", municipalities "UI_OBEC.csv", parts of
// municipalities "UI_CAST_OBCE.csv" and cadastral areas "UI_KATASTRALNI_UZEMI.csv".

// Whether the file is one of those lists, by its name; the user points at any one of them.
bool IsRuianCodeListFile(const AnsiString& path);

// Reads the lists in the folder, checking every row, and gives the records still in force as
// the text of a lexicon data file. The lists give no postcodes, populations or prices of
// agricultural land: those stay empty. The first fault raises ELexikonFileError naming the
// file and its line.
std::string ConvertRuianCodeLists(const AnsiString& folder);
