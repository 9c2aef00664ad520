#pragma once

#include "platform/rtl/text/AnsiString.h"

// Where the speller finds its dictionaries. Paths are code page 1250.
struct TSpellerFolders {
  // The main dictionary: the path of its ".aff" and ".dic" files without the extension.
  AnsiString mainDictionary;
  // The maker's word list "CORVINA.DIC".
  AnsiString makerDictionary;
  // The folder of the user's "USER.DIC", used as a prefix exactly as stored (the option
  // "Adresar splch" ends with its separator); one without a separator gets "/".
  AnsiString userFolder;
};

// Debian's Czech dictionary of hunspell-cs, the maker's list in the program's shipped data and
// the user's data folder.
TSpellerFolders DefaultSpellerFolders();

// The folders the program's own speller opens when it starts; the shell sets the user folder
// from its options before the first check.
const TSpellerFolders& SpellerFolders();
void SetSpellerFolders(TSpellerFolders folders);

// Whether the main dictionary's ".aff" and ".dic" files are there, so that checking can start.
bool MainDictionaryPresent(const TSpellerFolders& folders);

// The user's dictionary within a folder: "USER.DIC" after it.
AnsiString UserDictionaryPath(const AnsiString& userFolder);
