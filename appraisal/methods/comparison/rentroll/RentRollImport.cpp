/*
 * Loads the text of a rent roll from a file or a workbook sheet, splits it into lines and carries
 * an import run from its first row to its end. Both loaders share the same split and line limit. A
 * run remembers the currency settings when it is created, hands out empty rows, takes them back
 * filled and gathers warnings and conversion notes in its result. Old rows are removed as late as
 * possible, so a run stopped before its first row leaves the table and its currency as they were.
 */
#include "appraisal/methods/comparison/rentroll/RentRollImport.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/methods/comparison/rentroll/RentRollCategoryTotals.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"
#include "platform/workbook/WorkbookSheet.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// The limit is plain text here while AppendRow tests TKXList::kMaxCount, so a change of one needs
// the other.
constexpr const char* kRentRollFullTableWarning =
    " se nepodařilo uložit nájem: tabulka nájemců je plná (nejvýše 65535 řádků). Další řádky nebyly načteny."_cp;

// The lines of the text, refused when there are more than a rent roll can have.
bool SplitRentRollFile(const AnsiString& text, const AnsiString& path, std::vector<AnsiString>& lines,
                       AnsiString& message) {
  // Split into a local list first: on refusal the caller's lines stay unchanged.
  std::vector<AnsiString> split = SplitRentRollLines(text);
  if (split.size() > kRentRollMaxLines) {
    message = "Soubor "_cp + path + " má příliš mnoho řádků, Rent Roll může mít nejvýše 200 000 řádků."_cp;
    return false;
  }
  lines = std::move(split);
  return true;
}

}  // namespace

const char* RentRollReplaceQuestion() {
  return "Tabulka nájemců již existuje.\nChcete ji před načtením dalšího souboru smazat?"_cp;
}

const char* RentRollCurrencyRefusedMessage() {
  return "Rent roll uvedený v cizí měně nemůže být bez měnové konverze načten!"_cp;
}

AnsiString JoinRentRollWarnings(const std::vector<AnsiString>& warnings) {
  AnsiString text;
  for (const AnsiString& warning : warnings) {
    if (!text.empty()) text += '\n';
    text += warning;
  }
  return text;
}

// Knows "\r\n", "\r" and "\n" as line ends. Blank lines are kept, so an index still matches the
// place in the file, but a line end closing the text adds no line: "a\r\n\r\nb\n" gives "a", ""
// and "b".
std::vector<AnsiString> SplitRentRollLines(const AnsiString& text) {
  std::vector<AnsiString> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == AnsiString::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    // The bounds test comes before the look at the next character, as the text may end in "\r".
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  return lines;
}

bool LoadRentRollText(const AnsiString& path, std::vector<AnsiString>& lines, AnsiString& message) {
  TFileStream file(path, fmOpenRead | fmShareDenyNone);
  const std::int64_t size = file.GetSize();
  // Tested before the buffer is allocated; the negative case comes first because the cast would
  // make it a huge number.
  if (size < 0 || std::uint64_t(size) > kRentRollMaxFileSize) {
    message = "Soubor "_cp + path + " je příliš velký, Rent Roll může mít nejvýše 32 MB."_cp;
    return false;
  }
  AnsiString bytes(std::size_t(size), '\0');
  // An empty file skips the read and succeeds with no lines.
  if (size > 0) file.ReadBuffer(bytes.data(), bytes.size());
  return SplitRentRollFile(bytes, path, lines, message);
}

int LoadRentRollWorkbook(const AnsiString& path, const char* sheet, const TFormatSettings& format,
                         std::vector<AnsiString>& lines, AnsiString& message) {
  AnsiString text;
  const int result = WorkbookSheetToText(path, sheet, format, text, message);
  if (result != kWorkbookConverted) return result;
  // Too many lines are answered with the code for a sheet that was not opened; the message tells
  // the real reason.
  return SplitRentRollFile(text, path, lines, message) ? kWorkbookConverted : kWorkbookSheetNotOpened;
}

// Without leading zeros, as in 5.3.2024.
AnsiString RentRollRateDate(const TKXDate& date) {
  return IntToStr(int(date.day)) + "." + IntToStr(int(date.month)) + "." + IntToStr(int(date.year));
}

AnsiString RentRollConversionNote(const AnsiString& code, const TRentRollRate& rate, const TFormatSettings& format) {
  AnsiString note = "Pozn.: Hodnoty v Rent rollu byly přepočteny z měny "_cp + code + " kurzem " +
                    FloatToStr(rate.rate, format) + " Kč/"_cp + code + " ze dne " + RentRollRateDate(rate.date);
  // Any other source adds nothing, and the note ends with the date.
  if (rate.source == 1)
    note += " dle kurzovního lístku ČNB devizi střed."_cp;
  else if (rate.source == 2)
    note += " dle kurzu stanoveného odhadcem."_cp;
  return note;
}

