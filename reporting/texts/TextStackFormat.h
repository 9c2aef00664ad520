#pragma once

#include "TextStackItem.h"

#include <cstdint>
#include <string_view>
#include <vector>

// The stack files "zasobnik.dat" (the user's) and "kxzasobnik.dat" (the maker's): a version
// byte, the offset of the index, the text blocks, and the index (count, then per item the
// name and the shortcut behind a one-byte length, the context key, the block's position and
// size, the time stamp and the default flag). Versions 1 to 3 of the user's file are read
// with their older entries and context keys; only version 4 is written.
inline constexpr std::uint8_t kTextStackVersion = 4;

// The context key of an item of an older stack file.
std::uint16_t ConvertOldContextKey(std::uint16_t key);

struct TTextStackIndex {
  std::uint32_t IndexOffset = 0;
  std::uint8_t Version = 0;
};

// Appends the user's items of the file's bytes to items, without their texts (they are read
// on demand); entries whose block lies outside the file are dropped, and so are the version-1
// keys from 32768 up that have no newer key. A version other than 1 to 4 raises EKXException,
// a damaged index EReadError; the items read before stay appended. loadTime is the time stamp
// that version 2 gives its items.
TTextStackIndex ReadUserStack(std::string_view bytes, std::uint32_t loadTime, std::vector<TPolozkaZasobniku>& items);

// Appends the maker's items with their texts read at once; keys stay as stored. A version
// above 4 raises EKXException.
TTextStackIndex ReadMakerStack(std::string_view bytes, std::vector<TPolozkaZasobniku>& items);

// The context key that an item imported from another stack file takes.
std::uint16_t MapImportedContextKey(std::uint16_t key);

// The text block of the item in the user's file; raises EReadError when it does not lie inside.
std::string_view StackTextBlock(std::string_view bytes, std::uint32_t position, std::uint32_t size);

// The whole user's file for the user's items, whose texts must all be loaded; sets each item's
// position and size. Names and shortcuts keep their first 255 bytes.
AnsiString WriteUserStack(std::vector<TPolozkaZasobniku*> items, std::uint32_t& indexOffset);
