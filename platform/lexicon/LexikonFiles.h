#pragma once

#include <memory>

#include "Lexikon.h"

// Where the lexicon's data file lies: the user's own data loaded into the program
// (LexikonUserDataFile) when there are any, else "share/lexikon/obce.tsv" in the program's
// folder, and for a build run from its build tree, the source tree's "data/lexikon/obce.tsv".
// The program's own copy wins over the source tree's; without either, the program's path.
AnsiString LexikonDataFile();

// Where data the user loads into the program are kept: "lexikon/obce.tsv" in the user's
// application data folder, never over the sample that comes with the program.
AnsiString LexikonUserDataFile();

// Loads a data file the user has obtained into the program: the file is checked whole, and
// only a file that loads is copied to LexikonUserDataFile, durably, so that a crash leaves the
// former data or the whole new file, and becomes the program's data at once (OpenLexikon()). A
// path naming one of the register's code lists (IsRuianCodeListFile) loads the lists of its
// folder, converted to the lexicon's format, leaving out the rows that cannot be read, with the
// populations of the statistical office's file among them (FindCsuPopulationFile); a path naming
// that population file (IsCsuPopulationFile) adds its populations to the data in force. True
// with the summary of what was loaded and left out (LexikonLoadSummaryText); false with the
// loader's message (or the system's, when the copy fails), and nothing changed.
bool InstallLexikonDataFile(const AnsiString& path, AnsiString& message);

// A lexicon over the data file at the path, such as a full register the user has obtained.
// A file that cannot be loaded still gives a lexicon, one that has no data and tells why.
std::shared_ptr<ILexikon> OpenLexikon(const AnsiString& path);

// A lexicon over the program's data, with a current record and a current date of its own. The
// data are those of LexikonDataFile(), read when first needed, again when it names another
// file (another user's data folder) and again while a read has given none; the program's
// lexicons share them, and the data that
// InstallLexikonDataFile loads take their place in every lexicon opened here, open appraisals'
// included, from its next call on.
std::shared_ptr<ILexikon> OpenLexikon();
