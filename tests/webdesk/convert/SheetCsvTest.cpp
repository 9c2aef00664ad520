/*
 * Exports one sheet of a workbook to a CSV file in code page 1250 and compares the raw bytes. The
 * .xlsx input is zipped together from XML strings at run time, the .xls input is a fixture, and
 * Xls2CSV_ODBC and Xls2CSV_OLEDB take the same path arguments and sheet name. Output is appended
 * to what the file already holds, so the tests control its content before each export. The last
 * test skips the files and hands cells to SheetCsvText to check the formatting rules alone.
 */
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/webdesk/WebDeskRecords.h"
#include "platform/workbook/WorkbookSheet.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"
#include "ZipTesting.h"
#include "webdesk/convert/SheetCsv.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

extern "C" {
webdesk_abi::Xls2CSV_ODBC Xls2CSV_ODBC;
webdesk_abi::Xls2CSV_OLEDB Xls2CSV_OLEDB;
}

namespace {

// The rows go in as they are, without escaping, so the caller must pass valid XML.
std::string SheetXml(const std::string& rows) {
  return R"(<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
         rows + "</sheetData></worksheet>";
}

// Styles: 0 general, 1 the built-in date, 2 a date of its own, 3 a time of its own with a
// quoted text, 4 a date and time of its own, 5 a decimal format.
const char* const kStyles = R"(<?xml version="1.0" encoding="UTF-8"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<numFmts count="4"><numFmt numFmtId="164" formatCode="d\.m\.yyyy"/><numFmt numFmtId="165" formatCode="[h]:mm:ss&quot; hod&quot;"/>
<numFmt numFmtId="166" formatCode="dd/mm/yyyy\ hh:mm"/><numFmt numFmtId="167" formatCode="#,##0.00&quot; m&quot;"/></numFmts>
<cellXfs count="6"><xf numFmtId="0"/><xf numFmtId="14"/><xf numFmtId="164"/><xf numFmtId="165"/><xf numFmtId="166"/><xf numFmtId="167"/></cellXfs>
</styleSheet>)";

// The typed row of the task as .xlsx: a text with a quote, 5, 2.5, TRUE and 5.3.2024, then a
// row of the other kinds.
std::string TypedWorkbook() {
  // Texts are inline, so the workbook needs no shared string part, and s is the index into cellXfs
  // of kStyles. Dates are day counts: 45356 is 5.3.2024 and the fraction .5625 is 13:30. The time
  // 0.29524305555555558 × 86400 is 25509 seconds, or 7:05:09.
  const std::string rows =
      R"(<row r="1"><c r="A1" t="inlineStr"><is><t>Text</t></is></c><c r="E1" t="inlineStr"><is><t>Date</t></is></c></row>
<row r="2"><c r="A2" t="inlineStr"><is><t>a"b</t></is></c><c r="B2"><v>5</v></c><c r="C2"><v>2.5</v></c>
<c r="D2" t="b"><v>1</v></c><c r="E2" s="2"><v>45356</v></c></row>
<row r="3"><c r="A3" t="inlineStr"><is><t>Čas;</t></is></c><c r="B3" s="3"><v>0.29524305555555558</v></c>
<c r="C3" s="4"><v>45356.5625</v></c><c r="D3" t="b"><v>0</v></c><c r="E3" t="inlineStr"><is><t></t></is></c></row>
<row r="4"><c r="A4" s="1"><v>45356</v></c><c r="B4" s="4"><v>45356</v></c><c r="C4" s="5"><v>1234.5</v></c></row>)";
  // The parts are linked by name: the sheet Data carries rId1, and the relationship rId1 leads to
  // worksheets/data.xml, relative to xl. Changing one of them alone makes the sheet unreachable.
  return ZipOf({{"[Content_Types].xml", "<Types/>"},
                {"xl/workbook.xml",
                 R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="r"><sheets><sheet name="Data" r:id="rId1"/></sheets></workbook>)"},
                {"xl/_rels/workbook.xml.rels",
                 R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Target="worksheets/data.xml"/></Relationships>)"},
                {"xl/styles.xml", kStyles},
                {"xl/worksheets/data.xml", SheetXml(rows)}});
}

