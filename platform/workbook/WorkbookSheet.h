#pragma once

#include "platform/rtl/text/AnsiString.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/workbook/WorkbookCells.h"

#include <cstddef>
#include <string>

// A sheet of a spreadsheet workbook as the text a spreadsheet driver makes of it: the sheet's
// first row is taken for column names and left out, every further row up to the last used one
// is a line, its cells from column A to the last used column of the sheet are separated by
// ";", texts are in double quotes (code page 1250, a quote doubled, a line break turned into a
// blank so that a cell never splits its row), and numbers, dates (as day counts) and booleans
// (1 or 0) are written with the given decimal separator. Lines end with CR LF.
//
// Workbooks come from outside: the file, each part of it, the cells and the shared texts are
// bounded, and the XML is read without entities, document types or network.

inline constexpr int kWorkbookConverted = 0;
// The results of a failed conversion, as the spreadsheet driver gave them.
inline constexpr int kWorkbookNotFound = -1;
inline constexpr int kWorkbookSheetNotOpened = -100;

inline constexpr std::size_t kWorkbookMaxFileSize = 32u << 20;
inline constexpr std::size_t kWorkbookMaxPartSize = 64u << 20;
inline constexpr std::size_t kWorkbookMaxCells = 2000000;

// The cells of the named sheet of the workbook file (.xlsx or .xls, told apart by content),
// each typed (text, whole or decimal number, logical value, date, time, date and time: the
// .xlsx cells' number formats tell dates and times); on failure one of the results above with
// its Czech message ("Soubor ... nenalezen." for a missing file).
int WorkbookSheetCells(const AnsiString& path, const AnsiString& sheet, TWorkbookCells& cells, AnsiString& message);
// The same over the workbook's bytes; path only names the file in the message.
int WorkbookBytesCells(std::string bytes, const AnsiString& path, const AnsiString& sheet, TWorkbookCells& cells,
                       AnsiString& message);

// The named sheet of the workbook file as the driver's text; on failure one
// of the results above with its Czech message ("Soubor ... nenalezen." for a missing file).
int WorkbookSheetToText(const AnsiString& path, const AnsiString& sheet, const TFormatSettings& format,
                        AnsiString& text, AnsiString& message);
// The same over the workbook's bytes; path only names the file in the message.
int WorkbookBytesToText(std::string bytes, const AnsiString& path, const AnsiString& sheet,
                        const TFormatSettings& format, AnsiString& text, AnsiString& message);
