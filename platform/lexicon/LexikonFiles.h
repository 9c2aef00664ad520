#pragma once

#include <memory>

#include "Lexikon.h"

// Where the lexicon's data file lies: "share/lexikon/obce.tsv" in the program's folder, and
// for a build run from its build tree, the source tree's "data/lexikon/obce.tsv". The
// program's own copy wins when both exist; without either, the program's path.
AnsiString LexikonDataFile();

// A lexicon over the data file at the path, such as a full register the user has obtained.
// A file that cannot be loaded still gives a lexicon, one that has no data and tells why.
std::shared_ptr<ILexikon> OpenLexikon(const AnsiString& path);

// A lexicon over the data file that comes with the program.
std::shared_ptr<ILexikon> OpenLexikon();