// Binary mode keeps CR LF as written. A file that cannot be opened reads as an empty string, the
// same as an empty file.
std::string ReadAll(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Row 2 of the sheet as a line: the text is quoted with its inner quote doubled, the decimal has a
// comma, TRUE becomes T and the date gets two-digit day and month.
const std::string kTypedFirstLine = "\"a\"\"b\";5;2,5;T;05.03.2024\r\n";

TEST(SheetCsvTest, TypedCellsFromBothFormatsAreWrittenAsTheDriversDid) {
  TempDir dir;
  const std::string xlsx = dir.Write("typed.xlsx", TypedWorkbook());
  const std::string xls = TAXARO_FIXTURES_DIR "/workbook/typed.xls";
  for (const std::string& workbook : {xlsx, xls}) {
    SCOPED_TRACE(workbook);
    MessageSink messages;
    const std::string output = dir.File("out.csv");
    // Both passes share out.csv. Without the removal the second export would append, and the check
    // of the first line would see the earlier pass.
    std::remove(output.c_str());
    ASSERT_EQ(Xls2CSV_ODBC(workbook.c_str(), output.c_str(), "Data"), 0);
    const std::string csv = ReadAll(output);
    // The first line written comes from row 2; the heading row with Text and Date is not exported.
    EXPECT_EQ(csv.substr(0, csv.find("\r\n") + 2), kTypedFirstLine);
    // The old format's blank text cell is an empty cell.
    EXPECT_NE(csv.find(workbook == xls ? "\"Čas;\";7:05:09;05.03.2024 13:30:00;F;\r\n"_cp
                                       : "\"Čas;\";7:05:09;05.03.2024 13:30:00;F;\"\"\r\n"_cp),
              std::string::npos)
        << csv;
    const bool old = workbook == xls;
    // Row 4 has three cells but gives five fields, because lines are filled up to the width of the
    // sheet. A date and time without a fraction is written as a date alone, and the unit and
    // grouping of the number format are ignored: 1234.5 becomes 1234,5.
    if (!old) EXPECT_NE(csv.find("05.03.2024;05.03.2024;1234,5;;\r\n"), std::string::npos) << csv;
    EXPECT_TRUE(messages.Shown().empty());
  }
}

TEST(SheetCsvTest, ANonEmptyOutputKeepsItsLinesAndTheOleDbReaderWritesTheSame) {
  TempDir dir;
  const std::string xlsx = dir.Write("typed.xlsx", TypedWorkbook());
  // The old text has no line end, so the export must add one before its own first line.
  const std::string output = dir.Write("out.csv", "stará;řádka"_cp);
  ASSERT_EQ(Xls2CSV_OLEDB(xlsx.c_str(), output.c_str(), "Data"), 0);
  const std::string csv = ReadAll(output);
  // The old text takes 11 bytes in code page 1250 and the added CR LF two more, which makes 13.
  EXPECT_EQ(csv.substr(0, 13 + kTypedFirstLine.size()), "stará;řádka\r\n"_cp + kTypedFirstLine);
  // An empty file gets no line end before the lines.
  const std::string empty = dir.Write("empty.csv", "");
  ASSERT_EQ(Xls2CSV_OLEDB(xlsx.c_str(), empty.c_str(), "Data"), 0);
  EXPECT_EQ(ReadAll(empty).substr(0, kTypedFirstLine.size()), kTypedFirstLine);
}

TEST(SheetCsvTest, FailuresAreToldAndLeaveTheOutputAlone) {
  TempDir dir;
  const std::string xlsx = dir.Write("typed.xlsx", TypedWorkbook());
  const std::string output = dir.Write("out.csv", "old");
  const std::string missing = dir.File("chybi.xlsx");
  // The result tells the stage that failed: -1 when the workbook does not exist, -100 when it or
  // its sheet cannot be read, -200 when the output cannot be written. In the -100 message the part
  // before the > names the reader used.
  struct Case {
    const char* what;
    std::string workbook, output, sheet;
    bool oledb;
    int result;
    std::string message;
  } cases[] = {
      {"missing workbook", missing, output, "Data", false, -1, "Soubor " + missing + " nenalezen."},
      {"missing sheet odbc", xlsx, output, "List9", false, -100,
       "Soubor " + xlsx + " se nepodařilo načíst. odbc>"_cp + "List List9 sešitu "_cp + xlsx +
           " se nepodařilo otevřít. Sešit takový list nemá."_cp},
      {"no workbook oledb", output, output, "Data", true, -100,
       "Soubor " + output + " se nepodařilo načíst. oledb>"_cp + "List Data sešitu "_cp + output +
           " se nepodařilo otevřít. Soubor není sešit XLSX ani XLS."_cp},
      {"output folder missing", xlsx, dir.File("nic/out.csv"), "Data", false, -200,
       "Soubor " + dir.File("nic/out.csv") + " se nepodařilo uložit."_cp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new sink for each case, so that exactly one message can be demanded.
    MessageSink messages;
    // Both exports have the same signature, so one function pointer can stand for either.
    const auto convert = c.oledb ? Xls2CSV_OLEDB : Xls2CSV_ODBC;
    EXPECT_EQ(convert(c.workbook.c_str(), c.output.c_str(), c.sheet.c_str()), c.result);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, c.message);
    EXPECT_EQ(messages.Shown()[0].caption, "Upozornění"_cp);
    // Holds for the third case too, where the same file is both the workbook and the output.
    EXPECT_EQ(ReadAll(output), "old");
  }
}

TEST(SheetCsvTest, DecimalsDatesAndTimesAreQuotedOnlyWhenTheirTextWouldSplitTheLine) {
  TWorkbookCells cells;
  cells.Set(1, 1, {TWorkbookCellKind::Text, "hlavička", 0});
  cells.Set(2, 1, {TWorkbookCellKind::Decimal, {}, 1.5});
  cells.Set(2, 2, {TWorkbookCellKind::Text, "řádek\r\ndva", 0});
  // 0.999999 of a day is 86399.91 seconds, which rounds to a full day and is written as 0:00:00,
  // not as 24:00:00.
  cells.Set(2, 4, {TWorkbookCellKind::Time, {}, 0.999999});
  cells.Set(3, 2, {TWorkbookCellKind::Whole, {}, -42});
  // The second argument is the decimal separator. Row 1 is left out as the heading, and both lines
  // have four fields because the time sits in column 4, so row 3 gets empty fields around -42.
  EXPECT_EQ(SheetCsvText(cells, ','), "1,5;\"řádek\r\ndva\";;0:00:00\r\n;-42;;\r\n"_cp);
  // A separator that is the field separator itself makes the decimal quoted.
  EXPECT_EQ(SheetCsvText(cells, ';').substr(0, 6), "\"1;5\";");
}

}  // namespace
