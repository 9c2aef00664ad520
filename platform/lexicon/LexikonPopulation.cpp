/*
 * Finds the population file in a folder and merges its figures into a lexicon text.
 * AddCsuPopulation works on the text itself, not on a LexikonData: it collects the municipality
 * codes the text names, turns the figures of those into rows, removes the rows they replace and
 * appends the new ones. The result is not checked here, so the caller has to load it to learn
 * whether it is sound.
 */
#include "LexikonPopulation.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>

#include "CsuPopulationFile.h"
#include "LexikonFields.h"
#include "LexikonFile.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

namespace fields = lexikon_fields;

using PopulationKey = std::pair<DWORD, std::string>;

// Calls line with every line of the text, its line end left off.
template <typename Line>
void EachLine(std::string_view text, Line line) {
  while (!text.empty()) {
    const auto end = text.find('\n');
    line(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
}

std::vector<std::string_view> FieldsOf(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return fields::SplitTabs(line);
}

// The codes of the municipalities the checked text names.
std::set<DWORD> ObceOf(std::string_view text) {
  std::set<DWORD> obce;
  EachLine(text, [&](std::string_view line) {
    const auto parts = FieldsOf(line);
    if (parts.front() == "OBEC" && parts.size() > 1)
      if (const auto kod = fields::Number(parts[1], fields::kMaxCode)) obce.insert(static_cast<DWORD>(*kod));
  });
  return obce;
}

// The text without its population rows of the municipalities and dates given.
std::string Without(std::string_view text, const std::set<PopulationKey>& given) {
  std::string kept;
  kept.reserve(text.size());
  EachLine(text, [&](std::string_view line) {
    const auto parts = FieldsOf(line);
    if (parts.front() == "OBYVATELE" && parts.size() > 2) {
      const auto obec = fields::Number(parts[1], fields::kMaxCode);
      if (obec && given.count({static_cast<DWORD>(*obec), std::string(parts[2])})) return;
    }
    kept.append(line);
    kept += '\n';
  });
  return kept;
}

int YearOf(const std::string& datum) { return std::stoi(datum.substr(0, 4)); }

}  // namespace

std::optional<AnsiString> FindCsuPopulationFile(const AnsiString& folder) {
  std::optional<AnsiString> found;
  std::error_code error;
  // With the error code given, a folder that cannot be opened yields no entries, and so no file,
  // instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(NativePath(folder), error)) {
    std::error_code kind;
    if (!entry.is_regular_file(kind)) continue;
    const AnsiString path = FromNativePath(entry.path().string());
    if (!IsCsuPopulationFile(path)) continue;
    if (found) {
      // Directory order is unspecified; sorting the two paths gives the same message each time.
      const auto [first, second] = std::minmax(*found, path);
      throw ELexikonFileError("Ve složce \""_cp + folder + "\" jsou dva soubory s počty obyvatel obcí, \""_cp +
                              first.substr(first.rfind('/') + 1) + "\" a \"" + second.substr(second.rfind('/') + 1) +
                              "\". Ponechte v ní jen ten, který se má načíst."_cp);
    }
    found = path;
  }
  return found;
}

LexikonPopulationAddition AddCsuPopulation(std::string& text, const AnsiString& path) {
  // Read before the text is touched, so a throw here leaves it unchanged.
  const std::vector<CsuPopulationRow> rows = ReadCsuPopulationFile(path);
  LexikonPopulationAddition addition;
  addition.file = path.substr(path.rfind('/') + 1);
  const std::set<DWORD> obce = ObceOf(text);
  std::set<DWORD> unknown;
  std::set<PopulationKey> given;
  std::string added;
  for (const CsuPopulationRow& row : rows) {
    if (!obce.count(row.obec)) {
      ++addition.unknownRows;
      unknown.insert(row.obec);
      continue;
    }
    given.insert({row.obec, row.datum});
    added += "OBYVATELE\t" + std::to_string(row.obec) + "\t" + row.datum + "\t" + std::to_string(row.pocet) + "\n";
    const int year = YearOf(row.datum);
    // The first figure sets both years, since the starting 0 would otherwise stay the minimum.
    if (addition.added++ == 0) addition.firstYear = addition.lastYear = year;
    addition.firstYear = std::min(addition.firstYear, year);
    addition.lastYear = std::max(addition.lastYear, year);
  }
  addition.unknownObce = unknown.size();
  // Appending at the end puts the new rows after the OBEC rows they refer to, as the reader
  // requires.
  text = Without(text, given) + added;
  return addition;
}
