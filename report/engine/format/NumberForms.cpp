/*
 * Writes numbers as digits, money, words, letters, Roman numerals or a lone sign. Each public form
 * first applies the absolute value where it has one, then builds a raw text with "." as the
 * decimal point and no grouping, and last passes it to Finish, which adds a plus and lets the
 * symbols normalise it. The raw text must keep that plain shape until then, because the helpers
 * search it for "." and trailing zeros. Where several flags are set, the first one tested decides
 * the form.
 */
#include "report/engine/format/NumberForms.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/rtl/text/NumberFormat.h"
#include "report/engine/format/FieldFlags.h"
#include "report/engine/format/ReportSymbols.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// The leading space separates the unit from the currency text before it.
const char* const kCrowns = " Kč"_cp;

// The two overloads keep each print format matched to the signedness of its argument.
TKXString Decimal(std::uint64_t value) {
  TKXString text;
  text.PrintF("%" PRIu64, value);
  return text;
}

TKXString Decimal(std::int64_t value) {
  TKXString text;
  text.PrintF("%" PRId64, value);
  return text;
}

// Fixed-point text with "." and no grouping, whatever the user's regional settings.
TKXString Fixed(long double value, int decimals) {
  constexpr TFormatSettings kPlain{'.', 0};
  return TKXString(FloatToStrF(value, ffFixed, 18, decimals, kPlain));
}

// Zero and negative values also give an empty text; 3999 is the largest whole number written.
TKXString Roman(long double value) {
  TKXString text;
  // Larger values have no Roman form and write nothing.
  if (value > 0 && value < 4000) text.InRomanC(int(value));
  return text;
}

TKXString Letters(double value, bool upper) {
  TKXString text;
  if (upper) {
    text.InCharacterC(value);
  } else {
    text.InCharacter(value);
  }
  return text;
}

TKXString Words(double value, bool capital) {
  TKXString text;
  text.InWord(value);
  if (capital && !text.IsEmpty()) text.ToUpper(0);
  return text;
}

// Takes the number by value and appends to that copy: the digits, then the configured currency
// text, then the crowns.
TKXString Money(TKXString number, const TReportSymbols& symbols) {
  number += symbols.currency;
  number += kCrowns;
  return number;
}

// Zero is not positive, so it gives "-" here and "+" when the opposite is asked for.
TKXString SignOnly(bool positive, bool opposite) { return TKXString(positive != opposite ? "+" : "-"); }

// Zeros in front of the digits (behind a leading "-") until the text has the width.
void PadWithZeros(TKXString& text, std::int32_t width) {
  // The zeros go in at index 1 behind a minus: "-7" padded to width 4 becomes "-007". A text that
  // is already long enough stays as it is.
  const std::uint32_t at = !text.IsEmpty() && text[0] == '-' ? 1 : 0;
  while (std::int64_t(text.Length()) < width) text.Insert(at, '0');
}

TKXString Finish(TKXString text, bool plus, std::uint32_t flags, const TReportSymbols& symbols) {
  // The plus goes in before normalisation, so the symbols see the complete number.
  if (plus) text.Insert(0, '+');
  symbols.NormalizeNumber(text, HasFieldFlag(flags, flNoGrouping));
  return text;
}

// The order of the tests is the priority of the flags. Digits are tested before currency here,
// whereas the signed form tests currency first.
TKXString UnsignedText(std::uint64_t value, std::uint32_t flags, std::int32_t digits, const TReportSymbols& symbols) {
  if (HasFieldFlag(flags, flRoman)) return Roman(value);
  if (HasFieldFlag(flags, flLetters)) return Letters(double(value), false);
  if (HasFieldFlag(flags, flLettersUpper)) return Letters(double(value), true);
  if (HasFieldFlag(flags, flWords)) return Words(double(value), false);
  if (HasFieldFlag(flags, flWordsCapital)) return Words(double(value), true);
  TKXString text = Decimal(value);
  if (HasFieldFlag(flags, flDigits)) {
    PadWithZeros(text, digits);
    return text;
  }
  if (HasFieldFlag(flags, flCurrency)) return Money(text, symbols);
  return text;
}

