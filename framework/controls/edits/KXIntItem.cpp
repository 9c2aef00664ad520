/*
 * Maps each integer type to the matching accessor of the data object, so that callers can work
 * with one signed 64-bit number whatever the item's width.
 */
#include "KXIntItem.h"

#include "core/data/KXDataObject.h"

std::int64_t ReadIntItem(TKXDataObject* data, const char* path, eIntType type) {
  switch (type) {
    case itByte: return data->GetByte(path);
    case itWord: return data->GetWord(path);
    case itDWord: return data->GetDword(path);
    case itInt8: return data->GetInt8(path);
    case itInt16: return data->GetInt16(path);
    case itInt32: return data->GetInt32(path);
    case itQWord: return std::int64_t(data->GetQword(path));
    case itInt64: return data->GetInt64(path);
  }
  // Reached only by a type outside the eight listed; WriteIntItem writes nothing for such a type.
  return 0;
}

// The casts keep only the low bits, so the caller checks the range first: 300 written as itByte
// would be stored as 44.
void WriteIntItem(TKXDataObject* data, const char* path, eIntType type, std::int64_t value) {
  switch (type) {
    case itByte: data->SetByte(path, std::uint8_t(value)); return;
    case itWord: data->SetWord(path, std::uint16_t(value)); return;
    case itDWord: data->SetDword(path, std::uint32_t(value)); return;
    case itInt8: data->SetInt8(path, std::int8_t(value)); return;
    case itInt16: data->SetInt16(path, std::int16_t(value)); return;
    case itInt32: data->SetInt32(path, std::int32_t(value)); return;
    case itQWord: data->SetQword(path, std::uint64_t(value)); return;
    case itInt64: data->SetInt64(path, value); return;
  }
}
