/*
 * Reads a value as an unsigned number and tests it against a check-box command's number. A missing
 * value or another type reads as 0, which still leaves the box checked under cfBitClear.
 */
#include "report/engine/format/CheckBox.h"

#include "core/data/KXDataClass.h"
#include "report/engine/format/FieldFlags.h"

namespace {

// Bits beyond the value's 32 are clear.
bool BitSet(std::uint32_t value, std::int32_t bit) { return bit >= 0 && bit < 32 && ((value >> bit) & 1u) != 0; }

}  // namespace

std::uint32_t CheckValue(const void* value, std::uint8_t type) {
  if (!value) return 0;
  switch (type) {
    case dtBool:
    case dtByte:
      return *static_cast<const std::uint8_t*>(value);
    case dtWord:
      return *static_cast<const std::uint16_t*>(value);
    case dtDword:
      return *static_cast<const std::uint32_t*>(value);
    default:
      return 0;
  }
}

bool IsChecked(std::uint32_t flags, std::int32_t number, std::uint32_t value) {
  switch (flags) {
    case cfNotZero:
      return value != 0;
    case cfEquals:
      // Compared in 64 bits, so that -1 does not match 0xFFFFFFFF.
      return std::int64_t(value) == number;
    case cfBitSet:
      return BitSet(value, number);
    case cfBitClear:
      // A bit number outside 0 to 31 counts as clear, so 40 checks the box.
      return !BitSet(value, number);
    default:
      return false;
  }
}
