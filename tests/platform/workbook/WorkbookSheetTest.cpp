/*
 * Converts one named sheet of a workbook into semicolon-separated text and checks the result code,
 * the text and the Czech message, for both the zipped XML format and the old binary one. XML
 * workbooks are built in memory from small parts, while binary ones are read from fixtures. Most
 * cases pass through Convert, which fixes the path and the format settings so that expected texts
 * can be literals. The last two tests look beneath the text, at the typed cells and at the scan
 * that finds logical values in binary records.
 */
#include "platform/workbook/WorkbookSheet.h"

#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/workbook/XlsDocument.h"
#include "platform/workbook/XlsLogicals.h"
#include "tests/support/TempDir.h"
#include "ZipTesting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A sheet is asked for by name, and its r:id leads through the relations to the part that holds
// its rows. RR List stands second, so taking the first sheet regardless of the name would give the
// wrong rows.
const char* const kWorkbookXml =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"
 xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets><sheet name="Intro" sheetId="1" r:id="rId1"/><sheet name="RR List" sheetId="2" r:id="rId2"/></sheets>
</workbook>)";

// The target of rId1 is relative to the folder of workbook.xml, while that of rId2 starts with a
// slash and counts from the package root. Both must lead into xl/worksheets.
const char* const kRelationsXml =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="worksheet" Target="worksheets/sheet1.xml"/>
<Relationship Id="rId2" Type="worksheet" Target="/xl/worksheets/list.xml"/>
</Relationships>)";

// Cells refer to these entries by position from 0. Entry 2 is split into two formatted runs that
// must be joined to Alfa "a.s.", and its quotes show whether the output doubles them.
const char* const kSharedStringsXml =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="3" uniqueCount="3">
<si><t>Nájemce</t></si><si><t xml:space="preserve">Kanceláře</t></si><si><r><t>Alfa </t></r><r><t>"a.s."</t></r></si>
</sst>)";

std::string SheetXml(const std::string& rows) {
  return R"(<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
         rows + "</sheetData></worksheet>";
}

// Row 1 is the heading that the output leaves out, and row 3 is absent but must still give a line.
// Row 4 lists F before C, has a line break inside a text and an error value, so neither cell order
// nor cell content can be taken for granted.
const char* const kListRows =
    R"(<row r="1"><c r="A1" t="s"><v>0</v></c></row>
<row r="2"><c r="A2" t="s"><v>2</v></c><c r="B2" t="s"><v>1</v></c><c r="C2"><v>1250.5</v></c>
<c r="D2" t="b"><v>1</v></c><c r="E2" s="3"><v>45413.25</v></c></row>
<row r="4"><c r="B4" t="inlineStr"><is><t>Řádek
dva</t></is></c><c r="F4" t="str"><v>x</v></c><c r="C4" t="e"><v>#N/A</v></c></row>)";

// The Intro sheet has fixed content, so a test varies only the rows of RR List and, where needed,
// the shared strings.
std::string Workbook(const std::string& listRows, const std::string& strings = kSharedStringsXml) {
  return ZipOf({{"[Content_Types].xml", "<Types/>"},
                {"xl/workbook.xml", kWorkbookXml},
                {"xl/_rels/workbook.xml.rels", kRelationsXml},
                {"xl/sharedStrings.xml", strings},
                {"xl/worksheets/sheet1.xml", SheetXml("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>")},
                {"xl/worksheets/list.xml", SheetXml(listRows)}});
}

std::vector<AnsiString> SplitLinesForTest(const AnsiString& text) {
  std::vector<AnsiString> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find("\r\n", start);
    // Without a further line end, the count reaches far past the text and substr cuts it to what
    // is left. A closing line end adds no empty entry, so "a\r\nb\r\n" gives two lines, while an
    // empty line in between is kept.
    lines.push_back(text.substr(start, end - start));
    start = end == AnsiString::npos ? text.size() : end + 2;
  }
  return lines;
}

