/*
 * Counts the records of a lexicon text by the first field of each line and words the Czech message
 * shown after a load. The counting checks nothing itself and relies on the text having passed the
 * line checks before. The message is built by appending: the counts come first, then what a
 * conversion left out, then the population figures or, for a conversion without them, a note that
 * they are missing.
 */
#include "LexikonLoadSummary.h"

#include <set>
#include <string>

#include "LexikonFields.h"
#include "LexikonPopulation.h"
#include "RuianCodeLists.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// More unreadable rows than this are counted, not listed: the message must fit on the screen.
constexpr std::size_t kListedRows = 10;

// "13 078": thousands apart, as Czech texts write them.
AnsiString Grouped(std::size_t number) {
  std::string digits = std::to_string(number);
  // Works from the right, so earlier insertions do not shift later positions: 1234567 gets a space
  // at 4, then at 1, giving "1 234 567". The index is signed because a short number such as "78"
  // starts at -1 and must skip the loop; stopping at 0 keeps "078" from gaining a leading space.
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
  // With 12 unreadable rows, ten are listed and this line gives the remaining 2.
  if (count > kListedRows) text += "\n… a další ("_cp + Grouped(count - kListedRows) + ")";
  if (conversion.dependents > 0)
    text += "\nS nimi byly vynechány záznamy, které k nim patří: "_cp + Grouped(conversion.dependents) + ".";
  return text;
}

AnsiString PopulationText(const LexikonPopulationAddition& population) {
  AnsiString text = "\n\nPočty obyvatel obcí ze souboru \""_cp + population.file + "\": "_cp + Grouped(population.added);
  if (population.added > 0) {
    text += " (k 31.12. "_cp + std::to_string(population.firstYear);
    if (population.lastYear != population.firstYear) text += "–"_cp + std::to_string(population.lastYear);
    text += ")";
  }
  text += ".";
  if (population.unknownRows > 0)
    text += "\nPočty obyvatel obcí, které lexikon nezná, byly vynechány: "_cp + Grouped(population.unknownRows) +
            " (obcí: "_cp + Grouped(population.unknownObce) + ").";
  return text;
}

// The register's lists give no populations: without the statistical office's file beside them
// every municipality's population stays unknown.
constexpr const char* kNoPopulationFile =
    "\n\nVe složce s číselníky není soubor s počty obyvatel obcí (datová sada ČSÚ 130149 „Obyvatelstvo k "
    "31.12. podle pohlaví v obcích“): počet obyvatel obcí zůstává neuveden."_cp;

}  // namespace

LexikonRecordCounts CountLexikonRecords(std::string_view text) {
  LexikonRecordCounts counts;
  // A set, since a municipality has one row for each date but is to be counted once. Its views
  // point into the caller's text, which outlives them.
  std::set<std::string_view> obceSObyvateli;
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
    // The code is the second part; at() throws on a row without one, which checked text does not
    // contain.
    if (kind == "OBYVATELE") obceSObyvateli.insert(lexikon_fields::SplitTabs(line).at(1));
  }
  counts.obceSObyvateli = obceSObyvateli.size();
  return counts;
}

AnsiString LexikonLoadSummaryText(const LexikonRecordCounts& counts, const RuianConversion* conversion,
                                  const LexikonPopulationAddition* population) {
  AnsiString text = "Data lexikonu byla načtena.\n\nKrajů: "_cp + Grouped(counts.kraje) + "\nOkresů: "_cp +
                    Grouped(counts.okresy) + "\nObcí: "_cp + Grouped(counts.obce) + "\nČástí obcí: "_cp +
                    Grouped(counts.casti) + "\nKatastrálních území: "_cp + Grouped(counts.katastralniUzemi) +
                    "\nObcí s počtem obyvatel: "_cp + Grouped(counts.obceSObyvateli);
  if (conversion) {
    if (conversion->ended > 0)
      text += "\n\nZáznamy, jejichž platnost skončila, se nenačítají: "_cp + Grouped(conversion->ended) + ".";
    if (!conversion->unreadable.empty()) text += UnreadableRowsText(*conversion);
  }
  if (population) return text + PopulationText(*population);
  // With neither a conversion nor a population file, the message ends after the counts.
  return conversion ? text + kNoPopulationFile : text;
}
