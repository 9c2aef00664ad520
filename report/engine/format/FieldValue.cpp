/*
 * Turns a typed value into the text of a report field. The type code selects how the slot is read,
 * no-value marks and suppressed zeros are filtered out, and the number forms do the actual
 * formatting. The caller's text is changed only when the result is true.
 */
#include "report/engine/format/FieldValue.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataSlots.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "report/engine/format/FieldFlags.h"
#include "report/engine/format/NumberForms.h"
#include "report/engine/format/ReportSymbols.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

// The unsigned value, or none at the type's largest value, which marks "no value".
template <class T>
std::optional<std::uint64_t> Unsigned(const void* value) {
  const T number = SlotValue<T>(value);
  // A byte of 255 is therefore no value, while 254 is an ordinary number.
  if (number == std::numeric_limits<T>::max()) return std::nullopt;
  return number;
}

// The signed value, or none at the type's smallest value, which marks "no value".
template <class T>
std::optional<std::int64_t> Signed(const void* value) {
  const T number = SlotValue<T>(value);
  // For an 8-bit integer the mark is -128, which leaves -127 to 127 as real values.
  if (number == std::numeric_limits<T>::min()) return std::nullopt;
  return number;
}

std::optional<std::uint64_t> UnsignedValue(const void* value, std::uint8_t type) {
  switch (type) {
    case dtByte:
      return Unsigned<std::uint8_t>(value);
    case dtWord:
      return Unsigned<std::uint16_t>(value);
    case dtDword:
      return Unsigned<std::uint32_t>(value);
    default:
      // Reached for dtQword alone, because the caller passes only the four unsigned types.
      return Unsigned<std::uint64_t>(value);
  }
}

std::optional<std::int64_t> SignedValue(const void* value, std::uint8_t type) {
  switch (type) {
    case dtInt8:
      return Signed<std::int8_t>(value);
    case dtInt16:
      return Signed<std::int16_t>(value);
    case dtInt32:
      return Signed<std::int32_t>(value);
    default:
      // Likewise stands for dtInt64, the one signed type not listed above.
      return Signed<std::int64_t>(value);
  }
}

bool DoubleText(double value, std::uint32_t flags, std::int32_t digits, const TReportSymbols& symbols,
                TKXString& text) {
  // Zero is tested before rounding: under flNoZero 0.000001 writes nothing, but 0.001 shown to two
  // places still appears as a zero. The NaN test keeps empty values away from the number forms.
  if (std::isnan(value) || (HasFieldFlag(flags, flNoZero) && std::fabs(value) < 0.00001)) return false;
  text = DecimalForm(value, flags, digits, symbols);
  return true;
}

bool ExpressionText(const TKXExpression* expression, std::uint32_t flags, std::int32_t digits,
                    const TReportSymbols& symbols, TKXString& text) {
  if (!expression) return false;
  // Any flag asks for the computed result, formatted like a double; without flags the expression
  // itself is written as text. A result of NaN writes nothing.
  if (flags != 0) return DoubleText(double(expression->Evaluate()), flags, digits, symbols, text);
  text = *expression;
  symbols.NormalizeExpression(text);
  return true;
}

// A null string gives no text, but an empty one succeeds with an empty text. When both capital
// flags are set, flAllCapitals wins.
bool StringText(const TKXString* string, std::uint32_t flags, TKXString& text) {
  if (!string) return false;
  text = *string;
  if (HasFieldFlag(flags, flAllCapitals)) {
    text.ToUpper();
  } else if (HasFieldFlag(flags, flCapital) && !text.IsEmpty()) {
    // Raises the character at index 0, which is why an empty text is excluded first.
    text.ToUpper(0);
  }
  return true;
}

}  // namespace

bool FieldValueText(const void* value, std::uint8_t type, std::uint32_t flags, std::int32_t digits,
                    const TReportSymbols& symbols, TKXString& text) {
  if (!value) return false;
  switch (type) {
    case dtByte:
    case dtWord:
    case dtDword:
    case dtQword: {
      const std::optional<std::uint64_t> number = UnsignedValue(value, type);
      // The check for a missing number must stay first, since the zero test reads the optional.
      if (!number || (HasFieldFlag(flags, flNoZero) && *number == 0)) return false;
      text = UnsignedForm(*number, flags, digits, symbols);
      return true;
    }
    case dtList:
    case dtBundle: {
      const TKXList* list = SlotValue<const TKXList*>(value);
      // A list is written as its number of entries, and a null list as 0.
      text = UnsignedForm(list ? list->GetCount() : 0, flags, digits, symbols);
      return true;
    }
    case dtInt8:
    case dtInt16:
    case dtInt32:
    case dtInt64: {
      const std::optional<std::int64_t> number = SignedValue(value, type);
      if (!number || (HasFieldFlag(flags, flNoZero) && *number == 0)) return false;
      text = SignedForm(*number, flags, digits, symbols);
      return true;
    }
    case dtDouble:
      return DoubleText(SlotValue<double>(value), flags, digits, symbols, text);
    case dtExpression:
      return ExpressionText(SlotValue<const TKXExpression*>(value), flags, digits, symbols, text);
    case dtString:
      return StringText(SlotValue<const TKXString*>(value), flags, text);
    default:
      // Booleans end here too, so a plain field writes nothing for them.
      return false;
  }
}

bool IsRaisedInUnit(char c) { return (c >= '0' && c <= '9') || c == '+' || c == '-'; }
