#include "platform/workbook/WorkbookCells.h"

#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"
#include "platform/workbook/WorkbookSheet.h"
#include "platform/workbook/XlsxDocument.h"

#include <algorithm>
#include <cmath>
#include <utility>

void TWorkbookCells::Set(std::uint32_t row, std::uint32_t column, AnsiString field) {
  if (row == 0 || row > kMaxRow || column == 0 || column > kMaxColumn) throw EWorkbookError("Sešit je poškozený."_cp);
  if (++count_ > kWorkbookMaxCells) throw EWorkbookError("List sešitu má příliš mnoho buněk."_cp);
  if (field.empty()) return;
  cells_[row][column] = std::move(field);
  lastRow_ = std::max(lastRow_, row);
  lastColumn_ = std::max(lastColumn_, column);
}

AnsiString TWorkbookCells::Text() const {
  AnsiString text;
  for (std::uint32_t row = 2; row <= lastRow_; ++row) {
    const auto found = cells_.find(row);
    for (std::uint32_t column = 1; column <= lastColumn_; ++column) {
      if (column > 1) text += ';';
      if (found == cells_.end()) continue;
      const auto cell = found->second.find(column);
      if (cell != found->second.end()) text += cell->second;
    }
    text += "\r\n";
    if (text.size() > kWorkbookMaxPartSize) throw EWorkbookError("List sešitu je příliš velký."_cp);
  }
  return text;
}

AnsiString QuotedWorkbookText(const std::string& utf8) {
  AnsiString text = "\"";
  for (char c : cp1250::FromUtf8(utf8)) {
    if (c == '"')
      text += "\"\"";
    else if (c == '\r' || c == '\n')
      text += ' ';
    else
      text += c;
  }
  return text + "\"";
}

AnsiString WorkbookNumberField(double number, const TFormatSettings& format) {
  return std::isfinite(number) ? FloatToStr(number, format) : AnsiString();
}