// The currency settings are copied before the import can change them, so that Abandon can put them
// back.
TRentRollImportRun::TRentRollImportRun(TKXDataObject& rentRoll, const char* list, bool replaceRows,
                                       TRentRollReadSettings settings)
    : rentRoll_(rentRoll),
      list_(list),
      replaceRows_(replaceRows),
      settings_(std::move(settings)),
      savedCode_(rentRoll.GetString("Kod meny")),
      savedRate_(rentRoll.GetDouble("Kurz meny")),
      savedSource_(rentRoll.GetDword("Zdroj kurzu")),
      savedRateDate_(rentRoll.GetString("Datum kurzu")),
      savedNote_(rentRoll.GetString("Conversion description")) {}

void TRentRollImportRun::Warn(std::size_t line, const char* message) {
  result_.warnings.push_back("Na řádce "_cp + IntToStr(static_cast<unsigned long long>(line)) + message);
}

void TRentRollImportRun::ReplaceOldRows() {
  // Acts once per run; a second pass would delete the rows this run has appended. The summary goes
  // too, since it describes the removed rows.
  if (!replaceRows_ || replaced_) return;
  replaced_ = true;
  rentRoll_.GetList(list_)->Clear(true);
  ClearRentRollSummary(rentRoll_);
}

// The row is of the list's own class and is not in the table until AppendRow gets it.
std::unique_ptr<TKXDataObject> TRentRollImportRun::NewRow() const {
  return std::make_unique<TKXDataClassObject>(rentRoll_.GetListClass(list_));
}

bool TRentRollImportRun::AppendRow(std::size_t line, std::unique_ptr<TKXDataObject> row) {
  // Comes before the test for a full table, so old rows about to be replaced take no room from new
  // ones.
  ReplaceOldRows();
  TKXList* rows = rentRoll_.GetList(list_);
  if (rows->GetCount() >= TKXList::kMaxCount) {
    Warn(line, kRentRollFullTableWarning);
    // The row is destroyed with its pointer, and the caller is expected to stop.
    return false;
  }
  rows->Insert(row.release());
  ++appended_;
  return true;
}

void TRentRollImportRun::Abandon() {
  result_.finished = false;
  // Once a row is in, its amounts may already be converted with the new rate, so the new settings
  // and note have to stay with it.
  if (appended_ > 0) return;
  rentRoll_.SetString("Kod meny", savedCode_);
  rentRoll_.SetDouble("Kurz meny", savedRate_);
  rentRoll_.SetDword("Zdroj kurzu", savedSource_);
  rentRoll_.SetString("Datum kurzu", savedRateDate_);
  rentRoll_.SetString("Conversion description", savedNote_);
  result_.note = TRentRollImportResult::TNote::unchanged;
  result_.noteText.clear();
}

// Matters when no row was appended: the old rows and summary are then removed here. After an
// appended row it does nothing.
void TRentRollImportRun::Finish() { ReplaceOldRows(); }

// Sets rate 1 and no source or date, for amounts that need no conversion. "Kod meny" is not
// touched.
void TRentRollImportRun::SetCrownSettings() {
  rentRoll_.SetDouble("Kurz meny", 1.0);
  rentRoll_.SetDword("Zdroj kurzu", 0);
  rentRoll_.SetString("Datum kurzu", "");
  result_.note = TRentRollImportResult::TNote::hidden;
}

std::optional<TRentRollRate> TRentRollImportRun::ConfirmCurrency(const AnsiString& code,
                                                                 const TRentRollCurrencyConfirm& confirm,
                                                                 bool writeRate) {
  // A missing callback counts as a refusal, and a refusal writes nothing.
  std::optional<TRentRollRate> rate = confirm ? confirm(code) : std::nullopt;
  if (!rate) return std::nullopt;
  // Without writeRate the stored rate stays, but source and date still become those of the
  // currency confirmed last.
  if (writeRate) rentRoll_.SetDouble("Kurz meny", rate->rate);
  rentRoll_.SetDword("Zdroj kurzu", rate->source);
  rentRoll_.SetString("Datum kurzu", RentRollRateDate(rate->date));
  const AnsiString note = RentRollConversionNote(code, *rate, settings_.format);
  // One note per currency: a code confirmed again replaces its own note in place. EUR, USD and EUR
  // again leave two notes, EUR with its newer rate first.
  const auto same = std::find_if(notes_.begin(), notes_.end(), [&code](const auto& noted) { return noted.first == code; });
  if (same == notes_.end())
    notes_.emplace_back(code, note);
  else
    same->second = note;
  // Rebuilt from all notes each time, so the result and the stored description hold the same text.
  result_.noteText.clear();
  for (const auto& noted : notes_) {
    if (!result_.noteText.empty()) result_.noteText += " ";
    result_.noteText += noted.second;
  }
  result_.note = TRentRollImportResult::TNote::shown;
  rentRoll_.SetString("Conversion description", result_.noteText);
  return rate;
}
