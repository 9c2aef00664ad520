#pragma once

#include <string>

// The platform's 8-bit string: bytes in code page 1250. Text crosses into Unicode only
// at the user-interface and operating-system edges (see Cp1250.h).
using AnsiString = std::string;
