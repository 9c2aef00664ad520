/*
 * Imports a complete rent roll from text lines into the rows of "NajemTabulka" and its totals.
 * ImportCompleteRentRoll cleans each line and passes it to ReadCompleteRentRollLease, which takes
 * the fields off its front in a fixed order, converts the amounts to crowns, adds to the totals
 * and appends the row. The import run, the confirmed rates and the totals are shared by all lines
 * of one import. Unreadable numbers only cause warnings, a full table ends the reading, and a
 * refused currency abandons the import. Totals are written only after the run is finished.
 */
#include "appraisal/methods/comparison/rentroll/CompleteRentRoll.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/methods/comparison/rentroll/RentRollCategoryTotals.h"
#include "appraisal/methods/comparison/rentroll/RentRollFields.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace {

struct CompleteRentRollCurrency {
  const char* code;
  const char* name;
};

// Besides giving the name, the table decides which currencies are known: only their confirmed
// rates are remembered during an import. Codes are matched exactly as written.
const CompleteRentRollCurrency kCompleteRentRollCurrencies[] = {
    {"BGN", "Bulharský leva"_cp},  {"CAD", "Kanadský dolar"_cp},   {"CHF", "Švýcarský frank"_cp},
    {"CZK", "Česká koruna"_cp},    {"EUR", "Euro"},                {"GBP", "Britská libra"_cp},
    {"HRK", "Chorvastká kuna"_cp}, {"HUF", "Maďarský forint"_cp},  {"PLN", "Polský zlotý"_cp},
    {"RON", "Rumunský leu"_cp},    {"RSD", "Srbský dinár"_cp},     {"RUB", "Ruský rubl"_cp},
    {"UAH", "Ukrajinská hřivna"_cp}, {"USD", "Americký dolar"_cp},
};

// The texts start with a space and name only the field; the line they belong to is passed to Warn
// separately.
struct CompleteRentRollMessages {
  const char* kind = " se nepodařilo načíst položku Typ pronajaté plochy. Položka neobsahuje platný číselný údaj."_cp;
  const char* units = " se nepodařilo načíst položku Pronajaté jednotky. Položka neobsahuje platný číselný údaj."_cp;
  const char* area = " se nepodařilo načíst položku Pronajatá plocha. Položka neobsahuje platný číselný údaj."_cp;
  const char* rentPerMonth =
      " se nepodařilo načíst položku Aktuální nájem za měsíc. Položka neobsahuje platný číselný údaj."_cp;
  const char* effectiveRent =
      " se nepodařilo načíst položku Efektivní nájem za měsíc. Položka neobsahuje platný číselný údaj."_cp;
  const char* turnoverRent =
      " se nepodařilo načíst položku Efektivní nájem z obratu. Položka neobsahuje platný číselný údaj."_cp;
  const char* turnover = " se nepodařilo načíst položku Obrat. Položka neobsahuje platný číselný údaj."_cp;
  const char* rentPerYear =
      " se nepodařilo načíst položku Aktuální nájem za rok. Položka neobsahuje platný číselný údaj."_cp;
  const char* netIncome = " se nepodařilo načíst položku Čisté příjmy. Položka neobsahuje platný číselný údaj."_cp;
  const char* incentives =
      " se nepodařilo načíst položku Podíl pobídek na tržbách. Položka neobsahuje platný číselný údaj."_cp;
};

// The rates confirmed in one import, by currency of the list.
struct CompleteRentRollRates {
  // Holds only currencies from the table of names; crowns and unlisted codes are never entered.
  std::map<AnsiString, double> known;
};

double ReadCompleteRentRollNumber(TRentRollImportRun& run, AnsiString& line, std::size_t lineIndex,
                                  const char* message) {
  double value = 0;
  // A failed read warns but does not stop the row, which goes on with 0 unless the reader itself
  // changed the value.
  if (!ReadRentRollNumber(line, value, run.Settings().format)) run.Warn(lineIndex, message);
  return value;
}

AnsiString ReadCompleteRentRollDate(TRentRollImportRun& run, AnsiString& line) {
  AnsiString date;
  // The outcome of the read is not checked, so an unreadable date gives no warning, unlike a
  // number.
  ReadRentRollDate(line, date, run.Settings().format);
  return date;
}

