/*
 * Decides the truth of a value from its slot and type code, reading the slot in the width and
 * signedness the type names. For texts, lists, expressions and files the slot holds a pointer, so
 * both the slot and the pointer in it may be null, and either gives false.
 */
#include "report/engine/reporter/Condition.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataSlots.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "platform/wp/RtfStorage.h"

#include <cmath>

namespace {

// The limit itself counts as not zero: 0.00005 and -0.3 are true, 0.00004 is false. Whole numbers
// do not use it.
constexpr double kZero = 0.00005;

// NaN counts as zero, so an undefined result makes the condition false.
bool NotZero(double value) { return !std::isnan(value) && std::fabs(value) >= kZero; }

}  // namespace

bool ConditionValue(const void* value, std::uint8_t type) {
  if (!value) return false;
  switch (type) {
    case dtBool:
    case dtByte:
      return SlotValue<std::uint8_t>(value) != 0;
    case dtWord:
      return SlotValue<std::uint16_t>(value) != 0;
    case dtDword:
      return SlotValue<std::uint32_t>(value) != 0;
    case dtInt8:
      return SlotValue<std::int8_t>(value) != 0;
    case dtInt16:
      return SlotValue<std::int16_t>(value) != 0;
    case dtInt32:
      return SlotValue<std::int32_t>(value) != 0;
    case dtInt64:
      return SlotValue<std::int64_t>(value) != 0;
    case dtQword:
      return SlotValue<std::uint64_t>(value) != 0;
    case dtDouble:
      return NotZero(SlotValue<double>(value));
    case dtString: {
      const TKXString* text = SlotValue<const TKXString*>(value);
      return text && !text->IsEmpty();
    }
    case dtRichString:
    case dtRichText: {
      const TWPRtfStorage* text = SlotValue<const TWPRtfStorage*>(value);
      return text && !text->IsEmpty();
    }
    case dtExpression: {
      const TKXExpression* expression = SlotValue<const TKXExpression*>(value);
      // The expression is evaluated anew at each test and its result judged by the same limit as a
      // double.
      return expression && NotZero(double(expression->Evaluate()));
    }
    case dtList:
    case dtBundle: {
      const TKXList* list = SlotValue<const TKXList*>(value);
      return list && list->GetCount() > 0;
    }
    case dtFile: {
      const TKXFile* file = SlotValue<const TKXFile*>(value);
      return file && !file->IsEmpty();
    }
    // A type not listed above is false even when its slot holds something.
    default:
      return false;
  }
}
