// A spreadsheet workbook as an appraiser receives it: the rent roll's sheet is turned into
// text, or the workbook is refused with a message and no text.
#include "FuzzInput.h"

#include "platform/workbook/WorkbookSheet.h"

namespace workbookfuzz {

TAXARO_FUZZ_ENTRY(workbook) {
  AnsiString text, message;
  const int result =
      WorkbookBytesToText(std::string(BytesOf(data, size)), "rr.xlsx", "RR List", TFormatSettings::Czech(), text, message);
  if (result != kWorkbookConverted && (message.empty() || !text.empty())) Broken("a refusal without its message");
  if (result == kWorkbookConverted && text.size() > kWorkbookMaxPartSize) Broken("text beyond the bound");
  return 0;
}

}  // namespace workbookfuzz
