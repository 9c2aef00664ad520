#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <string_view>
#include <vector>

// The parts that hold something, joined by the separator: an empty part leaves no separator
// behind, and no part at all gives the empty text.
AnsiString JoinedParts(const std::vector<AnsiString>& parts, std::string_view separator);
