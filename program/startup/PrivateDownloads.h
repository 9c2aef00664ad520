#pragma once

#include "platform/rtl/text/AnsiString.h"

// Downloaded files go to a folder of this process that only the user can enter (mode 0700,
// a fresh unique name under the temporary folder), each under a unique name, so that nobody
// else can place or change a file that the program then reads or runs.

// The folder, without a trailing "/"; made at the first call and removed as the process ends
// when it is empty. Raises Exception when it cannot be made.
AnsiString PrivateDownloadFolder();

// Writes the bytes to a new file in the folder, named from the stem and a unique part, with
// the mode given (owner only), and returns its path. Raises Exception when it cannot.
AnsiString WritePrivateFile(const AnsiString& stem, const AnsiString& bytes, unsigned mode = 0600);
