#pragma once

#include "platform/workbook/WorkbookCells.h"

#include <optional>
#include <string>
#include <string_view>

// The compound-file signature with which every .xls workbook begins.
inline constexpr std::string_view kXlsSignature{"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8};

// The cells of the named sheet (UTF-8) of an .xls workbook's bytes, read through FreeXL, the logical
// values told by the sheet's own records (XlsLogicals.h). Nothing when the workbook has no such sheet; EWorkbookError for bytes that are no readable .xls or whose sheets together declare
// more than kWorkbookMaxCells cells, or that FreeXL fails on. FreeXL reads in a child process
// of its own, and the bytes never reach a named file.
std::optional<TWorkbookCells> XlsSheetCells(const std::string& bytes, const std::string& sheet);
