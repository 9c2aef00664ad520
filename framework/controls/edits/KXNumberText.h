#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

// The numbers of the edit boxes without their windows: display texts, entries evaluated as
// expressions and checked against types and limits, with the messages the boxes show.

// floor(x * 10^n + 0.5) / 10^n, with 10^n made by multiplying 1 by 10 n times.
double RoundHalfUpToDecimals(double x, int decimals);
// The value in fixed-point notation with the decimals, digits only and "." whatever the settings.
AnsiString FixedPointText(double x, int decimals);

// The integer edit's widths, in the order the forms store them.
enum eIntType : std::uint8_t { itByte, itWord, itDWord, itInt8, itInt16, itInt32, itQWord, itInt64 };

struct TIntTypeRange {
  long double low;
  long double high;
  // The value the type holds for "not filled in".
  std::int64_t empty;
  bool isUnsigned;
  // The 64-bit types are not checked against their range by the edit.
  bool checked;
};
const TIntTypeRange& IntTypeRange(eIntType type);

// The integer edit's text: grouped by thousands when `grouping`, with at least `fixedDigits`
// digits filled by leading zeros (a grouped text puts a plain blank before every third zero).
AnsiString FormatIntValue(std::int64_t value, int fixedDigits, bool grouping);
// The real edit's text with exactly `decimals` decimals; above 9e15 without grouping and with ".".
AnsiString FormatDoubleValue(double value, int decimals, bool grouping);

// An entry evaluated as an expression: either a value (NaN for an empty entry) or the
// message of the warning box and the 1-based position of the error.
struct TNumberEntry {
  bool valid = true;
  bool empty = false;
  long double value = 0;
  AnsiString message;
  int errorPosition = 0;
};

// The integer edit's entry: evaluated and rounded half up to a whole number.
TNumberEntry EvaluateIntEntry(const char* text);
// The real edit's entry: evaluated, refused beyond 15 characters with its decimals, rounded half up.
TNumberEntry EvaluateDoubleEntry(const char* text, int decimals);
// The warning for an expression that does not evaluate, at the given position.
AnsiString InvalidNumberMessage(const char* error, int position);

// The limits of an integer edit apply unless both are 0; the message when the value is outside.
bool IntLimitsApply(std::int64_t minValue, std::int64_t maxValue);
bool IntWithinLimits(long double value, std::int64_t minValue, std::int64_t maxValue);
AnsiString IntLimitsMessage(std::int64_t minValue, std::int64_t maxValue);
// Whether the value fits the type's range (the 64-bit types only their whole range), and the
// message naming the range.
bool IntWithinType(long double value, eIntType type);
AnsiString IntTypeMessage(eIntType type);

bool DoubleLimitsApply(double minValue, double maxValue);
AnsiString DoubleLimitsMessage(double minValue, double maxValue, int decimals);

extern const char* const kValueRequiredMessage;
extern const char* const kWarningCaption;
