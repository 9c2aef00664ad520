/*
 * Decides whether a stored value counts as true in a condition. The type code tells how to read
 * the untyped pointer: numbers are stored in place, while texts, lists, files and expressions are
 * stored as a pointer that may be null. Numbers are true when not zero, the others when they have
 * content, and an unlisted type is false.
 */
#include "report/engine/Condition.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "platform/wp/RtfStorage.h"

#include <cmath>

namespace {

// Doubles closer to zero than this count as zero: 0.00004 is false, 0.00005 is true.
constexpr double kZero = 0.00005;

template <class T>
T Read(const void* value) {
  // T must match the stored type exactly, since nothing checks the cast.
  return *static_cast<const T*>(value);
}

// NaN needs no special case from callers: it is false here, as zero is.
bool NotZero(double value) { return !std::isnan(value) && std::fabs(value) >= kZero; }

}  // namespace

bool ConditionValue(const void* value, std::uint8_t type) {
  if (!value) return false;
  switch (type) {
    case dtBool:
    case dtByte:
      return Read<std::uint8_t>(value) != 0;
    case dtWord:
      return Read<std::uint16_t>(value) != 0;
    case dtDword:
      return Read<std::uint32_t>(value) != 0;
    case dtInt8:
      return Read<std::int8_t>(value) != 0;
    case dtInt16:
      return Read<std::int16_t>(value) != 0;
    case dtInt32:
      return Read<std::int32_t>(value) != 0;
    case dtInt64:
      return Read<std::int64_t>(value) != 0;
    case dtQword:
      return Read<std::uint64_t>(value) != 0;
    case dtDouble:
      return NotZero(Read<double>(value));
    case dtString: {
      const TKXString* text = Read<const TKXString*>(value);
      return text && !text->IsEmpty();
    }
    case dtRichString:
    case dtRichText: {
      const TWPRtfStorage* text = Read<const TWPRtfStorage*>(value);
      return text && !text->IsEmpty();
    }
    case dtExpression: {
      const TKXExpression* expression = Read<const TKXExpression*>(value);
      // An expression is judged by its result, not its text, so one that evaluates to 0 is false.
      return expression && NotZero(double(expression->Evaluate()));
    }
    case dtList:
    case dtBundle: {
      const TKXList* list = Read<const TKXList*>(value);
      return list && list->GetCount() > 0;
    }
    case dtFile: {
      const TKXFile* file = Read<const TKXFile*>(value);
      return file && !file->IsEmpty();
    }
    default:
      return false;
  }
}
