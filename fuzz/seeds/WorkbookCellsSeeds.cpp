// The spreadsheet conversion's workbooks: a sheet "Data" of every kind of cell, as .xlsx with
// its number formats and as the old .xls of the test fixtures.
#include "SeedFolder.h"
#include "ZipTesting.h"

#include <fstream>
#include <sstream>

// Two seeds go into the folder: an .xlsx zipped from the XML strings below and an .xls read from
// the source tree, so sourceTree must be the root that holds "tests".
void WriteWorkbookCellsSeeds(const std::filesystem::path& corpus, const std::filesystem::path& sourceTree) {
  SeedFolder folder(corpus, "workbook_cells");
  // The sheet is reached through rId1: the rels string maps it to "worksheets/data.xml", which is
  // relative to "xl/" and so must match the zip entry.
  const std::string book = R"(<workbook xmlns:r="r"><sheets><sheet name="Data" r:id="rId1"/></sheets></workbook>)";
  const std::string rels = R"(<Relationships><Relationship Id="rId1" Target="worksheets/data.xml"/></Relationships>)";
  const std::string styles =
      R"(<styleSheet><numFmts><numFmt numFmtId="164" formatCode="d\.m\.yyyy"/><numFmt numFmtId="165" )"
      R"(formatCode="[h]:mm:ss&quot; h&quot;"/></numFmts><cellXfs><xf numFmtId="0"/><xf numFmtId="164"/>)"
      R"(<xf numFmtId="165"/><xf numFmtId="22"/></cellXfs></styleSheet>)";
  // A cell's s counts from zero into cellXfs: E2 with s="1" takes format 164, so 45356 is a date,
  // and F2 with s="2" takes 165, so 0.5 is twelve hours. H2's s="9" lies past the four entries on
  // purpose of the data: an index without a format.
  const std::string sheet =
      R"(<worksheet><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>Text</t></is></c></row>)"
      R"(<row r="2"><c r="A2" t="inlineStr"><is><t>a"b</t></is></c><c r="B2"><v>5</v></c><c r="C2"><v>2.5</v></c>)"
      R"(<c r="D2" t="b"><v>1</v></c><c r="E2" s="1"><v>45356</v></c><c r="F2" s="2"><v>0.5</v></c>)"
      R"(<c r="G2" s="3"><v>45356.25</v></c><c r="H2" s="9"><v>1e300</v></c></row></sheetData></worksheet>)";
  folder.Add("xlsx", ZipOf({{"xl/workbook.xml", book},
                            {"xl/_rels/workbook.xml.rels", rels},
                            {"xl/styles.xml", styles},
                            {"xl/worksheets/data.xml", sheet}}));
  std::ifstream xls(sourceTree / "tests" / "fixtures" / "workbook" / "typed.xls", std::ios::binary);
  std::stringstream bytes;
  bytes << xls.rdbuf();
  folder.Add("xls", bytes.str());
}
