#include "platform/webdesk/WebDeskRecords.h"
#include "webdesk/ExportGuard.h"
#include "webdesk/convert/SheetCsv.h"

extern "C" {
webdesk_abi::Xls2CSV_ODBC Xls2CSV_ODBC;
webdesk_abi::Xls2CSV_OLEDB Xls2CSV_OLEDB;
}

// Both drivers' conversions read the sheet through the one workbook reader; they differ only
// in the name of the reader that the failure message gives.
std::int32_t Xls2CSV_ODBC(const char* workbook, const char* output, const char* sheet) {
  return GuardExport(-200, [&] { return ConvertSheetToCsv(workbook ? workbook : "", output ? output : "", sheet ? sheet : "", "odbc"); });
}

std::int32_t Xls2CSV_OLEDB(const char* workbook, const char* output, const char* sheet) {
  return GuardExport(-200, [&] { return ConvertSheetToCsv(workbook ? workbook : "", output ? output : "", sheet ? sheet : "", "oledb"); });
}