// The path serves only for messages here, since the bytes are passed in. It ends in .xlsx even
// when a test passes binary bytes, so the format has to be recognised from the content.
int Convert(std::string bytes, const char* sheet, AnsiString& text, AnsiString& message) {
  return WorkbookBytesToText(std::move(bytes), "C:/rr.xlsx", sheet, TFormatSettings::Czech(), text, message);
}

TEST(WorkbookSheetTest, WritesTheRowsAfterTheFirstAsTheDriverDid) {
  AnsiString text, message;
  ASSERT_EQ(Convert(Workbook(kListRows), "RR List", text, message), kWorkbookConverted) << message;
  // F is the last column used, so each line has six fields and five semicolons, even the one for
  // the absent row 3. In row 4 the line break became a space and the error value in C an empty
  // field.
  EXPECT_EQ(text,
            "\"Alfa \"\"a.s.\"\"\";\"Kanceláře\";1250,5;1;45413,25;\r\n"
            ";;;;;\r\n"
            ";\"Řádek dva\";;;;\"x\"\r\n"_cp);
}

TEST(WorkbookSheetTest, RefusesAMissingSheetOrFileAndWhatIsNoWorkbook) {
  // The text starts out filled to show that a refusal empties it rather than leaving the former
  // result.
  AnsiString text = "old", message;
  EXPECT_EQ(Convert(Workbook(kListRows), "RR Summary", text, message), kWorkbookSheetNotOpened);
  EXPECT_EQ(message, "List RR Summary sešitu C:/rr.xlsx se nepodařilo otevřít. Sešit takový list nemá."_cp);
  EXPECT_EQ(text, "");
  EXPECT_EQ(Convert("Nájemce;Typ;\r\n"_cp, "RR List", text, message), kWorkbookSheetNotOpened);
  EXPECT_EQ(message, "List RR List sešitu C:/rr.xlsx se nepodařilo otevřít. Soubor není sešit XLSX ani XLS."_cp);
  // A readable zip archive without workbook parts gets the same code as bytes of an unknown
  // format.
  EXPECT_EQ(Convert(ZipOf({{"a.txt", "x"}}), "RR List", text, message), kWorkbookSheetNotOpened);

  TempDir dir;
  const std::string missing = dir.File("chybi.xlsx");
  // A missing file has its own code and message, so callers can tell it from a sheet that would
  // not open.
  EXPECT_EQ(WorkbookSheetToText(missing, "RR List", TFormatSettings::Czech(), text, message), kWorkbookNotFound);
  EXPECT_EQ(message, "Soubor " + missing + " nenalezen.");
  const std::string present = dir.Write("rr.xlsx", Workbook(kListRows));
  EXPECT_EQ(WorkbookSheetToText(present, "RR List", TFormatSettings::Czech(), text, message), kWorkbookConverted);
}

