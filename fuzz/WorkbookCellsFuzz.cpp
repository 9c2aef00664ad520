// A workbook's sheet as the spreadsheet conversion reads it: the typed cells of the sheet
// "Data" of an .xlsx or .xls workbook, written as the CSV text, and the logical values the
// .xls records tell, read from the same bytes. A sheet read must give a line per row below
// the first, and every logical value must lie within the places a BIFF record can name.
#include "FuzzInput.h"

#include "platform/workbook/WorkbookSheet.h"
#include "platform/workbook/XlsLogicals.h"
#include "webdesk/convert/SheetCsv.h"

namespace workbookcellsfuzz {

TAXARO_FUZZ_ENTRY(workbook_cells) {
  const std::string_view bytes = BytesOf(data, size);
  for (const auto& [row, column] : XlsLogicalCells(bytes, "Data"))
    if (row == 0 || row > 65536 || column == 0 || column > 65536) Broken("a logical value outside the sheet");
  TWorkbookCells cells;
  AnsiString message;
  if (WorkbookBytesCells(std::string(bytes), "data.xlsx", "Data", cells, message) != kWorkbookConverted) {
    if (message.empty()) Broken("a refusal without its message");
    return 0;
  }
  const AnsiString text = SheetCsvText(cells, ',');
  const std::uint32_t lines = cells.LastRow() > 1 ? cells.LastRow() - 1 : 0;
  std::size_t ends = 0;
  for (std::size_t at = text.find("\r\n"); at != AnsiString::npos; at = text.find("\r\n", at + 2)) ++ends;
  if (ends < lines) Broken("a row without its line");
  return 0;
}

}  // namespace workbookcellsfuzz
