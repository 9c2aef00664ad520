/*
 * Turns numbers into the texts the edit boxes show, and typed expressions back into numbers, with
 * Czech warnings for refused input. An entry first passes through Evaluated, which settles empty
 * text and evaluator errors; EvaluateIntEntry and EvaluateDoubleEntry then round the result and
 * hand it back in a TNumberEntry. Neither applies limits or type ranges: those are separate
 * functions that the caller runs on the value. The type check and its message read the same table
 * in IntTypeRange. Nothing is remembered between calls, but grouping depends on the global
 * FormatSettings.
 */
#include "KXNumberText.h"

#include "core/data/KXEmptyValues.h"
#include "core/numbers/KXEvaluator.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Format.h"
#include "platform/rtl/text/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

const char* const kValueRequiredMessage = "Hodnota musí být zadána."_cp;
const char* const kWarningCaption = "Upozornění"_cp;

namespace {

// Counts characters of the fixed-point text, so a minus sign and the decimal point use up places
// too: 123456789012.34 just fits with two decimals.
constexpr int kMaxDoubleEntryLength = 15;

double PowerOfTen(int n) {
  double power = 1;
  for (int i = 0; i < n; ++i) power *= 10;
  return power;
}

// The integer's digits grouped by thousands with the settings' separator.
AnsiString GroupedInteger(std::int64_t value) {
  const AnsiString digits = IntToStr(static_cast<long long>(value));
  const bool negative = value < 0;
  const std::size_t first = negative ? 1 : 0;
  AnsiString grouped = negative ? "-" : "";
  const std::size_t count = digits.size() - first;
  for (std::size_t i = 0; i < count; ++i) {
    // A separator goes in wherever a multiple of three digits is still to come: 1234567 gets one
    // before the 2 and one before the 5. A zero separator character switches grouping off.
    if (i > 0 && (count - i) % 3 == 0 && FormatSettings.ThousandSeparator) grouped += FormatSettings.ThousandSeparator;
    grouped += digits[first + i];
  }
  return grouped;
}

TIntTypeRange Range(long double low, long double high, std::int64_t empty, bool isUnsigned, bool checked) {
  return {low, high, empty, isUnsigned, checked};
}

}  // namespace

double RoundHalfUpToDecimals(double x, int decimals) {
  const double power = PowerOfTen(decimals);
  return std::floor(x * power + 0.5) / power;
}

AnsiString FixedPointText(double x, int decimals) {
  // The largest double has 309 digits before the point, so with sign and point about 89 decimals
  // still fit; a longer text makes to_chars fail and the result is empty.
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals);
  if (result.ec != std::errc()) return {};
  return AnsiString(buffer, result.ptr);
}

const TIntTypeRange& IntTypeRange(eIntType type) {
  // Rows are picked by the enum's value, so their order must follow eIntType. The itQWord row
  // starts below zero although it is marked unsigned, which lets entries use either the signed or
  // the unsigned reading of 64 bits.
  static const TIntTypeRange ranges[] = {
      Range(0, 255, kEmptyByte, true, true),
      Range(0, 65535, kEmptyWord, true, true),
      Range(0, 4294967295.0L, kEmptyDword, true, true),
      Range(-128, 127, kEmptyInt8, false, true),
      Range(-32768, 32767, kEmptyInt16, false, true),
      Range(-2147483648.0L, 2147483647.0L, kEmptyInt32, false, true),
      Range(-9223372036854775808.0L, 18446744073709551615.0L, -1, true, false),
      Range(-9223372036854775808.0L, 9223372036854775807.0L, kEmptyInt64, false, false),
  };
  // A value outside the enum falls back to the itByte row instead of reading past the table.
  return ranges[type <= itInt64 ? type : itByte];
}

AnsiString FormatIntValue(std::int64_t value, int fixedDigits, bool grouping) {
  const int n = int(IntToStr(static_cast<long long>(value)).size());
  if (grouping) {
    AnsiString text = GroupedInteger(value);
    // k is the digit position counted from the right, so blanks line up with the thousands: 5 with
    // four fixed digits grows through "05" and "005" to "0 005".
    for (int k = n + 1; k <= fixedDigits; ++k) {
      if ((k - 1) % 3 == 0) text.insert(0, " ");
      text.insert(0, "0");
    }
    return text;
  }
  AnsiString text = IntToStr(static_cast<long long>(value));
  if (n < fixedDigits) text.insert(0, std::size_t(fixedDigits - n), '0');
  return text;
}

AnsiString FormatDoubleValue(double value, int decimals, bool grouping) {
  if (std::fabs(value) > 9e15) return FixedPointText(value, decimals);
  return FloatToStrF(value, grouping ? ffNumber : ffFixed, 15, decimals);
}

AnsiString InvalidNumberMessage(const char* error, int position) {
  return Format("Zapsaný údaj není platné číslo\n - %s na pozici %d."_cp, error ? error : "", position);
}

