/*
 * Writes one sheet of a workbook as semicolon-separated text in code page 1250. ConvertSheetToCsv
 * reads the cells, puts the new rows behind what the output file already holds and saves the whole
 * in one go. Each cell is formatted by its kind, and dates and times are computed from a day count
 * that starts at 30.12.1899. Failures become a warning to the user and a negative return code.
 */
#include "webdesk/convert/SheetCsv.h"

#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/rtl/text/NumberFormat.h"
#include "platform/workbook/WorkbookSheet.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// A field that would split its row or its line unless quoted.
bool NeedsQuotes(const AnsiString& field) { return field.find_first_of("\t\r\n\";") != AnsiString::npos; }

// A quote inside the text is doubled, so a"b becomes "a""b" and an empty text becomes "".
AnsiString Quoted(const AnsiString& text) {
  AnsiString quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

// The day count's calendar day and its second of the day, the seconds rounded.
struct TDayAndSecond {
  std::chrono::year_month_day Day;
  long long Second = 0;
};

// The whole part of the serial is the day and the fraction the time: 1.75 gives 31.12.1899 and
// 64800 seconds, which is 18:00:00.
TDayAndSecond DayAndSecond(double serial) {
  double days = std::floor(serial);
  long long second = std::llround((serial - days) * 86400.0);
  // Rounding can reach a full day, which would print as 24:00:00. For 1.999999 the fraction gives
  // 86399.9 seconds, rounded to 86400, so the result is the next day at second 0.
  if (second >= 86400) {
    days += 1;
    second = 0;
  }
  using std::chrono::sys_days;
  const sys_days day = sys_days(std::chrono::year(1899) / 12 / 30) + std::chrono::days(static_cast<long long>(days));
  return {std::chrono::year_month_day(day), second};
}

AnsiString CsvDate(const std::chrono::year_month_day& day) {
  char text[32];
  std::snprintf(text, sizeof text, "%02u.%02u.%04d", unsigned(day.day()), unsigned(day.month()), int(day.year()));
  return text;
}

AnsiString CsvTime(long long second) {
  char text[32];
  // The hour has no leading zero: 3905 seconds give 1:05:05.
  std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", second / 3600, second / 60 % 60, second % 60);
  return text;
}

// A date or time outside what a calendar holds is written as its day count.
bool CalendarSerial(double serial) { return std::isfinite(serial) && serial > -657435.0 && serial < 2958466.0; }

AnsiString CsvField(const TWorkbookCell& cell, const TFormatSettings& format) {
  switch (cell.Kind) {
    case TWorkbookCellKind::Text:
      // Texts are quoted here whatever they hold, which is why SheetCsvText leaves them out of its
      // own quoting; otherwise they would be quoted twice.
      return Quoted(cp1250::FromUtf8(cell.Text));
    case TWorkbookCellKind::Whole:
      return AnsiString(std::to_string(static_cast<long long>(cell.Number)));
    case TWorkbookCellKind::Logical:
      return cell.Number != 0 ? "T" : "F";
    case TWorkbookCellKind::Decimal:
      return WorkbookNumberField(cell.Number, format);
    case TWorkbookCellKind::Date:
    case TWorkbookCellKind::Time:
    case TWorkbookCellKind::DateTime: {
      // Checked before DayAndSecond, whose conversions to integers need a finite number in a
      // bounded range.
      if (!CalendarSerial(cell.Number)) return WorkbookNumberField(cell.Number, format);
      const TDayAndSecond at = DayAndSecond(cell.Number);
      if (cell.Kind == TWorkbookCellKind::Date) return CsvDate(at.Day);
      if (cell.Kind == TWorkbookCellKind::Time) return CsvTime(at.Second);
      // Midnight is judged by the rounded second, so a time less than half a second after midnight
      // is left out too.
      return at.Second == 0 ? CsvDate(at.Day) : CsvDate(at.Day) + " " + CsvTime(at.Second);
    }
    case TWorkbookCellKind::Empty:
      break;
  }
  return {};
}

void WarnCsv(const AnsiString& text) { ShowMessageBox(text, "Upozornění"_cp, MB_OK | MB_ICONWARNING); }

// What the output file holds now; empty when there is no such file.
AnsiString ExistingOutput(const AnsiString& output) {
  // Only a failure to open counts as no content. An error while reading leaves this function, so
  // that ConvertSheetToCsv returns -200 instead of saving over content it could not read.
  try {
    TFileStream file(output, fmOpenRead | fmShareDenyNone);
    AnsiString bytes(std::size_t(file.GetSize()), '\0');
    if (!bytes.empty()) file.ReadBuffer(bytes.data(), bytes.size());
    return bytes;
  } catch (const EFOpenError&) {
    return {};
  }
}

}  // namespace

AnsiString SheetCsvText(const TWorkbookCells& cells, char decimalSeparator) {
  const TFormatSettings format{decimalSeparator, 0};
  AnsiString text;
  // Row 1 is skipped, so a sheet with nothing below it gives an empty text.
  for (std::uint32_t row = 2; row <= cells.LastRow(); ++row) {
    for (std::uint32_t column = 1; column <= cells.LastColumn(); ++column) {
      // The separator comes before the cell is looked up, so a missing cell still keeps its place:
      // A, nothing and C give "A";;"C".
      if (column > 1) text += ';';
      const TWorkbookCell* cell = cells.Cell(row, column);
      if (!cell) continue;
      AnsiString field = CsvField(*cell, format);
      if (cell->Kind != TWorkbookCellKind::Text && NeedsQuotes(field)) field = Quoted(field);
      text += field;
    }
    text += "\r\n";
  }
  return text;
}

int ConvertSheetToCsv(const AnsiString& workbook, const AnsiString& output, const AnsiString& sheet,
                      const char* reader) {
  TWorkbookCells cells;
  AnsiString message;
  const int read = WorkbookSheetCells(workbook, sheet, cells, message);
  if (read == kWorkbookNotFound) {
    WarnCsv("Soubor "_cp + workbook + " nenalezen."_cp);
    return -1;
  }
  if (read != kWorkbookConverted) {
    WarnCsv("Soubor "_cp + workbook + " se nepodařilo načíst. "_cp + reader + ">" + message);
    return -100;
  }
  try {
    AnsiString text = ExistingOutput(output);
    // The line end is added whatever the old content ends with; after earlier rows, which end in
    // CR LF themselves, this leaves a blank line.
    if (!text.empty()) text += "\r\n";
    text += SheetCsvText(cells, FormatSettings.DecimalSeparator);
    // Saving comes last, when the old content and the new rows are complete in memory.
    SaveFileReplacing(output, text);
    return 0;
  } catch (const Exception&) {
    WarnCsv("Soubor "_cp + output + " se nepodařilo uložit."_cp);
    return -200;
  }
}
