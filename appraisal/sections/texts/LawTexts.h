#pragma once

#include "core/text/KXString.h"

// The law and help texts are RTF files that ship in the folder "Zákony" of the program folder;
// the program reads them and never writes them.

// The path of the named file of the law-text folder below the program folder (which ends with
// "/"). The name is taken as the caller gives it: file names are case-sensitive here.
TKXString LawTextPath(const TKXString& programDir, const TKXString& fileName);
