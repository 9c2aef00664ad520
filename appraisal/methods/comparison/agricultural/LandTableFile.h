#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/rtl/text/AnsiString.h"

// The tab-separated data files of the land tables (docs/land-tables.md): plain text, a byte
// order mark and Windows line ends accepted, empty lines and lines starting with "#" skipped.

// The shipped file under the data folder ("pozemky/hrre.tsv"): beside the program in share/,
// else the copy in the source tree of a build run from its build tree.
AnsiString LandTableFilePath(const char* relative);

// Hands every row's fields to row, which answers false for a row that breaks the format.
// Raises EKXException naming the file ("what" starts the message) and, for a bad row, its line
// number; nothing read is kept by the caller then.
void ReadLandTableFile(const AnsiString& path, const char* what,
                       const std::function<bool(const std::vector<std::string_view>&)>& row);

// A whole decimal number, optionally negative, within [low, high].
bool ParseLandInteger(std::string_view text, std::int32_t low, std::int32_t high, std::int32_t& value);
