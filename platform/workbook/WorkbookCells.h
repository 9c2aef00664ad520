#pragma once

#include "platform/rtl/text/AnsiString.h"
#include "platform/rtl/text/FormatSettings.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// The kinds of value a workbook's cell holds, as a spreadsheet driver typed them.
enum class TWorkbookCellKind : std::uint8_t { Empty, Text, Whole, Decimal, Logical, Date, Time, DateTime };

// One cell: a text (UTF-8) or a number; a logical value is 1 or 0, dates and times are day
// counts from 30 December 1899 (the time as the day's fraction).
struct TWorkbookCell {
  TWorkbookCellKind Kind = TWorkbookCellKind::Empty;
  std::string Text;
  double Number = 0;
};

// The cells of one sheet, gathered in any order and read row by row. Rows and columns count
// from 1.
class TWorkbookCells {
 public:
  // The limits of the spreadsheet formats themselves.
  static constexpr std::uint32_t kMaxRow = 1048576;
  static constexpr std::uint32_t kMaxColumn = 16384;

  // An empty cell is not kept; every cell counts against kWorkbookMaxCells and a place beyond
  // the limits above raises EWorkbookError.
  void Set(std::uint32_t row, std::uint32_t column, TWorkbookCell cell);
  // The cell at the place; null for an empty one.
  const TWorkbookCell* Cell(std::uint32_t row, std::uint32_t column) const;
  std::uint32_t LastRow() const { return lastRow_; }
  std::uint32_t LastColumn() const { return lastColumn_; }
  std::size_t Count() const { return count_; }

  // The cells as bytes of our own form and back, for the reader in a process of its own;
  // Decode refuses (EWorkbookError) what does not hold whole cells within the limits.
  std::string Encode() const;
  static TWorkbookCells Decode(std::string_view bytes);

 private:
  std::map<std::uint32_t, std::map<std::uint32_t, TWorkbookCell>> cells_;
  std::uint32_t lastRow_ = 0;
  std::uint32_t lastColumn_ = 0;
  std::size_t count_ = 0;
};

// The sheet as the driver's text (WorkbookSheet.h): the rows after the first up to the last
// with a value, each with the columns up to the last with a value in the sheet; CR LF after
// every row.
AnsiString WorkbookDriverText(const TWorkbookCells& cells, const TFormatSettings& format);

// A text cell: in double quotes, in code page 1250, a quote doubled and a line break a blank.
AnsiString QuotedWorkbookText(const std::string& utf8);
// A number cell with the decimal separator of the settings; empty for a value that is no finite number.
AnsiString WorkbookNumberField(double number, const TFormatSettings& format);
