#pragma once

#include "platform/rtl/text/AnsiString.h"

// A private folder for the copies of embedded documents that a page hands to other programs
// (open, print). Each call makes a new folder in the system's temporary folder; it stays until
// the program exits, not just while its page is shown, because the program that opened a copy
// may still be showing it after the user has left the page. Empty when no folder can be made.
AnsiString MakeCopyFolder();
