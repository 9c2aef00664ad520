/*
 * Turns an assigned value into parallel bool, unsigned, signed, double and text forms. Integers go
 * through AssignUnsigned or AssignSigned, while doubles, numeric texts and evaluated expressions
 * share SetNumbers; a form that cannot hold the number gets its empty value. Each assignment also
 * resets the expression, file and rich text its kind does not use. SetEmpty clears the text and
 * ClearObjects the file and rich text, so a new one is stored only after the call that would wipe
 * it.
 */
#include "core/classes/KXVariant.h"

#include "core/data/KXEmptyValues.h"
#include "core/text/IntToAnsi.h"
#include "platform/rtl/text/NumberFormat.h"
#include "platform/wp/RtfStorage.h"

#include <cmath>

namespace {

constexpr double kTwoTo63 = 9223372036854775808.0;
constexpr double kTwoTo64 = 18446744073709551616.0;
// Below this a number counts as false.
constexpr double kTrueThreshold = 0.0001;

// The storage has a single owner, so each variant gets a new one filled from the source's RTF
// text; null stays null.
std::unique_ptr<TWPRtfStorage> CopyOf(const TWPRtfStorage* source) {
  if (!source) return nullptr;
  auto copy = std::make_unique<TWPRtfStorage>();
  copy->GetRtfText()->Assign(source->GetRtfText());
  return copy;
}

}  // namespace

TKXVariant::TKXVariant() : type(vtNone) { SetEmpty(); }

TKXVariant::TKXVariant(const TKXVariant& other) { CopyFrom(other); }

TKXVariant& TKXVariant::operator=(const TKXVariant& other) {
  if (this != &other) CopyFrom(other);
  return *this;
}

TKXVariant::~TKXVariant() { ClearObjects(); }

void TKXVariant::CopyFrom(const TKXVariant& other) {
  type = other.type;
  boolValue = other.boolValue;
  unsignedValue = other.unsignedValue;
  signedValue = other.signedValue;
  doubleValue = other.doubleValue;
  file = other.file;
  text = other.text;
  expression = other.expression;
  richText = CopyOf(other.richText.get());
}

void TKXVariant::ClearObjects() {
  richText.reset();
  file.Clear();
}

// Type, expression, file and rich text stay as they are, so callers must set or reset those
// themselves.
void TKXVariant::SetEmpty() {
  boolValue = false;
  unsignedValue = kEmptyQword;
  signedValue = kEmptyInt64;
  doubleValue = KX_NaN;
  text.Clear();
}

// The bounds themselves are outside too: converting 2^63 or 2^64 would be undefined.
void TKXVariant::SetNumbers(double value) {
  // The sign is ignored: -5 is true, 0.00005 is false.
  boolValue = std::fabs(value) >= kTrueThreshold;
  doubleValue = value;
  // The conversion truncates, so 2.9 gives 2; -0.5 is negative and leaves this form empty, yet the
  // signed one becomes 0.
  unsignedValue = value < 0 || value >= kTwoTo64 ? kEmptyQword : std::uint64_t(value);
  signedValue = value < -kTwoTo63 || value >= kTwoTo63 ? kEmptyInt64 : std::int64_t(value);
}

// Emptiness is judged by the caller's own width, which is why the empty value is passed in: 0xFF
// from a uint8 is empty, while from a uint16 it is the number 255.
void TKXVariant::AssignUnsigned(Type t, std::uint64_t value, std::uint64_t empty) {
  type = t;
  if (value == empty) {
    SetEmpty();
  } else {
    // From 2^63 up, the signed form and the text are empty, while the unsigned form keeps the
    // value and the double its nearest approximation.
    const bool fitsSigned = value <= std::uint64_t(INT64_MAX);
    boolValue = value != 0;
    unsignedValue = value;
    signedValue = fitsSigned ? std::int64_t(value) : kEmptyInt64;
    doubleValue = double(value);
    text = fitsSigned ? IntToStr((unsigned long long)value) : AnsiString();
  }
  expression = TKXExpression();
  ClearObjects();
}

