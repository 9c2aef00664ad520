// Rent rolls as the templates export them: the simplified and the complete file and the manual
// table's CSV, each with a foreign currency, refused fields and lines that are skipped; and the
// complete file's sheet as a small workbook.
#include "SeedFolder.h"
#include "ZipTesting.h"

#include "platform/rtl/text/Cp1250.h"

#include <string>

namespace {

// The literals are UTF-8 and the text seeds are Windows-1250, where a letter such as "ů" takes one
// byte. The workbook's XML below does not pass through here and stays UTF-8.
std::string RentRollSeedText(const std::string& utf8) { return cp1250::FromUtf8(utf8); }

void WriteWorkbookSeeds(const std::filesystem::path& corpus) {
  SeedFolder folder(corpus, "workbook");
  // The sheet is found in steps: its r:id "rId1" leads to the relationship of that Id, whose
  // target is the part worksheets/sheet1.xml under xl/.
  const std::string book = R"(<workbook xmlns:r="rel"><sheets><sheet name="RR List" sheetId="1" r:id="rId1"/>)"
                           R"(</sheets></workbook>)";
  const std::string rels = R"(<Relationships><Relationship Id="rId1" Target="worksheets/sheet1.xml"/>)"
                           R"(</Relationships>)";
  // Cells refer to these texts by position from 0. The second is split into two runs that together
  // read "Kanceláře".
  const std::string strings = R"(<sst><si><t>Nájemce</t></si><si><r><t>Kancel</t></r><r><t>áře</t></r></si></sst>)";
  // A1 holds index 0, "Nájemce", and B3 index 1. The other cells show an inline text, plain
  // numbers, a boolean, a string result and an error; row 2 and several columns are left out.
  const std::string sheet = R"(<worksheet><sheetData><row r="1"><c r="A1" t="s"><v>0</v></c></row>)"
                            R"(<row r="3"><c r="A3" t="inlineStr"><is><t>Alfa</t></is></c><c r="B3" t="s"><v>1</v>)"
                            R"(</c><c r="E3"><v>120.5</v></c><c r="F3" t="b"><v>1</v></c><c r="M3"><v>45292</v></c>)"
                            R"(<c r="Q3" t="str"><v>RM</v></c><c r="R3" t="e"><v>#N/A</v></c></row>)"
                            R"(</sheetData></worksheet>)";
  folder.Add("workbook", ZipOf({{"xl/workbook.xml", book},
                                {"xl/_rels/workbook.xml.rels", rels},
                                {"xl/sharedStrings.xml", strings},
                                {"xl/worksheets/sheet1.xml", sheet}}));
  // The workbook still names its sheet, but the archive has neither the sheet's part nor the
  // shared strings.
  folder.Add("no-sheet", ZipOf({{"xl/workbook.xml", book}, {"xl/_rels/workbook.xml.rels", rels}}));
}

}  // namespace

void WriteRentRollSeeds(const std::filesystem::path& corpus) {
  SeedFolder folder(corpus, "rent_roll");
  // The second row has "x" where the first has the number 200, and the closing "Sum  Average:" row
  // carries no values.
  folder.Add('0', "simple",
             RentRollSeedText("Rent Roll\r\n\r\nx;y;\r\n;Currency;EUR;\r\n;;;;\r\n;Sum  Průměr:;\r\n"
                              "1;\"Alfa\";Office;200;;120 m?;1;1 500;18 000;1.1.2027;17,5;45658;1.5.2024 06:00;210;"
                              "25 200;\r\n2;Beta;office;x;;;;;;;;;;;;\r\n3;Sum  Average:;\r\n"));
  folder.Add('1', "complete",
             RentRollSeedText(std::string(12, '\n') +
                              "Alfa;Kanceláře;;2;120,5;1000;CZK;900;0;0;12000;10800;1.1.2024;;45658;12,5%;M;\n"
                              "Beta;Parking Indoor;;4;;400;EUR;400;0;0;4800;4800;;;;0,125;RM;\n"
                              "Gama;Other;;1;1;1;USD;1;1;1;1;1;x;y;z;5;R;\n"));
  // Mixes decimal commas and spaces between thousands with 32.13.2027, which is no calendar date,
  // and ends with a row of separators only.
  folder.Add('2', "manual",
             RentRollSeedText("Nájemce;Typ;\r\n\r\n\r\nGaráže;9;;4;;;120 000;;;;;;;\r\n"
                              "Kanceláře;2;0,04;;200;20 000;;15.3.2027;5;32.13.2027;7;10;;\r\n"
                              ";;;;;;;;;;;;\r\n"));
  WriteWorkbookSeeds(corpus);
}
