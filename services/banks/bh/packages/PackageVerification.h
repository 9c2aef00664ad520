#pragma once

#include "platform/rtl/text/AnsiString.h"

// The command-line check of a signed package ("XDE:<package>"): it shows nothing, and its
// outcome is what it writes beside the package.

// Writes the message as the package's ".err" file, without a line end, replacing an earlier one.
void WritePackageErrorFile(const AnsiString& packagePath, const AnsiString& message);

// Reads the package, checks the detached signatures of its PDF and ".pos" entries and that one
// certificate made both, and then saves them as the package's ".pdf" and ".pos" files (true).
// Every failure writes its message to the ".err" file instead and gives false; nothing of the
// package is written then.
bool VerifyPackage(const AnsiString& packagePath);