namespace {

TNumberEntry Evaluated(const char* text) {
  TNumberEntry entry;
  // Missing text is a valid entry that is empty, and the evaluator is not called for it.
  if (!text || !*text) {
    entry.empty = true;
    entry.value = KX_NaN;
    return entry;
  }
  const char* errorPosition = nullptr;
  const char* errorMessage = nullptr;
  entry.value = Evaluate(text, errorPosition, errorMessage);
  if (errorMessage) {
    entry.valid = false;
    // Without a position from the evaluator the error is placed on the first character.
    entry.errorPosition = errorPosition ? int(errorPosition - text) + 1 : 1;
    entry.message = InvalidNumberMessage(errorMessage, entry.errorPosition);
  }
  return entry;
}

}  // namespace

TNumberEntry EvaluateIntEntry(const char* text) {
  TNumberEntry entry = Evaluated(text);
  if (entry.valid && !entry.empty) {
    // An expression may evaluate to NaN without an error; it then counts as not filled in.
    if (std::isnan(entry.value)) {
      entry.empty = true;
    } else {
      entry.value = std::floor(entry.value + 0.5L);
    }
  }
  return entry;
}

TNumberEntry EvaluateDoubleEntry(const char* text, int decimals) {
  TNumberEntry entry = Evaluated(text);
  if (!entry.valid || std::isnan(entry.value)) {
    // A failed evaluation keeps its message and is not empty; a NaN from a valid one is.
    entry.empty = entry.valid;
    return entry;
  }
  const double value = double(entry.value);
  // Infinity is tested first because its text "inf" is short enough to pass the length test. The
  // length is measured before the rounding below.
  if (!std::isfinite(value) || FixedPointText(value, decimals).size() > std::size_t(kMaxDoubleEntryLength)) {
    entry.valid = false;
    entry.message = Format("Zapsaný údaj je příliš velký. Číslo může mít nejvýše %d platných číslic."_cp,
                           kMaxDoubleEntryLength);
    return entry;
  }
  entry.value = RoundHalfUpToDecimals(value, decimals);
  return entry;
}

bool IntLimitsApply(std::int64_t minValue, std::int64_t maxValue) {
  // Equal limits other than 0 still apply, so 5 and 5 admit just 5. With a minimum of 0, a maximum
  // below it switches the limits off as well.
  return minValue < maxValue || minValue != 0;
}

bool IntWithinLimits(long double value, std::int64_t minValue, std::int64_t maxValue) {
  // The 0.1 margin does not matter for whole numbers. The test is written as a negation, so NaN
  // passes.
  return !(value - minValue < -0.1L || value - maxValue > 0.1L);
}

AnsiString IntLimitsMessage(std::int64_t minValue, std::int64_t maxValue) {
  return Format("Zadaná hodnota je mimo povolené meze!\nSprávná hodnota musí být v rozsahu od %d do %d.\n"_cp,
                std::int32_t(minValue), std::int32_t(maxValue));
}

bool IntWithinType(long double value, eIntType type) {
  const TIntTypeRange& range = IntTypeRange(type);
  // NaN fails both comparisons and is refused. The row's checked flag is not consulted here;
  // honouring it is up to the caller.
  return value >= range.low && value <= range.high;
}

AnsiString IntTypeMessage(eIntType type) {
  const TIntTypeRange& range = IntTypeRange(type);
  if (range.isUnsigned && range.low >= 0) {
    return Format("Zadaná hodnota je mimo povolené meze typu!\nSprávná hodnota musí být v rozsahu od %u do %u.\n"_cp,
                  std::uint64_t(range.low), std::uint64_t(range.high));
  }
  // Reached by itQWord, whose lower bound needs a signed format and whose upper bound an unsigned
  // one.
  if (range.isUnsigned) {
    return Format("Zadaná hodnota je mimo povolené meze typu!\nSprávná hodnota musí být v rozsahu od %d do %u.\n"_cp,
                  std::int64_t(range.low), std::uint64_t(range.high));
  }
  return Format("Zadaná hodnota je mimo povolené meze typu!\nSprávná hodnota musí být v rozsahu od %d do %d.\n"_cp,
                std::int64_t(range.low), std::int64_t(range.high));
}

bool DoubleLimitsApply(double minValue, double maxValue) {
  // When the minimum is not below the maximum, a minimum within 0.0001 of zero counts as unset.
  return minValue < maxValue || std::fabs(minValue) > 0.0001;
}

AnsiString DoubleLimitsMessage(double minValue, double maxValue, int decimals) {
  return AnsiString("Hodnota je mimo povolené meze !"_cp) + "\nSprávná hodnota musí být v rozsahu\n"_cp +
         FloatToStrF(minValue, ffNumber, 15, decimals) + " - " + FloatToStrF(maxValue, ffNumber, 15, decimals);
}
