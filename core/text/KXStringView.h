#pragma once

#include "core/text/KXString.h"

#include <string_view>

// The library's text read as a view, its length taken from the string rather than from its 0 byte.
inline std::string_view View(const TKXString& text) { return {text.c_str(), text.Length()}; }
