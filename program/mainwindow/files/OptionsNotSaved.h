#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <string>

// What the box says when the options cannot be saved: the failure as it was raised, then which
// folder takes no file from this user, why, and what the user can do about it, in Czech. The
// folder is the one "Options.dat" goes into or, where that is missing, the nearest one above it
// that exists, as the folder is made in it.
AnsiString OptionsNotSavedText(const AnsiString& failure, const std::string& optionsFolder);
