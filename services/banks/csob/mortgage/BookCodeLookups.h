#pragma once

#include "core/classes/KXBasic.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <string_view>

// A row of the XML export's code tables: a code and its text; a table ends with the code -1.
using CodePair = CodeTextItem;
inline constexpr std::int32_t kCodePairEnd = -1;

// The first row of a code book whose code text equals the text; null when none does before the
// end row or there is no book.
const BookCodeItem* FindBookCodeRow(std::string_view codeText, const BookCodeItem* table);
// The row at the zero-based index; null for a negative index, one at or past the end row, or no
// book.
const BookCodeItem* BookCodeRowAt(int index, const BookCodeItem* table);

// The text of the first row with the code; empty when none has it.
AnsiString CodeText(std::int32_t code, const CodePair* table);
// The program's single-bit flags in the bank's bit positions: the k-th row of the table names
// the program's bit that the bank writes as bit k.
std::uint32_t MapFlagBits(std::uint32_t flags, const CodePair* table);
