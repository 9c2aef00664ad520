#pragma once

#include "platform/rtl/text/AnsiString.h"
#include "platform/rtl/text/FormatSettings.h"

#include <cstdint>
#include <map>
#include <string>

// The fields of one sheet as a spreadsheet driver writes them, gathered cell by cell in any
// order and written out row by row (see WorkbookSheet.h). Rows and columns count from 1.
class TWorkbookCells {
 public:
  // The limits of the spreadsheet formats themselves.
  static constexpr std::uint32_t kMaxRow = 1048576;
  static constexpr std::uint32_t kMaxColumn = 16384;

  // An empty field leaves the cell empty; every cell counts against kWorkbookMaxCells and a
  // place beyond the limits above raises EWorkbookError.
  void Set(std::uint32_t row, std::uint32_t column, AnsiString field);
  // The rows after the first up to the last with a field, each with the columns up to the last
  // with a field in the sheet; CR LF after every row.
  AnsiString Text() const;

 private:
  std::map<std::uint32_t, std::map<std::uint32_t, AnsiString>> cells_;
  std::uint32_t lastRow_ = 0;
  std::uint32_t lastColumn_ = 0;
  std::size_t count_ = 0;
};

// A text cell: in double quotes, in code page 1250, a quote doubled and a line break a blank.
AnsiString QuotedWorkbookText(const std::string& utf8);
// A number cell with the decimal separator of the settings; empty for a value that is no finite number.
AnsiString WorkbookNumberField(double number, const TFormatSettings& format);
