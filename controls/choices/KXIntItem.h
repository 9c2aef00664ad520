#pragma once

#include <cstdint>

class TKXDataObject;

// The type of the integer item a choice control is bound to. A selection box also binds a
// code-list item (itBookCode); a stand-alone radio button a Bool item (itBool).
enum eIntType : std::uint8_t { itByte, itWord, itDWord, itInt8, itInt16, itInt32, itBookCode, itBool };
using eSelectionIntType = eIntType;

// The item's value as a 32-bit number: unsigned types are widened, signed ones sign-extended.
std::int32_t ReadIntItem(TKXDataObject* data, const char* path, eIntType type);
// Writes the value into the item; the small types keep its low bits.
void WriteIntItem(TKXDataObject* data, const char* path, eIntType type, std::int32_t value);
// The value by which an item of the type holds nothing, as a 32-bit number.
std::int32_t EmptyIntValue(eIntType type);
