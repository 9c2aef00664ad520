/*
 * Reads and writes an integer item whose type is known only at run time, and gives its empty
 * value. All three functions exchange std::int32_t, so a caller can treat the types alike. A
 * code-list item is not handled: it reads as 0 and a write does nothing.
 */
#include "KXIntItem.h"

#include "core/KXDataObject.h"
#include "core/KXEmptyValues.h"

std::int32_t ReadIntItem(TKXDataObject* data, const char* path, eIntType type) {
  switch (type) {
    case itByte: return data->GetByte(path);
    case itWord: return data->GetWord(path);
    // Values above 2147483647 come out negative, 0xFFFFFFFF as -1; the cast in WriteIntItem
    // restores the same bits.
    case itDWord: return std::int32_t(data->GetDword(path));
    case itInt8: return data->GetInt8(path);
    case itInt16: return data->GetInt16(path);
    case itInt32: return data->GetInt32(path);
    case itBool: return data->GetBool(path) ? 1 : 0;
    case itBookCode: break;
  }
  return 0;
}

void WriteIntItem(TKXDataObject* data, const char* path, eIntType type, std::int32_t value) {
  switch (type) {
    // Of 300 a Byte item keeps 44.
    case itByte: data->SetByte(path, std::uint8_t(value)); break;
    case itWord: data->SetWord(path, std::uint16_t(value)); break;
    case itDWord: data->SetDword(path, std::uint32_t(value)); break;
    case itInt8: data->SetInt8(path, std::int8_t(value)); break;
    case itInt16: data->SetInt16(path, std::int16_t(value)); break;
    case itInt32: data->SetInt32(path, value); break;
    case itBool: data->SetBool(path, value != 0); break;
    case itBookCode: break;
  }
}

std::int32_t EmptyIntValue(eIntType type) {
  switch (type) {
    case itByte: return kEmptyByte;
    case itWord: return kEmptyWord;
    // Cast as in ReadIntItem, so the two results can be compared directly.
    case itDWord: return std::int32_t(kEmptyDword);
    case itInt8: return kEmptyInt8;
    case itInt16: return kEmptyInt16;
    case itInt32: return kEmptyInt32;
    case itBool:
    case itBookCode: break;
  }
  return 0;
}
