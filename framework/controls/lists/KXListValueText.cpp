/*
 * Turns a value inside a data object into column text or an image index. Both functions ask the
 * element for a pointer to the value and its type code, then read the memory as that type.
 * WholeNumber serves both by widening seven integer types to one signed type; the remaining types
 * are handled by each function itself.
 */
#include "KXListValueText.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "platform/rtl/text/NumberFormat.h"

#include <cmath>
#include <string>

namespace {

// The type must be the one the type code names, as the memory is read without a check.
template <class T>
T ValueAt(const void* value) {
  return *static_cast<const T*>(value);
}

// Returns false and leaves number alone for other types. dtQword is left out because values above
// 9223372036854775807 do not fit a long long.
bool WholeNumber(std::uint8_t type, const void* value, long long& number) {
  switch (type) {
    case dtByte: number = ValueAt<std::uint8_t>(value); return true;
    case dtWord: number = ValueAt<std::uint16_t>(value); return true;
    case dtDword: number = ValueAt<std::uint32_t>(value); return true;
    case dtInt8: number = ValueAt<std::int8_t>(value); return true;
    case dtInt16: number = ValueAt<std::int16_t>(value); return true;
    case dtInt32: number = ValueAt<std::int32_t>(value); return true;
    case dtInt64: number = ValueAt<std::int64_t>(value); return true;
    default: return false;
  }
}

}  // namespace

AnsiString ListValueText(TKXDataObject& element, const char* path, const AnsiString& nanText) {
  std::uint8_t type = dtNone;
  const void* value = element.GetData(path, type, TKXDataObject::kNoIndex);
  if (!value) return {};
  long long number = 0;
  if (WholeNumber(type, value, number)) return std::to_string(number);
  switch (type) {
    case dtQword: return std::to_string(ValueAt<std::uint64_t>(value));
    case dtDouble: {
      const double real = ValueAt<double>(value);
      // With an empty nanText, a NaN goes on to the number formatting.
      if (std::isnan(real) && !nanText.empty()) return nanText;
      return FloatToStrF(real, ffNumber, 15, 2);
    }
    // From here on the slot holds a pointer to the object, which may be null: texts and files then
    // give empty text, lists a count of 0.
    case dtString: {
      const TKXString* text = ValueAt<const TKXString*>(value);
      return text ? AnsiString(*text) : AnsiString();
    }
    case dtExpression: {
      const TKXExpression* expression = ValueAt<const TKXExpression*>(value);
      return expression ? AnsiString(*expression) : AnsiString();
    }
    case dtList:
    case dtBundle: {
      const TKXList* list = ValueAt<const TKXList*>(value);
      return std::to_string(list ? list->GetCount() : 0);
    }
    case dtFile: {
      const TKXFile* file = ValueAt<const TKXFile*>(value);
      return file ? file->FileName() : AnsiString();
    }
    default: return {};
  }
}

int ListValueIndex(TKXDataObject& element, const char* path) {
  std::uint8_t type = dtNone;
  const void* value = element.GetData(path, type, TKXDataObject::kNoIndex);
  if (!value) return -1;
  long long number = 0;
  if (WholeNumber(type, value, number)) return int(number);
  if (type == dtQword) return int(ValueAt<std::uint64_t>(value));
  if (type == dtDouble) {
    const double real = ValueAt<double>(value);
    // The range is tested before the cast because converting NaN or an oversized double to int is
    // undefined. The fraction is cut, so 3.9 gives 3.
    return std::isfinite(real) && std::fabs(real) < 2147483647.0 ? int(real) : -1;
  }
  return -1;
}
