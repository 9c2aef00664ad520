/*
 * Turns calculated values into text. CalcResultText tries the general format first and falls back
 * to PlainDecimal only when that format answers with an exponent, while CalcValueText is
 * independent of both and writes fixed decimals.
 */
#include "program/calculator/CalcNumberText.h"

#include "platform/rtl/text/NumberFormat.h"

#include <cstdlib>

namespace {

constexpr int kResultDigits = 8;

// The decimal digits and the exponent of the value rounded to 8 significant digits, written
// out as a plain decimal number without trailing zeros in the fraction.
AnsiString PlainDecimal(long double value) {
  // The exponent form separates the digits from the magnitude: 1234567890 gives the digits
  // 12345679 and the exponent 9.
  const AnsiString scientific = FloatToStrF(value, ffExponent, kResultDigits, 0);
  const std::size_t e = scientific.find('E');
  AnsiString digits;
  for (std::size_t i = 0; i < e; ++i)
    if (scientific[i] >= '0' && scientific[i] <= '9') digits += scientific[i];
  const int exponent = std::atoi(scientific.c_str() + e + 1);

  AnsiString integer, fraction;
  if (exponent < 0) {
    integer = "0";
    // 0.000001234 has exponent -6, so five zeros go before its digits: 0,000001234 where the
    // separator is a comma.
    fraction = AnsiString(std::size_t(-exponent - 1), '0') + digits;
  } else if (exponent + 1 >= int(digits.size())) {
    // Exponent 9 with eight digits needs ten places, so two zeros follow: 1234567900.
    integer = digits + AnsiString(std::size_t(exponent + 1) - digits.size(), '0');
  } else {
    integer = digits.substr(0, std::size_t(exponent + 1));
    fraction = digits.substr(std::size_t(exponent + 1));
  }
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();

  // The digit filter above dropped the sign, so it is taken from the scientific text.
  AnsiString text = scientific[0] == '-' ? "-" : "";
  text += integer;
  if (!fraction.empty()) text += FormatSettings.DecimalSeparator + fraction;
  return text;
}

}  // namespace

AnsiString CalcResultText(long double value) {
  const AnsiString general = FloatToStrF(value, ffGeneral, kResultDigits, 0);
  if (general.find('E') == AnsiString::npos) return general;
  return PlainDecimal(value);
}

AnsiString CalcValueText(long double value) { return FloatToStrF(value, ffFixed, 18, 4); }
