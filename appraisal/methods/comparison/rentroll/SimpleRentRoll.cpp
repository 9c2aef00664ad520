/*
 * Turns the lines of a simplified rent roll into table rows in CZK and the totals over them. The
 * header is scanned first for the currency and the sum line; the currency must be settled before
 * the first row is made, because its rate multiplies each rent as it is read. The leases follow
 * the header's sum line and end at the next sum label or at the end of the lines. The import run
 * carries the settings, warnings and appended rows through the helpers, while the totals gather
 * beside it and are written last.
 */
#include "appraisal/methods/comparison/rentroll/SimpleRentRoll.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/methods/comparison/rentroll/RentRollCategoryTotals.h"
#include "appraisal/methods/comparison/rentroll/RentRollFields.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <cmath>
#include <optional>

namespace {

constexpr std::size_t kSimpleRentRollFirstHeaderLine = 3;

// The texts open with a space because the warning puts "Na řádce " and the line's index in front
// of them.
struct SimpleRentRollMessages {
  const char* kind = " se nepodařilo načíst položku Typ pronajaté plochy. Položka neobsahuje platný číselný údaj."_cp;
  const char* rentPerM2 =
      " se nepodařilo načíst položku Aktuální nájem za m2/měsíc. Položka neobsahuje platný číselný údaj."_cp;
  const char* rentPerMonthOwn =
      " se nepodařilo načíst položku Aktuální nájem za měsíc. Položka neobsahuje platný číselný údaj."_cp;
  const char* area = " se nepodařilo načíst položku Pronajatá plocha. Položka neobsahuje platný číselný údaj."_cp;
  const char* units = " se nepodařilo načíst položku Pronajaté jednotky. Položka neobsahuje platný číselný údaj."_cp;
  const char* rentPerMonth =
      " se nepodařilo načíst položku Aktuální nájem za m2. Položka neobsahuje platný číselný údaj."_cp;
  const char* rentPerYear =
      " se nepodařilo načíst položku Aktuální nájem za rok. Položka neobsahuje platný číselný údaj."_cp;
  const char* waulb = " se nepodařilo načíst položku WAULB. Položka neobsahuje platný číselný údaj."_cp;
  const char* wault = " se nepodařilo načíst položku WAULT. Položka neobsahuje platný číselný údaj."_cp;
  const char* marketPerMonth =
      " se nepodařilo načíst položku Tržní nájem za měsíc. Položka neobsahuje platný číselný údaj."_cp;
  const char* marketPerYear =
      " se nepodařilo načíst položku Tržní nájem za rok. Položka neobsahuje platný číselný údaj."_cp;
};

// The same label closes the header and, further down, the leases, so both readers use this test.
// The comparison is exact, including the two spaces after "Sum".
bool IsSimpleRentRollSumLabel(const AnsiString& label) {
  return label == "Sum  Průměr:"_cp || label == "Sum  Average:";
}

// The sums the import writes over its own rows.
// The lines of the header up to its sum line, and the currency it names.
struct SimpleRentRollHeader {
  AnsiString currency;
  std::optional<std::size_t> sumLine;
};

// The label is the second field of a line and its value the third: ";Currency;EUR;" gives the
// label "Currency" and leaves "EUR;" to read. Lines without two separators are passed over.
// Without a sum label sumLine stays unset, and the import then reads no leases.
SimpleRentRollHeader ReadSimpleRentRollHeader(const std::vector<AnsiString>& lines) {
  SimpleRentRollHeader header;
  for (std::size_t i = kSimpleRentRollFirstHeaderLine; i < lines.size(); ++i) {
    // A copy, since cleaning and cutting off fields change the line while the caller's lines stay
    // const.
    AnsiString line = lines[i];
    CleanRentRollLine(line);
    if (line.starts_with(";;;")) continue;
    const std::size_t first = line.find(';');
    if (first == AnsiString::npos) continue;
    line.erase(0, first + 1);
    const std::size_t second = line.find(';');
    if (second == AnsiString::npos) continue;
    const AnsiString label = line.substr(0, second);
    line.erase(0, second + 1);
    if (label == "Currency") {
      ReadRentRollText(line, header.currency);
    } else if (IsSimpleRentRollSumLabel(label)) {
      header.sumLine = i;
      // Stopping here keeps the lease lines below from being taken for header labels.
      break;
    }
  }
  return header;
}

// A number of the line into the row, times the rate; a field that fails warns.
double ReadSimpleRentRollNumber(TRentRollImportRun& run, AnsiString& line, std::size_t lineIndex,
                                const char* message, double rate = 1) {
  double value = 0;
  // A failed field only warns; the lease is still read to its end and stored. A NaN value stays
  // NaN after the multiplication by the rate, which the check for a missing monthly rent relies
  // on.
  if (!ReadRentRollNumber(line, value, run.Settings().format)) run.Warn(lineIndex, message);
  return value * rate;
}

// Unlike a number, a date that cannot be read gives no warning, since the reader's result is not
// looked at.
AnsiString ReadSimpleRentRollDate(TRentRollImportRun& run, AnsiString& line) {
  AnsiString date;
  ReadRentRollDate(line, date, run.Settings().format);
  return date;
}

// One lease line; false when the table cannot take it.
bool ReadSimpleRentRollLease(TRentRollImportRun& run, AnsiString& line, std::size_t lineIndex, const AnsiString& tenant,
                             double rate, TRentRollTableTotals& totals) {
  static const SimpleRentRollMessages messages;
  // Each read takes the next field off the front of the line, so the reads below must keep the
  // order of the columns; moving or dropping one would shift all the fields after it.
  std::unique_ptr<TKXDataObject> row = run.NewRow();
  row->SetString("Najemce", tenant);
  AnsiString kind;
  ReadRentRollText(line, kind);
  const std::uint32_t category = RecogniseRentRollKind(kind, false);
  // An unrecognised kind does not drop the lease: the row keeps kRentRollNoCategory as its code.
  if (category == kRentRollNoCategory) run.Warn(lineIndex, messages.kind);
  row->SetString("Typ plochy", RentRollCategoryText(category));
  row->SetDword("Typ plochy code", category);

  const double perM2 = ReadSimpleRentRollNumber(run, line, lineIndex, messages.rentPerM2, rate);
  double perMonthOwn = ReadSimpleRentRollNumber(run, line, lineIndex, messages.rentPerMonthOwn, rate);
  const double area = ReadSimpleRentRollNumber(run, line, lineIndex, messages.area);
  // A missing monthly rent is worked out from the rent per m2 and the area. The rent per m2 is
  // already in CZK, so the rate must not be applied again: 8 a m2 at a rate of 25 is 200, and 50
  // m2 give 10000.
  if (std::isnan(perMonthOwn) && !std::isnan(perM2) && !std::isnan(area)) perMonthOwn = RoundTo2Decimals(perM2 * area);
  row->SetDouble("Najem mesic JKS", perM2);
  row->SetDouble("Najem mesic JC", perMonthOwn);
  row->SetDouble("Pronajem plocha", area);

  const double units = ReadSimpleRentRollNumber(run, line, lineIndex, messages.units);
  const double perMonth = ReadSimpleRentRollNumber(run, line, lineIndex, messages.rentPerMonth, rate);
  const double perYear = ReadSimpleRentRollNumber(run, line, lineIndex, messages.rentPerYear, rate);
  row->SetDouble("Pronajem plocha KS", units);
  row->SetDouble("Najem mesic", perMonth);
  row->SetDouble("Najem rok", perYear);
  TRentRollTableTotals::Add(totals.pp, area);
  TRentRollTableTotals::Add(totals.pj, units);
  TRentRollTableTotals::Add(totals.anm, perMonth);
  TRentRollTableTotals::Add(totals.any, perYear);
  // The categories counted by the piece add their number of units here, the others their area.
  totals.categories.Add(category, perYear, IsRentRollUnitCategory(category) ? units : area);

  row->SetString("Ukonceni najmu NT", ReadSimpleRentRollDate(run, line));
  row->SetDouble("WAULB", RoundHalfUp(ReadSimpleRentRollNumber(run, line, lineIndex, messages.waulb)));
  row->SetString("Ukonceni najmu ST", ReadSimpleRentRollDate(run, line));
  row->SetDouble("WAULT", RoundHalfUp(ReadSimpleRentRollNumber(run, line, lineIndex, messages.wault)));
  row->SetDouble("Trzni najem JC", ReadSimpleRentRollNumber(run, line, lineIndex, messages.marketPerMonth, rate));
  const double marketPerYear = ReadSimpleRentRollNumber(run, line, lineIndex, messages.marketPerYear, rate);
  row->SetDouble("Trzni najem", marketPerYear);
  TRentRollTableTotals::Add(totals.tny, marketPerYear);
  return run.AppendRow(lineIndex, std::move(row));
}

void ReadSimpleRentRollLeases(TRentRollImportRun& run, const std::vector<AnsiString>& lines, std::size_t first,
                              double rate, TRentRollTableTotals& totals) {
  for (std::size_t i = first; i < lines.size(); ++i) {
    AnsiString line = lines[i];
    CleanRentRollLine(line);
    // Five separators in a row mean at least four empty neighbouring fields; such a line is not
    // taken as a lease, but reading goes on with the next one.
    if (line.find(";;;;;") != AnsiString::npos) continue;
    AnsiString unused, tenant;
    ReadRentRollText(line, unused);
    ReadRentRollText(line, tenant);
    if (IsSimpleRentRollSumLabel(tenant)) break;
    // False means the table is full, so the remaining lines could not be stored either.
    if (!ReadSimpleRentRollLease(run, line, i, tenant, rate, totals)) break;
  }
}

}  // namespace

