/*
 * Reads an item of a data object by its type code into a comparable key, and turns integers and
 * reals into cell text. Integers of every width travel as a signed 64-bit value, so the type code
 * has to go along with the value: it selects the empty marker and tells whether a negative value
 * stands for a large unsigned one.
 */
#include "SheetCellValue.h"

#include "framework/controls/edits/KXIntItem.h"
#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"
#include "core/numbers/KXExpression.h"
#include "platform/rtl/text/FormatSettings.h"

#include <bit>
#include <cmath>

namespace {

eIntType IntTypeOf(std::uint8_t type) {
  switch (type) {
    case dtByte: return itByte;
    case dtWord: return itWord;
    case dtDword: return itDWord;
    case dtInt8: return itInt8;
    case dtInt16: return itInt16;
    case dtInt32: return itInt32;
    case dtQword: return itQWord;
    default: return itInt64;
  }
}

// Digits grouped by three with the user's thousands separator.
AnsiString GroupedDigits(const AnsiString& digits) {
  AnsiString text;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The digits left, n - i, decide the place: 1234567 gets a separator before i = 1 and i = 4,
    // where 6 and 3 digits remain. The test i > 0 keeps 123456 from starting with one.
    if (i > 0 && (n - i) % 3 == 0) text += FormatSettings.ThousandSeparator;
    text += digits[i];
  }
  return text;
}

}  // namespace

bool IsBlankText(const AnsiString& text) {
  return text.find_first_not_of(" \t\r\n") == AnsiString::npos;
}

bool IsSheetIntegerType(std::uint8_t type) {
  switch (type) {
    case dtByte:
    case dtWord:
    case dtDword:
    case dtInt8:
    case dtInt16:
    case dtInt32:
    case dtInt64:
    case dtQword: return true;
    default: return false;
  }
}

std::int64_t ReadSheetInteger(TKXDataObject* data, const char* path, std::uint8_t type) {
  return ReadIntItem(data, path, IntTypeOf(type));
}

bool IsEmptyInteger(std::uint8_t type, std::int64_t value) { return value == IntTypeRange(IntTypeOf(type)).empty; }

TCellValueKey ReadCellValueKey(TKXDataObject* data, const char* path, std::uint8_t type) {
  TCellValueKey key;
  switch (type) {
    case dtBool: key.bits = data->GetBool(path) ? 1 : 0; break;
    case dtDouble: {
      const double value = data->GetDouble(path);
      // Every NaN shows the same empty text.
      key.bits = std::isnan(value) ? 0x7FF8000000000000ull : std::bit_cast<std::uint64_t>(value);
      break;
    }
    case dtString: key.text = AnsiString(data->GetString(path)); break;
    case dtExpression: key.text = AnsiString(data->GetExpression(path)); break;
    case dtBookCode: key.text = AnsiString(data->GetBookCode(path)); break;
    default:
      // The key's type is still 0 here, so the key returned early is not cacheable.
      if (!IsSheetIntegerType(type)) return key;
      key.bits = std::uint64_t(ReadSheetInteger(data, path, type));
      break;
  }
  key.type = type;
  return key;
}

AnsiString SheetIntegerText(std::uint8_t type, std::int64_t value, int fixedDigits, bool grouping) {
  // A dtQword with its top bit set arrives negative: -1 is written as 18446744073709551615. Such
  // values have 19 or 20 digits, and fixedDigits is not applied to them.
  if (type != dtQword || value >= 0) return FormatIntValue(value, fixedDigits, grouping);
  const AnsiString digits = std::to_string(std::uint64_t(value));
  return grouping ? GroupedDigits(digits) : digits;
}

AnsiString SheetDoubleText(double value, int decimals, bool grouping) {
  if (std::isnan(value)) return {};
  return FormatDoubleValue(value, decimals, grouping);
}