TEST(WorkbookSheetTest, RefusesDamagedAndHostilePartsWithoutReachingOut) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The limits are tried one step outside: the list holds strings 0 to 2, so 3 is too many; XFE is
  // column 16385 where XFD, 16384, is the last; row 1048577 follows the last row, 1048576. The
  // entity case has no rows at all, so its refusal must come from the shared strings.
  const Case cases[] = {
      {"string index past the list", Workbook(R"(<row r="2"><c r="A2" t="s"><v>3</v></c></row>)")},
      {"negative string index", Workbook(R"(<row r="2"><c r="A2" t="s"><v>-1</v></c></row>)")},
      {"column beyond the format", Workbook(R"(<row r="2"><c r="XFE2"><v>1</v></c></row>)")},
      {"row beyond the format", Workbook(R"(<row r="1048577"><c><v>1</v></c></row>)")},
      {"broken XML", Workbook("<row r=\"2\"><c r=\"A2\"><v>1</v></row>")},
      {"external entity",
       Workbook("", "<?xml version=\"1.0\"?><!DOCTYPE sst [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                    "<sst><si><t>&x;</t></si></sst>")},
  };
  for (const Case& c : cases) {
    AnsiString text, message;
    EXPECT_EQ(Convert(c.bytes, "RR List", text, message), kWorkbookSheetNotOpened) << c.what;
    EXPECT_EQ(text, "") << c.what;
    // Only the fixed opening is compared, because the reason after it differs with the damage.
    EXPECT_TRUE(message.starts_with("List RR List sešitu C:/rr.xlsx se nepodařilo otevřít. "_cp)) << c.what;
  }
}

// A workbook saved in the old binary format, with the sheets "RR List" and "RR Summary", or
// one damaged so that the reader reads past its buffers.
std::string XlsFixture(const char* name = "rentroll.xls") {
  // The fixture macro must be a string literal, as it is joined to the folder name by adjacency.
  TFileStream file(std::string(TAXARO_FIXTURES_DIR "/rentroll/") + name, fmOpenRead | fmShareDenyNone);
  std::string bytes(std::size_t(file.GetSize()), '\0');
  file.ReadBuffer(bytes.data(), bytes.size());
  return bytes;
}

TEST(WorkbookSheetTest, ReadsAnXlsSheetAsTheDriverDid) {
  AnsiString text, message;
  ASSERT_EQ(Convert(XlsFixture(), "RR Summary", text, message), kWorkbookConverted) << message;
  const std::vector<AnsiString> lines = SplitLinesForTest(text);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "\"x\";;;;;;;;;;;;;;;");
  EXPECT_EQ(lines[3], ";\"Currency\";\"CZK\";;;;;;;;;;;;;");
  // Whole numbers, decimals with the comma, dates as day counts, texts quoted; up to column P.
  EXPECT_EQ(lines[5], "1;\"Beta\";\"Byty\";100;;50;;5000;60000;46387;12;;24,4;110;1320;\"pozn.\"");
  EXPECT_EQ(lines[6], "2;\"Delta\";\"Hotel\";200;;;3;6000;72000;;;47484;36;;;");

  ASSERT_EQ(Convert(XlsFixture(), "RR List", text, message), kWorkbookConverted) << message;
  // Using at() turns a result with too few lines into a test failure instead of a read past the
  // vector.
  EXPECT_EQ(SplitLinesForTest(text).at(13),
            "\"Gama \"\"G\"\"\";\"Retail\";\"shop\";;80;2400;\"CZK\";2300;;;28800;27000;;;46568;0,1;\"RM\";");
}

TEST(WorkbookSheetTest, RefusesAnXlsWithoutTheSheetOrThatCannotBeRead) {
  AnsiString text = "old", message;
  EXPECT_EQ(Convert(XlsFixture(), "RR Souhrn", text, message), kWorkbookSheetNotOpened);
  EXPECT_EQ(message, "List RR Souhrn sešitu C:/rr.xlsx se nepodařilo otevřít. Sešit takový list nemá."_cp);
  EXPECT_EQ(text, "");

  const std::string whole = XlsFixture();
  // In order: nothing after the signature, a header filled with 0xFF, a file that breaks off
  // halfway, and the damaged fixture. The size printed on failure tells them apart.
  const std::string cases[] = {
      std::string(kXlsSignature),
      std::string(kXlsSignature) + std::string(600, '\xFF'),
      whole.substr(0, whole.size() / 2),
      XlsFixture("damaged.xls"),
  };
  for (const std::string& bytes : cases) {
    EXPECT_EQ(Convert(bytes, "RR List", text, message), kWorkbookSheetNotOpened) << bytes.size();
    EXPECT_EQ(text, "");
    EXPECT_TRUE(message.starts_with("List RR List sešitu C:/rr.xlsx se nepodařilo otevřít. "_cp)) << message;
  }
}

std::string TypedXls() {
  TFileStream file(std::string(TAXARO_FIXTURES_DIR "/workbook/typed.xls"), fmOpenRead | fmShareDenyNone);
  std::string bytes(std::size_t(file.GetSize()), '\0');
  file.ReadBuffer(bytes.data(), bytes.size());
  return bytes;
}

