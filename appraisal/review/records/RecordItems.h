#pragma once

#include <cstdint>

class TKXDataObject;

// What an item of a record holds, asked of any record without knowing the item's type.

// Whether the item holds its type's empty value (empty text, all bits of a whole number set,
// NaN); a record without the item counts as empty.
bool IsEmptyItem(TKXDataObject& record, const char* item);
// Whether the rich-text item holds no text; a record without the item counts as empty.
bool IsEmptyRichText(TKXDataObject& record, const char* item);
// A whole-number item of any width; 0 when the record lacks it.
std::uint32_t WholeItem(TKXDataObject& record, const char* item);
// The root's sub-record at the path; null when the root has none.
TKXDataObject* SubRecord(TKXDataObject& root, const char* path);
