#pragma once

#include <cstdint>

// The web clients report a failed transfer with the error codes and English texts of the
// Windows Internet functions, which their messages and logs have always shown.

// The text of the code: the first row of the table with that code; an empty text for a code
// the table lacks. The texts are constant and live for the whole run.
const char* WinInetErrorText(std::uint32_t code);

// The error code that stands for a libcurl result (a CURLcode): 0 for success, the nearest
// Windows Internet code for a failure, and the internal error for a failure without one.
std::uint32_t WinInetErrorFromCurl(int curlResult);