void TKXVariant::AssignSigned(Type t, std::int64_t value, std::int64_t empty) {
  type = t;
  if (value == empty) {
    SetEmpty();
  } else {
    boolValue = value != 0;
    unsignedValue = value >= 0 ? std::uint64_t(value) : kEmptyQword;
    signedValue = value;
    doubleValue = double(value);
    // Every signed type but vtInt64 has at most 32 bits, so the narrowing loses nothing.
    text = t == vtInt64 ? IntToStr((long long)value) : IntToAnsi(std::int32_t(value));
  }
  expression = TKXExpression();
  ClearObjects();
}

TKXVariant& TKXVariant::operator=(bool value) {
  type = vtBool;
  boolValue = value;
  unsignedValue = value ? 1 : 0;
  signedValue = value ? 1 : 0;
  // Unlike an integer 1, true has no double form.
  doubleValue = KX_NaN;
  text = value ? "true" : "false";
  expression = TKXExpression();
  ClearObjects();
  return *this;
}

TKXVariant& TKXVariant::operator=(std::uint8_t value) {
  AssignUnsigned(vtUInt8, value, kEmptyByte);
  return *this;
}

TKXVariant& TKXVariant::operator=(std::uint16_t value) {
  AssignUnsigned(vtUInt16, value, kEmptyWord);
  return *this;
}

TKXVariant& TKXVariant::operator=(std::uint32_t value) {
  AssignUnsigned(vtUInt32, value, kEmptyDword);
  return *this;
}

TKXVariant& TKXVariant::operator=(std::uint64_t value) {
  AssignUnsigned(vtUInt64, value, kEmptyQword);
  return *this;
}

TKXVariant& TKXVariant::operator=(std::int8_t value) {
  AssignSigned(vtInt8, value, kEmptyInt8);
  return *this;
}

TKXVariant& TKXVariant::operator=(std::int16_t value) {
  AssignSigned(vtInt16, value, kEmptyInt16);
  return *this;
}

TKXVariant& TKXVariant::operator=(std::int32_t value) {
  AssignSigned(vtInt32, value, kEmptyInt32);
  return *this;
}

TKXVariant& TKXVariant::operator=(std::int64_t value) {
  AssignSigned(vtInt64, value, kEmptyInt64);
  return *this;
}

TKXVariant& TKXVariant::operator=(double value) {
  type = vtDouble;
  if (std::isnan(value)) {
    SetEmpty();
  } else {
    SetNumbers(value);
    text = FloatToStr(value);
  }
  expression = TKXExpression();
  ClearObjects();
  return *this;
}

TKXVariant& TKXVariant::operator=(const TKXString& value) {
  // Copied first because value may be this variant's own text, which SetEmpty clears.
  const TKXString source(value);
  type = vtText;
  double number = KX_NaN;
  if (!TryStrToFloat(AnsiString(source), number) || std::isnan(number)) {
    SetEmpty();
  } else {
    SetNumbers(number);
  }
  text = source;
  expression = TKXExpression();
  ClearObjects();
  return *this;
}

TKXVariant& TKXVariant::operator=(const TKXExpression& value) {
  const TKXExpression source(value);
  type = vtExpression;
  expression = source;
  const double number = double(source.Evaluate());
  // A NaN result empties the numbers and the text, but the expression itself is kept.
  if (std::isnan(number)) {
    SetEmpty();
  } else {
    SetNumbers(number);
    text = source;
  }
  ClearObjects();
  return *this;
}

TKXVariant& TKXVariant::operator=(const TKXFile& value) {
  const TKXFile source(value);
  type = vtFile;
  SetEmpty();
  expression = TKXExpression();
  ClearObjects();
  file = source;
  return *this;
}

TKXVariant& TKXVariant::operator=(const TWPRtfStorage* value) {
  // The pointer may be this variant's own richText, so the copy is made before ClearObjects frees
  // it.
  std::unique_ptr<TWPRtfStorage> copy = CopyOf(value);
  type = vtRichText;
  SetEmpty();
  expression = TKXExpression();
  ClearObjects();
  richText = std::move(copy);
  return *this;
}