// The rate the row's amounts are converted at: 1 for CZK; the rate confirmed for the currency,
// asked for at its first row, so that every foreign row is converted as the note says;
// nothing when the appraiser did not confirm the rate asked for.
std::optional<double> CompleteRentRollRowRate(TRentRollImportRun& run, const AnsiString& currency,
                                              const TRentRollCurrencyConfirm& confirm, CompleteRentRollRates& rates,
                                              TKXDataObject& row) {
  // Crowns need no question: the settings are put back to crowns and the amounts stay as they are.
  if (currency == "CZK") {
    run.SetCrownSettings();
    return 1.0;
  }
  // Looked up before asking, so a listed currency is confirmed once however many rows use it.
  if (const auto known = rates.known.find(currency); known != rates.known.end()) return known->second;
  const char* name = CompleteRentRollCurrencyName(currency);
  // The last argument tells whether the code is in the table. A code outside it can still be
  // confirmed, but its rate is not kept, so the next row with it is confirmed again.
  const std::optional<TRentRollRate> confirmed = run.ConfirmCurrency(currency, confirm, name != nullptr);
  if (!confirmed) return std::nullopt;
  if (name) {
    row.SetString("Typ meny", name);
    rates.known.emplace(currency, confirmed->rate);
  }
  return confirmed->rate;
}

// The share of incentives: per cent as written when the rest of the line has a "%", else a
// fraction turned into per cent.
double ReadCompleteRentRollIncentives(TRentRollImportRun& run, AnsiString& line, std::size_t lineIndex,
                                      const char* message) {
  // The sign has to go before the number is read, and it is removed from the whole rest of the
  // line. With it, 12.5 stays 12.5; without it, 0.125 becomes 12.5.
  const bool perCent = std::erase(line, '%') > 0;
  const double share = ReadCompleteRentRollNumber(run, line, lineIndex, message);
  return perCent ? share : share * 100;
}

// Tells the import loop whether to go on, to stop and keep what it has, or to abandon everything.
enum class CompleteRentRollLease : std::uint8_t { stored, tableFull, currencyRefused };

// Every read shortens the line, so the reads must stay in the order of the columns; moving one
// would shift all the fields after it. Numbers are therefore read into locals first and stored in
// the row afterwards.
CompleteRentRollLease ReadCompleteRentRollLease(TRentRollImportRun& run, AnsiString& line, std::size_t lineIndex,
                                                const TRentRollCurrencyConfirm& confirm, CompleteRentRollRates& rates,
                                                TRentRollTableTotals& totals) {
  static const CompleteRentRollMessages messages;
  TKXDataObject& rentRoll = run.RentRoll();
  std::unique_ptr<TKXDataObject> row = run.NewRow();
  AnsiString text;
  ReadRentRollText(line, text);
  row->SetString("Najemce", text);
  ReadRentRollText(line, text);
  const std::uint32_t category = RecogniseRentRollKind(text, true);
  // An unrecognised kind is no reason to drop the lease: the row keeps the text as written,
  // together with the no-category code. A recognised one gets the uniform category text instead.
  if (category == kRentRollNoCategory) run.Warn(lineIndex, messages.kind);
  row->SetString("Typ plochy", category == kRentRollNoCategory ? text : AnsiString(RentRollCategoryText(category)));
  row->SetDword("Typ plochy code", category);
  ReadRentRollText(line, text);
  row->SetString("Typ plochy Secondary", text);

  const double units = ReadCompleteRentRollNumber(run, line, lineIndex, messages.units);
  const double area = ReadCompleteRentRollNumber(run, line, lineIndex, messages.area);
  // The monthly rent stands before the currency in the line, so it is read unconverted here and
  // multiplied by the rate only when stored.
  const double perMonth = ReadCompleteRentRollNumber(run, line, lineIndex, messages.rentPerMonth);
  AnsiString currency;
  ReadRentRollText(line, currency);
  row->SetString("Mena", currency);
  // Each row overwrites the currency code of the whole rent roll, even before its rate is
  // confirmed.
  rentRoll.SetString("Kod meny", currency);
  const std::optional<double> rate = CompleteRentRollRowRate(run, currency, confirm, rates, *row);
  // Leaves before the row is appended or counted; the unfinished row is released with its pointer.
  if (!rate) return CompleteRentRollLease::currencyRefused;

  // From here on the rate is known and the amounts are converted as they are read: 1000 at a rate
  // of 25 is stored as 25000. Units, area and the incentives' share are not money and stay
  // unconverted.
  const double effective = ReadCompleteRentRollNumber(run, line, lineIndex, messages.effectiveRent) * *rate;
  const double turnoverRent = ReadCompleteRentRollNumber(run, line, lineIndex, messages.turnoverRent) * *rate;
  const double turnover = ReadCompleteRentRollNumber(run, line, lineIndex, messages.turnover) * *rate;
  const double perYear = ReadCompleteRentRollNumber(run, line, lineIndex, messages.rentPerYear) * *rate;
  const double netIncome = ReadCompleteRentRollNumber(run, line, lineIndex, messages.netIncome) * *rate;
  row->SetDouble("Pronajem plocha KS", units);
  row->SetDouble("Pronajem plocha", area);
  row->SetDouble("Najem mesic", perMonth * *rate);
  row->SetDouble("Efektivni najem", effective);
  row->SetDouble("Efektivni najem TO", turnoverRent);
  row->SetDouble("Obrat", turnover);
  row->SetDouble("Najem rok", perYear);
  row->SetDouble("Ciste prijmy", netIncome);
  row->SetString("Ukonceni najmu NT", ReadCompleteRentRollDate(run, line));
  row->SetString("Datum preruseni", ReadCompleteRentRollDate(run, line));
  row->SetString("Ukonceni najmu ST", ReadCompleteRentRollDate(run, line));
  const double incentives = ReadCompleteRentRollIncentives(run, line, lineIndex, messages.incentives);
  // Both fields receive the same share in per cent, not an amount.
  row->SetDouble("Trzni najem JC", incentives);
  row->SetDouble("Trzni najem", incentives);
  AnsiString exclusion;
  ReadRentRollText(line, exclusion);
  row->SetString("Vylouceni", exclusion);

  TRentRollTableTotals::Add(totals.pj, units);
  TRentRollTableTotals::Add(totals.pp, area);
  TRentRollTableTotals::Add(totals.tny, incentives);
  // The exclusion mark steers two sums: "M" keeps the lease out of the effective rent, "R" out of
  // the net income and "RM" out of both. Any other text, also an empty one, counts in both. The
  // sums of units, area and incentives take every lease.
  if (exclusion != "M" && exclusion != "RM") TRentRollTableTotals::Add(totals.anm, effective);
  if (exclusion != "R" && exclusion != "RM") TRentRollTableTotals::Add(totals.any, netIncome);
  // Categories let by the piece are measured by units, the others by area. The net income is added
  // here whatever the exclusion mark says.
  totals.categories.Add(category, netIncome, IsRentRollUnitCategory(category) ? units : area);
  // The row's ownership passes to the run, so the row must not be used after this.
  return run.AppendRow(lineIndex, std::move(row)) ? CompleteRentRollLease::stored : CompleteRentRollLease::tableFull;
}

}  // namespace

