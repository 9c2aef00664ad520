#pragma once

#include <cstddef>
#include <string_view>

#include "platform/rtl/text/AnsiString.h"

struct RuianConversion;
struct LexikonPopulationAddition;

// How many records of each kind a lexicon data file holds.
struct LexikonRecordCounts {
  std::size_t kraje = 0;
  std::size_t okresy = 0;
  std::size_t obce = 0;
  std::size_t casti = 0;
  std::size_t katastralniUzemi = 0;
  // Municipalities with at least one dated population.
  std::size_t obceSObyvateli = 0;
};

// Counts the records of a data file that has been checked (docs/lexicon.md).
LexikonRecordCounts CountLexikonRecords(std::string_view text);

// What the user is told after a load: the records loaded; for the register's code lists, the
// ended records left out and every row that could not be read, by list and line (the first few
// of them when there are many), with how much was left out with them; for the statistical
// office's population file, the figures added and those of municipalities the data do not know,
// and for code lists loaded without it, that the populations stay unknown.
AnsiString LexikonLoadSummaryText(const LexikonRecordCounts& counts, const RuianConversion* conversion,
                                  const LexikonPopulationAddition* population);
