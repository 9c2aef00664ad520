#include "LexikonLoadSummary.h"

#include <string>

#include "RuianCodeLists.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// More unreadable rows than this are counted, not listed: the message must fit on the screen.
constexpr std::size_t kListedRows = 10;

// "13 078": thousands apart, as Czech texts write them.
AnsiString Grouped(std::size_t number) {
  std::string digits = std::to_string(number);
  for (std::ptrdiff_t at = std::ptrdiff_t(digits.size()) - 3; at > 0; at -= 3) digits.insert(std::size_t(at), " ");
  return digits;
}

AnsiString UnreadableRowsText(const RuianConversion& conversion) {
  const std::size_t count = conversion.unreadable.size();
  AnsiString text = "\n\nZáznamy, které nelze přečíst, byly vynechány: "_cp + Grouped(count) + ".";
  for (std::size_t i = 0; i < count && i < kListedRows; ++i) {
    const RuianSkippedRow& row = conversion.unreadable[i];
    text += "\n" + row.list + ", řádek "_cp + std::to_string(row.line) + ": " + row.reason;
  }
  if (count > kListedRows) text += "\n… a další ("_cp + Grouped(count - kListedRows) + ")";
  if (conversion.dependents > 0)
    text += "\nS nimi byly vynechány záznamy, které k nim patří: "_cp + Grouped(conversion.dependents) + ".";
  return text;
}

}  // namespace

LexikonRecordCounts CountLexikonRecords(std::string_view text) {
  LexikonRecordCounts counts;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    const std::string_view kind = line.substr(0, line.find('\t'));
    if (kind == "KRAJ") ++counts.kraje;
    if (kind == "OKRES") ++counts.okresy;
    if (kind == "OBEC") ++counts.obce;
    if (kind == "CAST") ++counts.casti;
    if (kind == "KU") ++counts.katastralniUzemi;
  }
  return counts;
}

AnsiString LexikonLoadSummaryText(const LexikonRecordCounts& counts, const RuianConversion* conversion) {
  AnsiString text = "Data lexikonu byla načtena.\n\nKrajů: "_cp + Grouped(counts.kraje) + "\nOkresů: "_cp +
                    Grouped(counts.okresy) + "\nObcí: "_cp + Grouped(counts.obce) + "\nČástí obcí: "_cp +
                    Grouped(counts.casti) + "\nKatastrálních území: "_cp + Grouped(counts.katastralniUzemi);
  if (!conversion) return text;
  if (conversion->ended > 0)
    text += "\n\nZáznamy, jejichž platnost skončila, se nenačítají: "_cp + Grouped(conversion->ended) + ".";
  if (!conversion->unreadable.empty()) text += UnreadableRowsText(*conversion);
  return text;
}
