#include "report/engine/format/ReportSymbols.h"

#include "platform/rtl/text/AsciiDigit.h"
#include "report/engine/format/FieldFlags.h"

namespace {

// Where the integer part of a number text ends: at its first "." or ",", else at its end.
std::uint32_t IntegerEnd(const TKXString& text) {
  for (std::uint32_t i = 0; i < text.Length(); ++i) {
    if (text[i] == '.' || text[i] == ',') return i;
  }
  return text.Length();
}

}  // namespace

void TReportSymbols::NormalizeNumber(TKXString& text, bool noGrouping) const {
  const std::uint32_t end = IntegerEnd(text);
  if (end < text.Length()) text[end] = decimalSeparator;
  if (noGrouping || thousandsSeparator == 0) return;
  int counted = 0;
  for (std::uint32_t i = end; i > 0; --i) {
    if (!IsDigit(text[i - 1])) continue;
    // A separator goes in front of every third digit, but never in front of the number's first.
    if (++counted % 3 == 0 && i > 1 && IsDigit(text[i - 2])) text.Insert(i - 1, thousandsSeparator);
  }
}

void TReportSymbols::NormalizeExpression(TKXString& text) const {
  for (std::uint32_t i = 0; i < text.Length(); ++i) {
    switch (text[i]) {
      case '*':
        text[i] = multiplySign;
        break;
      case '/':
        text[i] = divideSign;
        break;
      case '.':
      case ',':
        text[i] = decimalSeparator;
        break;
      default:
        break;
    }
  }
}

char TReportSymbols::SymbolChar(std::uint32_t flags) const {
  switch (flags) {
    case sfMultiply:
      return multiplySign;
    case sfDivide:
      return divideSign;
    case sfDecimal:
      return decimalSeparator;
    default:
      return 0;
  }
}
