#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/rtl/text/AnsiString.h"

// The tab-separated data files of the land tables (docs/land-tables.md): plain text, a byte
// order mark and Windows line ends accepted, empty lines and lines starting with "#" skipped.

// The file a land table is read from ("pozemky/hrre.tsv"): the user's own copy in the user's
// data folder first (LandTableUserFile), which needs no write access to the installation and
// which an update leaves alone; else the shipped one beside the program in share/, else the
// copy in the source tree of a build run from its build tree.
AnsiString LandTableFilePath(const char* relative);

// Where the user puts a full table of their own: "$XDG_DATA_HOME/Taxaro/" (else
// "~/.local/share/Taxaro/") and the relative path, whether the file is there or not.
AnsiString LandTableUserFile(const char* relative);

// Hands every row's fields to row, which answers false for a row that breaks the format.
// Raises EKXException naming the file ("what" starts the message) and, for a bad row, its line
// number; nothing read is kept by the caller then.
void ReadLandTableFile(const AnsiString& path, const char* what,
                       const std::function<bool(const std::vector<std::string_view>&)>& row);

// A whole decimal number, optionally negative, within [low, high].
bool ParseLandInteger(std::string_view text, std::int32_t low, std::int32_t high, std::int32_t& value);