// Null for a code outside the table, which the rate lookup takes as an unknown currency.
const char* CompleteRentRollCurrencyName(const AnsiString& code) {
  for (const CompleteRentRollCurrency& currency : kCompleteRentRollCurrencies)
    if (code == currency.code) return currency.name;
  return nullptr;
}

TRentRollImportResult ImportCompleteRentRoll(const std::vector<AnsiString>& lines, std::size_t firstLine,
                                             TKXDataObject& rentRoll, bool replaceRows,
                                             const TRentRollReadSettings& settings,
                                             const TRentRollCurrencyConfirm& confirm) {
  TRentRollImportRun run(rentRoll, "NajemTabulka", replaceRows, settings);
  // Clears the code left by an earlier import, so a list without leases does not keep an old
  // currency; the crown settings are the starting state until a row brings another currency.
  rentRoll.SetString("Kod meny", "");
  run.SetCrownSettings();
  CompleteRentRollRates rates;
  TRentRollTableTotals totals;
  for (std::size_t i = firstLine; i < lines.size(); ++i) {
    // Works on a copy, because reading a lease eats up the line.
    AnsiString line = lines[i];
    CleanRentRollLine(line);
    // A line with five semicolons in a row has a run of empty fields and is not taken as a lease.
    // It is skipped without a warning, even if other fields are filled.
    if (line.find(";;;;;") != AnsiString::npos) continue;
    const CompleteRentRollLease lease = ReadCompleteRentRollLease(run, line, i, confirm, rates, totals);
    if (lease == CompleteRentRollLease::currencyRefused) {
      // Returns before Finish and Write, so the totals gathered so far do not reach the rent roll.
      run.Abandon();
      return run.Result();
    }
    // Unlike a refusal, this leaves the loop normally: the run is finished and the totals are
    // written.
    if (lease == CompleteRentRollLease::tableFull) break;
  }
  run.Finish();
  totals.Write(rentRoll);
  return run.Result();
}
