/*
 * Answers yes-or-no questions about a named field on the data stack. Each condition looks the
 * field up with FindField, which yields a pointer to its slot and the type, and then reads the
 * slot by that type through the small helpers. The conditions share one signature, and only
 * CheckBit uses the third argument. What a missing field means differs: NotCondition and Odd
 * answer true for it, the others false.
 */
#include "report/functions/GenericConditions.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataSlots.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/errors/KXException.h"
#include "core/numbers/KXExpression.h"
#include "platform/rtl/text/NumberFormat.h"
#include "platform/wp/RtfStorage.h"
#include "platform/wp/text/WPRichText.h"
#include "report/engine/stack/DataStack.h"

#include <cmath>
#include <optional>

namespace {

// The limit itself is not zero, as the comparison is strict: 0.00004 and -0.00004 count as zero,
// 0.00005 does not.
constexpr double kConditionZero = 0.00005;

// Points at the field's slot without owning it, so it is good only as long as the stack's data.
struct TFieldValue {
  const void* value;
  std::uint8_t type;
};

std::optional<TFieldValue> FindField(const char* field, TDataStack& stack) {
  std::uint8_t type = dtNone;
  const void* value = stack.FindData(field, type);
  if (!value) return std::nullopt;
  return TFieldValue{value, type};
}

// An integer field's value, read by its type and widened with its sign; none for the other
// types.
std::optional<std::int64_t> IntegerValue(const TFieldValue& field) {
  switch (field.type) {
    case dtByte:
      return SlotValue<std::uint8_t>(field.value);
    case dtWord:
      return SlotValue<std::uint16_t>(field.value);
    case dtDword:
      return SlotValue<std::uint32_t>(field.value);
    case dtInt8:
      return SlotValue<std::int8_t>(field.value);
    case dtInt16:
      return SlotValue<std::int16_t>(field.value);
    case dtInt32:
      return SlotValue<std::int32_t>(field.value);
    case dtInt64:
      return SlotValue<std::int64_t>(field.value);
    case dtQword:
      // Values from 2^63 up turn negative, but the bits stay the same, so the tests for zero,
      // parity and single bits still hold.
      return std::int64_t(SlotValue<std::uint64_t>(field.value));
    default:
      return std::nullopt;
  }
}

// Tests each type at its own width, because the empty value belongs to the type; a value already
// widened to 64 bits would no longer match it.
bool IsEmptyInteger(const TFieldValue& field) {
  switch (field.type) {
    case dtByte:
      return is_NaN(SlotValue<std::uint8_t>(field.value));
    case dtWord:
      return is_NaN(SlotValue<std::uint16_t>(field.value));
    case dtDword:
      return is_NaN(SlotValue<std::uint32_t>(field.value));
    case dtInt8:
      return is_NaN(SlotValue<std::int8_t>(field.value));
    case dtInt16:
      return is_NaN(SlotValue<std::int16_t>(field.value));
    case dtInt32:
      return is_NaN(SlotValue<std::int32_t>(field.value));
    case dtInt64:
      return is_NaN(SlotValue<std::int64_t>(field.value));
    case dtQword:
      return is_NaN(SlotValue<std::uint64_t>(field.value));
    default:
      return false;
  }
}

// The slot holds a pointer to the expression, which may be null, so null means either another type
// or no expression.
const TKXExpression* ExpressionOf(const TFieldValue& field) {
  return field.type == dtExpression ? SlotValue<const TKXExpression*>(field.value) : nullptr;
}

// NaN counts as zero, so an empty number is treated like an unset one.
bool IsAboutZero(double value) { return std::isnan(value) || std::fabs(value) < kConditionZero; }

// The three rich text types share one storage class; null stands for another type or an empty
// slot.
const TWPRtfStorage* RichTextOf(const TFieldValue& field) {
  if (field.type != dtRichString && field.type != dtRichText && field.type != dtTemplate) return nullptr;
  return SlotValue<const TWPRtfStorage*>(field.value);
}

}  // namespace

