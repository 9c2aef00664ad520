#pragma once

#include "core/text/KXString.h"

// The program's own folders, each ending with "/". On Linux the maker's folder and the
// product's sub-folder are one folder, the user's application data location of "Taxaro".

// The user's application data folder; the empty text when the system cannot name it.
TKXString AppDataDir();
// The user's state folder of the program, where the recovery copies lie; the empty text when
// the system cannot name it.
TKXString AppStateDir();
// The user's documents folder + "Posudky a Odhady/": where appraisals are kept.
TKXString DocumentsDir();
