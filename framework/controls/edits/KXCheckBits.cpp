/*
 * Translates between a check state and a data item of one of four types. Reading and writing both
 * choose by the item type first and then, for integers, by whether a bit number is given; a bit is
 * written by reading the item, changing the one bit with WithBit and writing the whole item back.
 */
#include "KXCheckBits.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"

std::uint32_t WithBit(std::uint32_t value, int bitNr, bool set, int width) {
  if (bitNr < 0 || bitNr >= width) return value;
  // For the value 5, setting bit 1 gives 5 | 2 = 7 and clearing bit 2 gives 5 & ~4 = 1.
  const std::uint32_t mask = std::uint32_t(1) << bitNr;
  return set ? value | mask : value & ~mask;
}

namespace {

// Callers must sort out a negative bitNr first, as shifting by it is undefined; the width test
// guards the upper end.
bool BitOf(std::uint32_t value, int bitNr, int width) { return bitNr < width && ((value >> bitNr) & 1u) != 0; }

}  // namespace

bool ReadCheckItem(TKXDataObject* data, const char* path, eCheckIntType type, int bitNr) {
  switch (type) {
    case eCheckIntType::itBool: return data->GetBool(path);
    case eCheckIntType::itByte: {
      const std::uint8_t value = data->GetByte(path);
      return bitNr < 0 ? value != 0 : BitOf(value, bitNr, 8);
    }
    case eCheckIntType::itWord: {
      const std::uint16_t value = data->GetWord(path);
      return bitNr < 0 ? value != 0 : BitOf(value, bitNr, 16);
    }
    case eCheckIntType::itDword: {
      const std::uint32_t value = data->GetDword(path);
      return bitNr < 0 ? value != 0 && value != kEmptyDword : BitOf(value, bitNr, 32);
    }
  }
  return false;
}

bool WriteCheckItem(TKXDataObject* data, const char* path, eCheckIntType type, int bitNr, bool checked) {
  switch (type) {
    case eCheckIntType::itBool:
      // Compared before writing, because the result must tell whether the item really changed.
      if (data->GetBool(path) == checked) return false;
      data->SetBool(path, checked);
      return true;
    case eCheckIntType::itByte:
      data->SetByte(path, std::uint8_t(bitNr < 0 ? checked : WithBit(data->GetByte(path), bitNr, checked, 8)));
      return false;
    case eCheckIntType::itWord:
      data->SetWord(path, std::uint16_t(bitNr < 0 ? checked : WithBit(data->GetWord(path), bitNr, checked, 16)));
      return false;
    case eCheckIntType::itDword:
      data->SetDword(path, bitNr < 0 ? std::uint32_t(checked) : WithBit(data->GetDword(path), bitNr, checked, 32));
      return false;
  }
  return false;
}
