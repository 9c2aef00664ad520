#pragma once

#include "core/time/KXDateTime.h"
#include "platform/rtl/text/AnsiString.h"
#include "platform/rtl/text/FormatSettings.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class TKXDataObject;

// What the rent-roll imports share: the text of a file as lines, the settings they read
// numbers and dates with, the confirmation of a foreign currency, the warnings and the
// conversion note. Everything that asks the user goes through the confirmation given by the
// caller, so that the imports run without windows.

// The largest rent-roll file read; beyond it the file is refused before anything changes.
inline constexpr std::size_t kRentRollMaxFileSize = 32u << 20;
// The most lines read of a file: a table holds at most 65535 leases.
inline constexpr std::size_t kRentRollMaxLines = 200000;

// The rate of a foreign currency as the appraiser confirmed it: CZK per unit, its date and its
// source (1 the national bank's daily list, 2 set by the appraiser).
struct TRentRollRate {
  double rate = 1;
  TKXDate date{};
  std::uint32_t source = 0;
};
// Asked with the currency code; nothing when the appraiser did not confirm a rate.
using TRentRollCurrencyConfirm = std::function<std::optional<TRentRollRate>(const AnsiString& code)>;

struct TRentRollReadSettings {
  TFormatSettings format = TFormatSettings::Czech();
  // The months to a lease date count from this month.
  TKXDateTime today;
};

// What an import leaves for the page to show.
struct TRentRollImportResult {
  enum class TNote : std::uint8_t { unchanged, hidden, shown };
  // "Na řádce " with the 0-based line and the message of each field that failed, in order.
  std::vector<AnsiString> warnings;
  // False when a foreign currency was not confirmed and the import stopped.
  bool finished = true;
  TNote note = TNote::unchanged;
  AnsiString noteText;
};

// The texts the page shows around an import.
const char* RentRollReplaceQuestion();
const char* RentRollCurrencyRefusedMessage();
// All warnings, one a line, for a single message box.
AnsiString JoinRentRollWarnings(const std::vector<AnsiString>& warnings);

// The text split at its line breaks (CR LF, LF or CR).
std::vector<AnsiString> SplitRentRollLines(const AnsiString& text);
// The file's lines; false with a Czech message, reading nothing, for a file above
// kRentRollMaxFileSize or kRentRollMaxLines. A file that cannot be opened raises the platform's file error.
bool LoadRentRollText(const AnsiString& path, std::vector<AnsiString>& lines, AnsiString& message);

// The named sheet of a workbook file, converted in memory, as lines; otherwise the
// converter's result (below 0) with its Czech message for an "Upozornění" box; a sheet of more
// than kRentRollMaxLines rows is refused as the converter refuses a sheet.
int LoadRentRollWorkbook(const AnsiString& path, const char* sheet, const TFormatSettings& format,
                         std::vector<AnsiString>& lines, AnsiString& message);

// "Pozn.: Hodnoty v Rent rollu byly přepočteny z měny ..." for the confirmed rate.
AnsiString RentRollConversionNote(const AnsiString& code, const TRentRollRate& rate, const TFormatSettings& format);
// "d.m.yyyy" without leading zeros.
AnsiString RentRollRateDate(const TKXDate& date);

// One import's working state: the warnings, the note and the rows it appends.
class TRentRollImportRun {
 public:
  TRentRollImportRun(TKXDataObject& rentRoll, const char* list, bool replaceRows, TRentRollReadSettings settings);

  TKXDataObject& RentRoll() { return rentRoll_; }
  const TRentRollReadSettings& Settings() const { return settings_; }
  TRentRollImportResult& Result() { return result_; }

  void Warn(std::size_t line, const char* message);
  // A new row of the table's class, not yet in the table.
  std::unique_ptr<TKXDataObject> NewRow() const;
  // Appends the row; false once the table is full, after a warning. The old rows go with the
  // first new one when the import replaces them.
  bool AppendRow(std::size_t line, std::unique_ptr<TKXDataObject> row);
  // Leaves the old rows and the currency of the rent roll as they were, when nothing was
  // imported yet; rows already imported stay.
  void Abandon();
  // Before the totals of an import that ran to its end: the old rows go when replaced.
  void Finish();

  // "Kurz meny" 1, "Zdroj kurzu" 0, an empty "Datum kurzu" and the note hidden.
  void SetCrownSettings();
  // Asks for the rate of a foreign currency; on confirmation writes its source and date and the
  // note (and "Kurz meny" when asked to). The note names every currency confirmed in the
  // import, each at its last rate. Nothing, and the import marked unfinished, otherwise.
  std::optional<TRentRollRate> ConfirmCurrency(const AnsiString& code, const TRentRollCurrencyConfirm& confirm,
                                               bool writeRate);

 private:
  void ReplaceOldRows();

  TKXDataObject& rentRoll_;
  const char* list_;
  bool replaceRows_;
  bool replaced_ = false;
  std::size_t appended_ = 0;
  TRentRollReadSettings settings_;
  TRentRollImportResult result_;
  // The currency items as they were before the import, put back when it is abandoned.
  AnsiString savedCode_;
  double savedRate_;
  std::uint32_t savedSource_;
  AnsiString savedRateDate_;
  AnsiString savedNote_;
  // The note of each currency confirmed in this import, in the order of their first rows.
  std::vector<std::pair<AnsiString, AnsiString>> notes_;
};
