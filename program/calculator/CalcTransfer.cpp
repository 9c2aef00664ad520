/*
 * Writes a result into a data item, either as an expression or converted to the type that the item
 * already has. The caller tests for an expression item first and uses StoreCalcExpression for it,
 * because StoreCalcValue accepts only numbers and strings.
 */
#include "program/calculator/CalcTransfer.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"
#include "core/numbers/KXExpression.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A negative or too large value would wrap around in an unsigned item: it stops at the ends.
template <typename Unsigned>
Unsigned Truncated(long double value) {
  // The limits are applied before the conversion, which is undefined for values out of range. For
  // a byte 300.7 becomes 255 and -2.5 becomes 0. NaN would pass through the clamp; TransferValue
  // has already turned it into 0.
  const long double whole = std::trunc(value);
  return Unsigned(std::clamp<long double>(whole, 0, std::numeric_limits<Unsigned>::max()));
}

}  // namespace

void StoreCalcExpression(TKXDataObject& data, const char* path, const AnsiString& text) {
  data.SetExpression(path, TKXExpression(text));
}

bool StoreCalcValue(TKXDataObject& data, const char* path, long double value, const AnsiString& lineText) {
  switch (data.TestData(path)) {
    case dtByte:
      data.SetByte(path, Truncated<std::uint8_t>(value));
      return true;
    case dtWord:
      data.SetWord(path, Truncated<std::uint16_t>(value));
      return true;
    case dtDword:
      data.SetDword(path, Truncated<std::uint32_t>(value));
      return true;
    case dtDouble:
      data.SetDouble(path, double(value));
      return true;
    case dtString:
      data.SetString(path, TKXString(lineText));
      return true;
    default:
      return false;
  }
}
