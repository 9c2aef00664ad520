#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <string>

// What the box says when the options cannot be saved: the failure as it was raised, then what
// keeps the file from the disk and what the user can do about that one cause, in Czech: a folder
// that takes no file from this user (the one "Options.dat" goes into or, where that is missing,
// the nearest one above it that exists, as the folder is made in it), a folder standing at the
// file's own place, or a full disk.
AnsiString OptionsNotSavedText(const AnsiString& failure, const std::string& optionsFolder);
