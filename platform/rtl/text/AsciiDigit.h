#pragma once

// A decimal digit of ASCII. Unlike std::isdigit it does not follow the locale and takes any
// char, the bytes of code page 1250 above 127 included.
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