// The sign flags come after currency and words, so they take effect only when none of those is
// set.
TKXString SignedText(std::int64_t value, std::uint32_t flags, std::int32_t digits, const TReportSymbols& symbols) {
  if (HasFieldFlag(flags, flRoman)) return Roman(value);
  if (HasFieldFlag(flags, flLetters)) return Letters(double(value), false);
  if (HasFieldFlag(flags, flLettersUpper)) return Letters(double(value), true);
  if (HasFieldFlag(flags, flCurrency)) return Money(Decimal(value), symbols);
  if (HasFieldFlag(flags, flWords)) return Words(double(value), false);
  if (HasFieldFlag(flags, flWordsCapital)) return Words(double(value), true);
  if (HasFieldFlag(flags, flSign)) return SignOnly(value > 0, false);
  if (HasFieldFlag(flags, flOppositeSign)) return SignOnly(value > 0, true);
  TKXString text = Decimal(value);
  if (HasFieldFlag(flags, flDigits)) PadWithZeros(text, digits);
  return text;
}

// Two decimals; a whole amount ends in the currency text instead of ".00".
TKXString MoneyAmount(double value, const TReportSymbols& symbols) {
  TKXString text = Fixed(value, 2);
  const std::uint32_t length = text.Length();
  // "1500.00" is cut by three characters to "1500" before the currency text is added, while
  // "1500.50" stays whole.
  if (length >= 3 && text[length - 1] == '0' && text[length - 2] == '0') {
    text.Cut(length - 3);
    text += symbols.currency;
  }
  return text;
}

// Halves go towards positive infinity: with no decimals 2.5 gives 3 and -2.5 gives -2.
TKXString RoundedHalfUp(double value, std::int32_t decimals) {
  // Keeps the power of ten within 1 to 10^18; a negative count is treated as no decimals.
  decimals = std::clamp(decimals, 0, 18);
  const long double scale = std::pow(10.0L, decimals);
  return Fixed(std::floor(value * scale + 0.5L) / scale, decimals);
}

// The decimals the value has: "0.945000" as "0.945", "1.000000" as "1".
TKXString WithoutTrailingZeros(TKXString text) {
  std::uint32_t length = text.Length();
  // Without a decimal point the zeros belong to the number, and "100" would shrink to "1".
  if (std::strchr(text.c_str(), '.') == nullptr) return text;
  while (length > 0 && text[length - 1] == '0') --length;
  // The point can only be last once the zeros behind it are gone, so it is dropped after them.
  if (length > 0 && text[length - 1] == '.') --length;
  text.Cut(length);
  return text;
}

TKXString DecimalText(double value, std::uint32_t flags, std::int32_t digits, const TReportSymbols& symbols) {
  if (HasFieldFlag(flags, flCurrency)) return MoneyAmount(value, symbols);
  if (HasFieldFlag(flags, flWords)) return Words(value, false);
  if (HasFieldFlag(flags, flWordsCapital)) return Words(value, true);
  if (HasFieldFlag(flags, flSign)) return SignOnly(value > 0, false);
  if (HasFieldFlag(flags, flOppositeSign)) return SignOnly(value > 0, true);
  if (HasFieldFlag(flags, flDigits)) {
    TKXString text = RoundedHalfUp(value, digits);
    // Trimming applies only together with a digit count: 2.50 at two decimals becomes 2.5.
    return HasFieldFlag(flags, flTrimZeros) ? WithoutTrailingZeros(text) : text;
  }
  return Fixed(value, 6);
}

}  // namespace

TKXString UnsignedForm(std::uint64_t value, std::uint32_t flags, std::int32_t digits, const TReportSymbols& symbols) {
  return Finish(UnsignedText(value, flags, digits, symbols), false, flags, symbols);
}

// The absolute value is taken before the plus is decided, so -5 under both flags is written with a
// plus.
TKXString SignedForm(std::int64_t value, std::uint32_t flags, std::int32_t digits, const TReportSymbols& symbols) {
  // The smallest value has no absolute value of its type; it is no value and never reaches here.
  if (HasFieldFlag(flags, flAbsolute) && value < 0 && value != std::numeric_limits<std::int64_t>::min()) value = -value;
  return Finish(SignedText(value, flags, digits, symbols), HasFieldFlag(flags, flPlus) && value > 0, flags, symbols);
}

TKXString DecimalForm(double value, std::uint32_t flags, std::int32_t digits, const TReportSymbols& symbols) {
  // Must come first, because the sign, the plus and the rounding below all work on the changed
  // value.
  if (HasFieldFlag(flags, flAbsolute)) value = std::fabs(value);
  return Finish(DecimalText(value, flags, digits, symbols), HasFieldFlag(flags, flPlus) && value > 0, flags, symbols);
}
