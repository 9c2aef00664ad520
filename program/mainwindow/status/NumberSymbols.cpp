/*
 * Turns the stored choice numbers into signs and writes them straight into the reporter's own
 * symbol record.
 */
#include "NumberSymbols.h"

#include "core/data/KXDataObject.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/engine/reporter/KXReporter.h"

#include <cstddef>
#include <iterator>

namespace {

// The position in a table is the number kept in the print options, so reordering the entries
// changes what saved choices mean.
const char* const kMultiply[] = {"*", "•"_cp, "×"_cp, "·"_cp};
const char* const kDivide[] = {"/", ":", "÷"_cp};
const char* const kDecimal[] = {",", "."};
const char* const kThousands[] = {" ", "", ".", ","};
const char* const kCurrency[] = {"-", "–"_cp, "––"_cp, "–  "_cp, "00"};

template <std::size_t N>
const char* SymbolChoice(const char* const (&choices)[N], std::uint8_t value) {
  return choices[value < N ? value : 0];
}

}  // namespace

void ApplyNumberSymbols(TKXReporter& reporter, TKXDataObject& printOptions) {
  TReportSymbols& symbols = reporter.GetSymbols();
  symbols.divideSign = SymbolChoice(kDivide, printOptions.GetByte("Symbol div"))[0];
  symbols.multiplySign = SymbolChoice(kMultiply, printOptions.GetByte("Symbol mul"))[0];
  symbols.decimalSeparator = SymbolChoice(kDecimal, printOptions.GetByte("Symbol dec"))[0];
  // The empty choice yields the terminating zero character here.
  symbols.thousandsSeparator = SymbolChoice(kThousands, printOptions.GetByte("Symbol tis"))[0];
  symbols.currency.Clear();
  // Needs decimalSeparator set above: a comma and the first choice give ",-".
  symbols.currency += symbols.decimalSeparator;
  symbols.currency += SymbolChoice(kCurrency, printOptions.GetByte("Symbol cur"));
}
