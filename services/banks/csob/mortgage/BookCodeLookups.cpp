/*
 * Searches the code tables row by row up to their end row, a null code in the books and -1 in the
 * pairs; a null table counts as empty.
 */
#include "services/banks/csob/mortgage/BookCodeLookups.h"

const BookCodeItem* FindBookCodeRow(std::string_view codeText, const BookCodeItem* table) {
  for (const BookCodeItem* row = table; row && row->code; ++row)
    if (codeText == row->code) return row;
  return nullptr;
}

const BookCodeItem* BookCodeRowAt(int index, const BookCodeItem* table) {
  if (!table || index < 0) return nullptr;
  for (const BookCodeItem* row = table; row->code; ++row, --index)
    if (index == 0) return row;
  return nullptr;
}

AnsiString CodeText(std::int32_t code, const CodePair* table) {
  for (const CodePair* row = table; row && row->code != kCodePairEnd; ++row)
    if (row->code == code) return row->text ? AnsiString(row->text) : AnsiString();
  return {};
}

// With rows 4, 1, 2 the flags 5 give 3: bit 4 is in row 0 and becomes 1, bit 1 is in row 1 and
// becomes 2. Bits without a row are dropped.
std::uint32_t MapFlagBits(std::uint32_t flags, const CodePair* table) {
  std::uint32_t result = 0;
  for (int shift = 0; shift < 32; ++shift) {
    const std::uint32_t bit = std::uint32_t(1) << shift;
    if (!(flags & bit)) continue;
    std::uint32_t bankBit = 1;
    for (const CodePair* row = table; row && row->code != kCodePairEnd; ++row, bankBit <<= 1)
      if (std::uint32_t(row->code) == bit) result |= bankBit;
  }
  return result;
}
