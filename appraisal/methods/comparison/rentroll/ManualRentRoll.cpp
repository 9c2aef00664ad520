/*
 * Turns the lines of a manual rent-roll file into rows of "NajemTabulkaManual" and computes the
 * totals of that table. Each line is eaten from its front by the field readers, so the order of
 * the read calls is the column order of the file. The import run creates and appends the rows,
 * collects warnings and removes old rows when asked. Totals come from the stored rows after the
 * run has finished, so rows kept from earlier count too, and they can be recomputed without a
 * file.
 */
#include "appraisal/methods/comparison/rentroll/ManualRentRoll.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/methods/comparison/rentroll/RentRollCategoryTotals.h"
#include "appraisal/methods/comparison/rentroll/RentRollFields.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cmath>

namespace {

// Zero-based index into the lines: 0 to 2 are skipped.
constexpr std::size_t kManualRentRollFirstLine = 3;
// A base below this makes no sensible rent per m2 or unit.
constexpr double kManualRentRollMinimalBase = 0.05;

// Tails of warnings, one per numeric column. Warn puts the line number in front, hence the leading
// blank in each.
struct ManualRentRollMessages {
  const char* area = " se nepodařilo načíst položku Pronajatá plocha. Položka neobsahuje platný číselný údaj."_cp;
  const char* units = " se nepodařilo načíst položku Počet jednotek. Položka neobsahuje platný číselný údaj."_cp;
  const char* rentPerM2 =
      " se nepodařilo načíst položku Aktuální nájem za m2 a měsíc. Položka neobsahuje platný číselný údaj."_cp;
  const char* rentPerMonth =
      " se nepodařilo načíst položku Aktuální nájem za měsíc. Položka neobsahuje platný číselný údaj."_cp;
  const char* rentPerYear =
      " se nepodařilo načíst položku Aktuální nájem za rok. Položka neobsahuje platný číselný údaj."_cp;
  const char* waulb = " se nepodařilo načíst položku WAULTB. Položka neobsahuje platný číselný údaj."_cp;
  const char* wault = " se nepodařilo načíst položku WAULT. Položka neobsahuje platný číselný údaj."_cp;
  const char* marketPerMonth =
      " se nepodařilo načíst položku Tržní nájem za měsíc. Položka neobsahuje platný číselný údaj."_cp;
  const char* marketPerYear =
      " se nepodařilo načíst položku Tržní nájem za rok. Položka neobsahuje platný číselný údaj."_cp;
};

// The kind codes of the file, by the selection of the manual table; any other code is offices.
std::uint32_t ManualRentRollSelection(const AnsiString& code) {
  // The two arrays pair up by index and must keep the same length. Code "9" at index 7 gives
  // selection 10, which RentRollCategoryOfSelection turns into category 7, the first one counted
  // in units.
  static const char* const kCodes[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
  static const std::uint32_t kSelections[] = {0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 13};
  for (std::size_t i = 0; i < std::size(kCodes); ++i)
    if (code == kCodes[i]) return kSelections[i];
  return 0;
}

// Takes exactly one field off the line even when it is no number, so the following columns stay
// aligned. Such a field gives NaN and a warning; an empty one gives NaN silently.
double ReadManualRentRollNumber(TRentRollImportRun& run, AnsiString& line, std::size_t lineIndex,
                                const char* message) {
  double value = 0;
  if (!ReadRentRollNumber(line, value, run.Settings().format)) run.Warn(lineIndex, message);
  return value;
}

// The reader's answer is not used: a field that is no date leaves the text empty, and the months
// given in the file then stand.
AnsiString ReadManualRentRollDate(TRentRollImportRun& run, AnsiString& line) {
  AnsiString date;
  ReadRentRollDate(line, date, run.Settings().format);
  return date;
}

// The months to a lease date replace the months of the file; a date the parser refuses keeps them.
double ManualRentRollMonths(const AnsiString& date, double months, const TKXDateTime& today) {
  if (date.empty()) return months;
  return MonthsToRentRollDate(date, today).value_or(months);
}

// Builds one row that belongs to the caller until AppendRow takes it. Every read must stay in its
// place, also where the value is used much later, because a moved or dropped read shifts all
// columns after it.
std::unique_ptr<TKXDataObject> ReadManualRentRollLease(TRentRollImportRun& run, AnsiString& line,
                                                       std::size_t lineIndex) {
  static const ManualRentRollMessages messages;
  std::unique_ptr<TKXDataObject> row = run.NewRow();
  AnsiString text;
  ReadRentRollText(line, text);
  row->SetString("Najemce", text);
  ReadRentRollText(line, text);
  const std::uint32_t selection = ManualRentRollSelection(text);
  row->SetDword("Typ plochy Selection", selection);
  const double area = ReadManualRentRollNumber(run, line, lineIndex, messages.area);
  const double units = ReadManualRentRollNumber(run, line, lineIndex, messages.units);
  row->SetDouble("Pronajem plocha", area);
  row->SetDouble("Pronajem plocha KS", units);
  // The rents refer to the number of units for a unit category and to the area otherwise, so the
  // kind has to be read before this. The base is NaN when its field was empty.
  const double base = IsRentRollUnitCategory(RentRollCategoryOfSelection(selection)) ? units : area;
  // Guards the divisions below: with an empty, zero or tiny base the rent per m2 becomes NaN
  // instead of infinite or absurdly large. The multiplications do not need it.
  const bool baseDivides = !std::isnan(base) && base > kManualRentRollMinimalBase;

  // Three columns may state the same rent; they are read in turn and a later filled one overrides
  // all three values, so the year wins over the month and the month over the m2. With base 100, a
  // rent of 200 per m2 gives 20000 a month and 240000 a year; if the year column then says 300000,
  // the month becomes 25000 and the m2 250.
  double perM2 = KX_NaN, perMonth = KX_NaN, perYear = KX_NaN;
  const double e = ReadManualRentRollNumber(run, line, lineIndex, messages.rentPerM2);
  if (!std::isnan(e)) {
    perM2 = e;
    if (!std::isnan(base)) {
      perMonth = e * base;
      perYear = e * base * 12;
    }
  }
  const double f = ReadManualRentRollNumber(run, line, lineIndex, messages.rentPerMonth);
  if (!std::isnan(f)) {
    perMonth = f;
    perYear = 12 * f;
    // Without a usable base even a rent per m2 read from the file is dropped, since it could not
    // be checked against the month's rent.
    perM2 = baseDivides ? f / base : KX_NaN;
  }
  const double g = ReadManualRentRollNumber(run, line, lineIndex, messages.rentPerYear);
  if (!std::isnan(g)) {
    perYear = g;
    perMonth = g / 12;
    perM2 = baseDivides ? g / 12 / base : KX_NaN;
  }
  row->SetDouble("Najem mesic JKS", perM2);
  row->SetDouble("Najem mesic", perMonth);
  row->SetDouble("Najem rok", perYear);

  const AnsiString breakOption = ReadManualRentRollDate(run, line);
  const double waulb = ReadManualRentRollNumber(run, line, lineIndex, messages.waulb);
  const AnsiString leaseEnd = ReadManualRentRollDate(run, line);
  const double wault = ReadManualRentRollNumber(run, line, lineIndex, messages.wault);
  row->SetString("Ukonceni najmu NT", breakOption);
  row->SetString("Ukonceni najmu ST", leaseEnd);

  // The same precedence for the market rent: 1000 in the first column gives 12000 a year, but
  // 15000 in the second replaces both with 1250 and 15000.
  double marketPerM2 = ReadManualRentRollNumber(run, line, lineIndex, messages.marketPerMonth);
  double marketPerYear = std::isnan(marketPerM2) ? KX_NaN : 12 * marketPerM2;
  const double m = ReadManualRentRollNumber(run, line, lineIndex, messages.marketPerYear);
  if (!std::isnan(m)) {
    marketPerYear = m;
    marketPerM2 = m / 12;
  }
  row->SetDouble("Trzni najem JC", marketPerM2);
  row->SetDouble("Trzni najem", marketPerYear);
  row->SetDouble("WAULB", ManualRentRollMonths(breakOption, waulb, run.Settings().today));
  row->SetDouble("WAULT", ManualRentRollMonths(leaseEnd, wault, run.Settings().today));
  return row;
}

}  // namespace

std::optional<double> MonthsToRentRollDate(const AnsiString& date, const TKXDateTime& today) {
  TKXDateTime parsed;
  if (!parsed.DateFromString(TKXString(date), edfAny)) return std::nullopt;
  const TKXDate to = parsed.DecodeDate();
  const TKXDate from = today.DecodeDate();
  // The parts become double before the subtraction, so a past date gives a negative count whatever
  // integer type they have. From November 2024 to February 2026 it is 2 * 12 + (2 - 11) = 15.
  return (double(to.year) - double(from.year)) * 12 + (double(to.month) - double(from.month));
}

TRentRollImportResult ImportManualRentRollCsv(const std::vector<AnsiString>& lines, TKXDataObject& rentRoll,
                                              bool replaceRows, const TRentRollReadSettings& settings) {
  TRentRollImportRun run(rentRoll, "NajemTabulkaManual", replaceRows, settings);
  for (std::size_t i = kManualRentRollFirstLine; i < lines.size(); ++i) {
    // Twelve separators in a row mean that thirteen neighbouring columns are empty: a blank line
    // of the template, not a lease.
    if (lines[i].find(";;;;;;;;;;;;") != AnsiString::npos) continue;
    // The readers erase what they read, so they work on a copy.
    AnsiString line = lines[i];
    // The row is read before AppendRow runs, so its warnings precede the one for a full table,
    // which is what ends the loop.
    if (!run.AppendRow(i, ReadManualRentRollLease(run, line, i))) break;
  }
  // Has to precede the totals: when no row was appended, the old rows to be replaced are removed
  // only here and would otherwise still be counted.
  run.Finish();
  RecomputeManualRentRoll(rentRoll);
  return run.Result();
}

void RecomputeManualRentRoll(TKXDataObject& rentRoll) {
  TRentRollTableTotals totals;
  TKXList* rows = rentRoll.GetList("NajemTabulkaManual");
  // Without a list the loop does not run and the table totals are written as 0.
  for (std::uint16_t i = 0; rows && i < rows->GetCount(); ++i) {
    auto* row = dynamic_cast<TKXDataObject*>(rows->GetItem(i));
    if (!row) continue;
    TRentRollTableTotals::Add(totals.anm, row->GetDouble("Najem mesic"));
    TRentRollTableTotals::Add(totals.any, row->GetDouble("Najem rok"));
    TRentRollTableTotals::Add(totals.pp, row->GetDouble("Pronajem plocha"));
    TRentRollTableTotals::Add(totals.pj, row->GetDouble("Pronajem plocha KS"));
    TRentRollTableTotals::Add(totals.tny, row->GetDouble("Trzni najem"));
    const std::uint32_t category = RentRollCategoryOfSelection(row->GetDword("Typ plochy Selection"));
    // Area and units both enter the table totals, but the category gets only the quantity it is
    // counted in: a hotel with 500 m2 and 20 units adds 500 to "PP", 20 to "PJ" and 20 to its
    // category.
    const char* quantity = IsRentRollUnitCategory(category) ? "Pronajem plocha KS" : "Pronajem plocha";
    totals.categories.Add(category, row->GetDouble("Najem rok"), row->GetDouble(quantity));
  }
  totals.Write(rentRoll);
}