TEST(WorkbookSheetTest, TheReadersTypeEveryCellAndTheXlsRecordsTellTheLogicalValues) {
  TWorkbookCells cells;
  AnsiString message;
  ASSERT_EQ(WorkbookBytesCells(TypedXls(), "typed.xls", "Data", cells, message), kWorkbookConverted) << message;
  // Rows and columns count from 1. Times are fractions of a day, so 7:05:09 is 25509 / 86400,
  // about 0.2952, and 45356.5625 is day 45356 at 13:30.
  const struct {
    std::uint32_t row, column;
    TWorkbookCellKind kind;
    double number;
    const char* text;
  } expected[] = {
      {2, 1, TWorkbookCellKind::Text, 0, "a\"b"},     {2, 2, TWorkbookCellKind::Whole, 5, ""},
      {2, 3, TWorkbookCellKind::Decimal, 2.5, ""},    {2, 4, TWorkbookCellKind::Logical, 1, ""},
      {2, 5, TWorkbookCellKind::Date, 45356, ""},     {3, 2, TWorkbookCellKind::Time, (7 * 3600 + 5 * 60 + 9) / 86400.0, ""},
      {3, 3, TWorkbookCellKind::DateTime, 45356.5625, ""}, {3, 4, TWorkbookCellKind::Logical, 0, ""},
  };
  for (const auto& e : expected) {
    const TWorkbookCell* cell = cells.Cell(e.row, e.column);
    ASSERT_NE(cell, nullptr) << e.row << ":" << e.column;
    EXPECT_EQ(cell->Kind, e.kind) << e.row << ":" << e.column;
    // The fraction of a day has no exact binary form; 1e-9 of a day is less than a tenth of a
    // millisecond.
    EXPECT_NEAR(cell->Number, e.number, 1e-9) << e.row << ":" << e.column;
    EXPECT_EQ(cell->Text, e.text);
  }
  // The driver's text is what it was: logical values 1 and 0, dates as day counts.
  AnsiString text;
  ASSERT_EQ(Convert(TypedXls(), "Data", text, message), kWorkbookConverted);
  EXPECT_EQ(SplitLinesForTest(text).at(0), "\"a\"\"b\";5;2,5;1;45356");
}

TEST(WorkbookSheetTest, TheLogicalValuesAreFoundOnlyOnTheirSheetAndNeverBeyondTheBytes) {
  const std::string whole = TypedXls();
  using Places = std::set<std::pair<std::uint32_t, std::uint32_t>>;
  EXPECT_EQ(XlsLogicalCells(whole, "Data"), (Places{{2, 4}, {3, 4}}));
  EXPECT_TRUE(XlsLogicalCells(whole, "Jiný").empty());
  // The cuts include an empty input and 511 bytes, one short of a 512-byte header sector. A cut
  // may lose the result as a whole, but a partial set is not accepted.
  for (std::size_t cut : {std::size_t(0), std::size_t(100), std::size_t(511), whole.size() / 2, whole.size() - 1}) {
    const Places places = XlsLogicalCells(std::string_view(whole).substr(0, cut), "Data");
    EXPECT_TRUE(places.empty() || places == (Places{{2, 4}, {3, 4}})) << cut;
  }
  // A chain that runs in a loop ends.
  std::string looping = whole;
  // Every four-byte number in the sector after the header becomes 0, so a chain followed through
  // it keeps returning to sector 0. The explicit length is needed because the literal would
  // otherwise end at its first zero byte.
  for (std::size_t at = 512; at + 4 <= 1024; at += 4) looping.replace(at, 4, std::string("\0\0\0\0", 4));
  // The result is not compared; the check is that the call returns.
  XlsLogicalCells(looping, "Data");
  EXPECT_TRUE(XlsLogicalCells(std::string(kXlsSignature) + std::string(2000, '\xFF'), "Data").empty());
}

}  // namespace