bool IsExpression(const char* field, TDataStack& stack, const char*) {
  const std::optional<TFieldValue> found = FindField(field, stack);
  const TKXExpression* expression = found ? ExpressionOf(*found) : nullptr;
  return expression && expression->IsTrueExpression();
}

// Works for doubles, expressions and integers. A null expression falls through to IsEmptyInteger,
// which answers false for it, as it does for text and other types.
bool IsNAN(const char* field, TDataStack& stack, const char*) {
  const std::optional<TFieldValue> found = FindField(field, stack);
  if (!found) return false;
  if (found->type == dtDouble) return std::isnan(SlotValue<double>(found->value));
  if (const TKXExpression* expression = ExpressionOf(*found)) return std::isnan(expression->Evaluate());
  return IsEmptyInteger(*found);
}

// True when the field holds nothing: false, zero, an empty text or list, or no field at all. A
// type that none of the branches handles counts as holding nothing too.
bool NotCondition(const char* field, TDataStack& stack, const char*) {
  const std::optional<TFieldValue> found = FindField(field, stack);
  if (!found) return true;
  if (found->type == dtBool) return !SlotValue<bool>(found->value);
  if (const std::optional<std::int64_t> number = IntegerValue(*found)) return *number == 0;
  switch (found->type) {
    case dtDouble:
      return IsAboutZero(SlotValue<double>(found->value));
    case dtExpression: {
      const TKXExpression* expression = ExpressionOf(*found);
      return !expression || IsAboutZero(double(expression->Evaluate()));
    }
    case dtString: {
      const TKXString* text = SlotValue<const TKXString*>(found->value);
      return !text || text->IsEmpty();
    }
    case dtList:
    case dtBundle: {
      const TKXList* list = SlotValue<const TKXList*>(found->value);
      return !list || list->GetCount() == 0;
    }
    default:
      break;
  }
  if (RichTextOf(*found)) return RichTextOf(*found)->IsEmpty();
  return true;
}

// Answers true for an even integer: 4 gives true, 7 and -3 give false. A field that is not an
// integer, a bool included, gives false.
bool Odd(const char* field, TDataStack& stack, const char*) {
  const std::optional<TFieldValue> found = FindField(field, stack);
  if (!found) return true;
  const std::optional<std::int64_t> number = IntegerValue(*found);
  return number && *number % 2 == 0;
}

// The argument is the bit's number as text, counted from 0. For the value 6, "1" gives true and
// "0" gives false.
bool CheckBit(const char* field, TDataStack& stack, const char* argument) {
  int bit = 0;
  if (!argument || !TryStrToInt(argument, bit)) return false;
  const std::optional<TFieldValue> found = FindField(field, stack);
  if (!found) return false;
  std::optional<std::int64_t> number = IntegerValue(*found);
  if (!number && found->type == dtBool) number = SlotValue<bool>(found->value) ? 1 : 0;
  if (!number) return false;
  // Only the low 32 bits are tested, and the mask keeps the shift within 0 to 31, so bit 33 reads
  // bit 1.
  return (std::uint32_t(std::uint64_t(*number)) >> (unsigned(bit) & 31u)) & 1u;
}

// Parses the stored RTF into a temporary document and looks for a table among the body's top-level
// paragraphs. Text that cannot be parsed counts as having none.
bool IsRTFTable(const char* field, TDataStack& stack, const char*) {
  const std::optional<TFieldValue> found = FindField(field, stack);
  const TWPRtfStorage* storage = found ? RichTextOf(*found) : nullptr;
  if (!storage || storage->IsEmpty()) return false;
  TWPRichText text;
  try {
    text.SetRtfText(storage->GetRtfText()->GetRtf());
  } catch (const std::exception&) {
    return false;
  }
  for (const TParagraph* paragraph = text.Document().Body.First(); paragraph; paragraph = paragraph->Next()) {
    if (paragraph->IsTable()) return true;
  }
  return false;
}