TRentRollImportResult ImportSimpleRentRoll(const std::vector<AnsiString>& lines, TKXDataObject& rentRoll,
                                           bool replaceRows, const TRentRollReadSettings& settings,
                                           const TRentRollCurrencyConfirm& confirm) {
  TRentRollImportRun run(rentRoll, "NajemTabulka", replaceRows, settings);
  const SimpleRentRollHeader header = ReadSimpleRentRollHeader(lines);
  double rate = 1;
  // Only the exact code "CZK" skips the question; a header without a currency goes to the
  // confirmation with an empty code.
  if (header.currency == "CZK") {
    run.SetCrownSettings();
  } else {
    const std::optional<TRentRollRate> confirmed = run.ConfirmCurrency(header.currency, confirm, true);
    if (!confirmed) {
      // No row has been appended at this point, so abandoning puts the rent roll back as it was;
      // the result returned is already marked unfinished.
      run.Abandon();
      return run.Result();
    }
    rate = confirmed->rate;
  }
  rentRoll.SetString("Kod meny", header.currency);

  TRentRollTableTotals totals;
  if (header.sumLine) ReadSimpleRentRollLeases(run, lines, *header.sumLine + 1, rate, totals);
  // Finishing comes before the totals and also runs when no lease was read, so a replacing import
  // then still removes the old rows.
  run.Finish();
  totals.Write(rentRoll);
  return run.Result();
}
