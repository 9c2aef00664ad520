#pragma once

#include "platform/rtl/text/AnsiString.h"

class TWorkbookCells;

// A workbook's sheet as the semicolon-separated text the spreadsheet drivers' batch move
// wrote, which the program reads as plain lines.

// The rows below the first (taken for column names) up to the last used one, each with the
// columns up to the sheet's last used one, ";" between them and CR LF after each row, in code
// page 1250: texts in double quotes with a quote written twice (an empty text ""), whole
// numbers as they are, logical values "T" and "F", decimals with the separator given, dates
// "dd.MM.yyyy", times "H:mm:ss" and both joined by a blank (the time left out at midnight);
// a decimal, date or time is quoted only when its text holds a tab, a line break, a quote or
// ";". Empty cells give empty fields.
AnsiString SheetCsvText(const TWorkbookCells& cells, char decimalSeparator);

// The named sheet of the workbook into the output file, as Xls2CSV_ODBC ("odbc") and
// Xls2CSV_OLEDB ("oledb") do: 0 written; -1 the workbook is missing; -100 it or its sheet
// could not be read (the reader's name and error in the message); -200 the output could not be
// written. Each failure is told the user in a warning. An output file that is not empty keeps
// what it holds: a line end and the new lines follow. The file is written whole through a
// temporary file and renamed, so that a failed write leaves it as it was.
int ConvertSheetToCsv(const AnsiString& workbook, const AnsiString& output, const AnsiString& sheet,
                      const char* reader);
