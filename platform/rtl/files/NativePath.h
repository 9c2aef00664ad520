#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <string>

// Paths inside the program are code page 1250 and may carry "\" from stored files; the
// file system takes UTF-8 with "/". These convert at that edge.
std::string NativePath(const AnsiString& path);
AnsiString FromNativePath(const std::string& native);
