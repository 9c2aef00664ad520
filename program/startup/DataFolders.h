#pragma once

#include "core/text/KXString.h"

// The program's data folders, each ending with "/" unless the user typed it otherwise. On
// Linux the maker's folder and the product's are one folder: the user's application data
// location of the program.

// The product's application-data folder when product is true, else the maker's.
TKXString AppDataDir(bool product);
// "Adresar"."Adresar userdata" as stored when "Is userdata manual" is set, else the product's
// folder. Read from the options at every call.
TKXString UserDataDir();
// The same option when it is set, else the maker's folder.
TKXString CompanyUserDataDir();
