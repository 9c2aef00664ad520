/*
 * Finds the base price of a soil code, first among the few prices fixed in the code and then in
 * four tables read from a tab-separated file. The tables are read at the first lookup that needs
 * them, or replaced by LoadSoilUnitPrices, and stay in memory under one mutex. The methodology
 * number, without its top bit, selects both the fixed prices and the table.
 */
#include "program/startup/SoilUnitPrices.h"

#include "core/errors/KXException.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/document/methodology/MethodologyCode.h"
#include "appraisal/methods/comparison/agricultural/LandTableFile.h"

#include <array>
#include <charconv>
#include <fstream>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace {

constexpr const char* kDataFile = "bpej/ceny.tsv";
constexpr const char* kNotFound = "BPEJ nenalezena.";

struct SoilUnitPrice {
  std::int32_t code;
  std::uint16_t hundredths;
};
using PriceTable = std::vector<SoilUnitPrice>;
// Tables A to D.
using PriceTables = std::array<PriceTable, 4>;

struct FixedPrice {
  std::int32_t code;
  double price;
};
constexpr FixedPrice kFixed14To18[] = {{45111, 3.37}, {45113, 2.60}, {45141, 2.70}, {45151, 2.89},
                                       {45201, 4.23}, {45211, 3.44}, {71100, 8.60}};
constexpr FixedPrice kFixedFrom8[] = {{53939, 0.74}, {53949, 0.74}};

// Guards what Loaded() returns, so hold it for as long as a reference into the tables is in use.
std::mutex tablesMutex;
std::optional<PriceTables>& Loaded() {
  static std::optional<PriceTables> tables;
  return tables;
}

[[noreturn]] void BadLine(const AnsiString& path, int number) {
  throw EKXException("Soubor cen BPEJ \""_cp + path + "\" má chybný řádek "_cp + std::to_string(number) + ".");
}

// Succeeds only when the whole text is a number: empty text, a leading space or plus sign,
// trailing characters and overflow all fail.
template <typename T>
bool ParseWhole(std::string_view text, T& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// "14.62" or "14" as hundredths.
bool ParsePrice(std::string_view text, std::uint16_t& hundredths) {
  // Without a dot, substr(0, npos) takes the whole text. "14.62" gives 14 and 62, hence 1462;
  // "14.6" and "14." fail, because exactly two decimals are required.
  const std::size_t dot = text.find('.');
  unsigned whole = 0, fraction = 0;
  if (!ParseWhole(text.substr(0, dot), whole)) return false;
  if (dot != std::string_view::npos) {
    const std::string_view decimals = text.substr(dot + 1);
    if (decimals.size() != 2 || !ParseWhole(decimals, fraction)) return false;
  }
  const unsigned value = whole * 100 + fraction;
  // The largest price is 655.35. The separate test of the whole part is needed because the
  // multiplication can wrap: 42949673 * 100 becomes 4 in 32 bits and would pass the second test.
  if (whole > 655 || value > 0xFFFF) return false;
  hundredths = std::uint16_t(value);
  return true;
}

// Empty fields are kept, so "A\t\t3.37" still gives three. The views point into the line and are
// valid only until it changes.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (std::size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1)
    fields.push_back(line.substr(start, tab - start));
  fields.push_back(line.substr(start));
  return fields;
}

// Builds a separate set of tables and throws at the first bad line, so a caller never gets half a
// file.
PriceTables ReadTables(const AnsiString& path) {
  std::ifstream file(NativePath(path), std::ios::binary);
  if (!file) throw EKXException("Soubor cen BPEJ \""_cp + path + "\" nelze otevřít."_cp);
  PriceTables tables;
  std::string line;
  // Skipped lines are counted too, so the number in the error message matches the line in the
  // file.
  for (int number = 1; std::getline(file, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The byte order mark must go before the next test, or a comment on the first line would be
    // taken for a bad row.
    if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string_view> fields = Fields(line);
    SoilUnitPrice row{};
    if (fields.size() != 3 || fields[0].size() != 1 || fields[0][0] < 'A' || fields[0][0] > 'D' ||
        !ParseWhole(fields[1], row.code) || row.code < 1 || row.code > 99999 || !ParsePrice(fields[2], row.hundredths))
      BadLine(path, number);
    tables[std::size_t(fields[0][0] - 'A')].push_back(row);
  }
  // getline ends the loop both at the end of the file and on a read error; only bad() tells that
  // the rows may be incomplete.
  if (file.bad()) throw EKXException("Soubor cen BPEJ \""_cp + path + "\" nelze přečíst."_cp);
  return tables;
}

const PriceTable& TableFor(const PriceTables& tables, std::uint8_t number) {
  if (number >= 13 && number <= 18) return tables[0];
  if (number == 19) return tables[1];
  return MetodikaFrom(number, 6) ? tables[2] : tables[3];
}

// The price that the methodology fixes for the code before any table is searched.
void ApplyFixedPrice(std::uint8_t number, std::int32_t bpej, double& price) {
  std::span<const FixedPrice> fixed;
  if (number >= 14 && number <= 18) {
    fixed = kFixed14To18;
  } else if (number == 13 || number == 19) {
    return;
  } else if (number >= 8) {
    fixed = kFixedFrom8;
  }
  // Clears whatever the caller passed in, so that a price above 0 after this call means a fixed
  // entry matched. Numbers below 8 have no fixed list and end with 0.
  price = 0;
  for (const FixedPrice& entry : fixed)
    if (entry.code == bpej) price = entry.price;
}

}  // namespace

AnsiString SoilUnitPriceFile() { return LandTableFilePath(kDataFile); }

AnsiString SoilUnitPriceListNote() {
  return "Program dodává jen část tabulek základních cen zemědělských pozemků z vyhlášky. Úplné tabulky "
         "uložte do souboru „"_cp +
         LandTableUserFile(kDataFile) +
         "“ (na řádku tabulka A až D, kód BPEJ bez teček a cena v Kč/m2, oddělené tabulátorem); program "
         "je načte po novém spuštění. Soubor ve vaší datové složce má přednost před dodaným a aktualizace "
         "programu jej nepřepíše."_cp;
}

void LoadSoilUnitPrices(const AnsiString& path) {
  // Reads before taking the lock, so lookups go on meanwhile and a file that fails leaves the
  // tables in use untouched.
  PriceTables tables = ReadTables(path);
  std::lock_guard lock(tablesMutex);
  Loaded() = std::move(tables);
}

TKXString LookupBpej(std::uint8_t methodology, std::int32_t bpej, double& price) {
  // Under these two methodologies code 75202 is priced as 75201, in the fixed list and in the
  // tables alike.
  if (MetodikaEqual(methodology, 3) || MetodikaEqual(methodology, 2))
    if (bpej == 75202) bpej = 75201;
  const std::uint8_t number = methodology & 0x7F;
  ApplyFixedPrice(number, bpej, price);
  // Only a methodology with fixed prices may skip the search: the numbers 13 and 19 keep the
  // caller's price, which says nothing about this code.
  if (number != 13 && number != 19 && price > 0.1) return {};
  std::lock_guard lock(tablesMutex);
  // Loading under the lock makes simultaneous first callers read the file once. If it throws,
  // nothing is stored and the next lookup tries again.
  if (!Loaded()) Loaded() = ReadTables(SoilUnitPriceFile());
  for (const SoilUnitPrice& row : TableFor(*Loaded(), number))
    if (row.code == bpej) {
      // The first matching row wins when a code is repeated; a stored 1462 becomes 14.62.
      price = row.hundredths * 0.01;
      return {};
    }
  return kNotFound;
}
