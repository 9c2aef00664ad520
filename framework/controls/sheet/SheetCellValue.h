#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TKXDataObject;

// The exact value a cell shows, by which its text is kept: two cells' texts agree when their
// keys are equal. Items of types that hold no plain value give an empty key, which is never
// taken from the cache.
struct TCellValueKey {
  std::uint8_t type = 0;
  std::uint64_t bits = 0;
  AnsiString text;

  bool Cacheable() const { return type != 0; }
  bool operator==(const TCellValueKey&) const = default;
};

// Whether the text holds nothing but blanks.
bool IsBlankText(const AnsiString& text);

// The key of the item of the type at the path.
TCellValueKey ReadCellValueKey(TKXDataObject* data, const char* path, std::uint8_t type);

// Whether the type code is one of the integer types a cell formats.
bool IsSheetIntegerType(std::uint8_t type);
// The item of an integer type as a signed 64-bit value (unsigned 64-bit values as their bits).
std::int64_t ReadSheetInteger(TKXDataObject* data, const char* path, std::uint8_t type);
// Whether the value is the "not filled in" value of its integer type.
bool IsEmptyInteger(std::uint8_t type, std::int64_t value);

// An integer in a cell: grouped when `grouping`, zero-padded to `fixedDigits` digits; unsigned
// 64-bit values above the signed range are written as the unsigned numbers they are.
AnsiString SheetIntegerText(std::uint8_t type, std::int64_t value, int fixedDigits, bool grouping);
// A real number in a cell with exactly `decimals` decimals; empty for NaN.
AnsiString SheetDoubleText(double value, int decimals, bool grouping);
