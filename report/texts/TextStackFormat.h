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

// Appends the items of another user's stack file of version 3 or 4 with their texts, as new
// changed user items: a version-4 key through MapImportedContextKey, a version-3 item without
// context nor default flag. An empty block that lies past the end is dropped. Any damage (a
// version other than 3 or 4, a block reaching past the end) raises EReadError; the items read
// before stay appended.
void ReadImportedStack(std::string_view bytes, std::vector<TPolozkaZasobniku>& items);

// The text block of the item in the user's file; raises EReadError when it does not lie inside.
std::string_view StackTextBlock(std::string_view bytes, std::uint32_t position, std::uint32_t size);

// The whole user's file for the user's items, whose texts must all be loaded; sets each item's
// position and size. Names and shortcuts keep their first 255 bytes.
AnsiString WriteUserStack(std::vector<TPolozkaZasobniku*> items, std::uint32_t& indexOffset);

// Whether the user's file can take the changed items behind its old blocks: its index lies
// inside it, and every unchanged item's block lies before that index, where the new blocks
// cannot overwrite it.
bool CanAppendUserStack(std::string_view old, std::uint32_t oldIndexOffset,
                        const std::vector<TPolozkaZasobniku*>& items);
// The user's file after a save that keeps it: the old bytes up to the old index (the
// unchanged items' blocks stay where they are), from there the blocks of the changed items
// (Modified) in order, then the index of every item; bytes of a longer old file beyond the new
// index stay, unread. Sets the changed items' positions and sizes; their texts must be loaded.
AnsiString AppendUserStack(std::string_view old, std::uint32_t oldIndexOffset, std::vector<TPolozkaZasobniku*> items,
                           std::uint32_t& indexOffset);
