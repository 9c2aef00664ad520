#pragma once

#include "core/text/KXString.h"

#include <cstdint>
#include <memory>
#include <string_view>

struct TBookMarkItem;

// The template language as written in a template's hidden text: field references in square
// brackets, conditions, loops, function calls, includes, check boxes and one-character marks.

// Decodes the one command at the front of the text, removes the characters it takes from the
// front and reports their count. Null, with the text unchanged, when the front is no command.
// The id is left to the caller.
std::unique_ptr<TBookMarkItem> DecodeCommand(TKXString& text, std::uint32_t& consumed);

// From the cursor: skips blanks and takes the text up to the first of "(", ")", ",", "]",
// "|" or the end, where the cursor stays. Blanks inside and at the end belong to the text.
TKXString _GetString(std::string_view text, std::size_t& cursor);

// Reads field flags at the cursor into the item until "]" or a character that is no flag,
// where the cursor stays.
void _DecodeFieldFlag(std::string_view text, std::size_t& cursor, TBookMarkItem& item);
