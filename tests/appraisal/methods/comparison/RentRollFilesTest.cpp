/*
 * Runs whole rent roll files through loading and import. A workbook is converted to the same kind
 * of semicolon separated lines that a CSV gives, and from there both take the same import, so the
 * central check is that a workbook and its CSV twin produce equal rows and totals. Workbooks in
 * the zipped format are built in memory by the helpers here, while the older binary one comes from
 * the fixtures folder. The last test covers files that are refused and the splitting of text into
 * lines.
 */
#include "appraisal/methods/comparison/rentroll/CompleteRentRoll.h"
#include "appraisal/methods/comparison/rentroll/SimpleRentRoll.h"

#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/workbook/WorkbookSheet.h"
#include "tests/appraisal/methods/comparison/RentRollTesting.h"
#include "tests/support/TempDir.h"
#include "ZipTesting.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using rentrolltest::RentRollTest;

// A workbook with one sheet whose rows are given as the XML of their cells ("@" for the row number).
std::string RentRollWorkbook(const char* sheet, const std::vector<std::string>& rows) {
  std::string data;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::string row = rows[i];
    // The marker is replaced wherever it stands, so cell texts given to this helper must not
    // contain "@" themselves. The loop ends because the digits put in its place never contain one.
    for (std::size_t at = row.find('@'); at != std::string::npos; at = row.find('@'))
      row.replace(at, 1, std::to_string(i + 1));
    data += "<row r=\"" + std::to_string(i + 1) + "\">" + row + "</row>";
  }
  // These three parts are enough to find the sheet: the workbook gives its name and the id rId1,
  // the relationships lead from that id to sheet1.xml, and that part holds the rows.
  return ZipOf({{"xl/workbook.xml", std::string("<workbook xmlns:r=\"rel\"><sheets><sheet name=\"") + sheet +
                                        "\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
                {"xl/_rels/workbook.xml.rels",
                 "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
                {"xl/worksheets/sheet1.xml", "<worksheet><sheetData>" + data + "</sheetData></worksheet>"}});
}

std::string TextCell(const char* column, const std::string& utf8) {
  // An inline string keeps the text in the cell itself, which spares the workbook a shared strings
  // part.
  return std::string("<c r=\"") + column + "@\" t=\"inlineStr\"><is><t>" + utf8 + "</t></is></c>";
}
std::string NumberCell(const char* column, const char* value) {
  // A cell without a type is numeric, and its value is written with a decimal point whatever the
  // format settings of the import are.
  return std::string("<c r=\"") + column + "@\"><v>" + value + "</v></c>";
}

class RentRollFilesTest : public RentRollTest {
 protected:
  TempDir dir;
};

TEST_F(RentRollFilesTest, ACompleteWorkbookImportsTheRowsOfItsCsvTwin) {
  // Twelve filler rows put the lease on row 13, as the twelve line breaks do in the CSV below.
  std::vector<std::string> rows(12, TextCell("A", "Rent Roll"));
  rows.push_back(TextCell("A", "Alfa") + TextCell("B", "Kanceláře") + NumberCell("D", "2") +
                 NumberCell("E", "120.5") + NumberCell("F", "1000") + TextCell("G", "CZK") + NumberCell("H", "900") +
                 NumberCell("K", "12000") + NumberCell("L", "10800") + NumberCell("M", "45292") +
                 NumberCell("P", "0.125") + TextCell("Q", "M") + TextCell("R", "pozn."));
  const std::string workbook = dir.Write("rr.xlsx", RentRollWorkbook(kCompleteRentRollSheet, rows));
  std::vector<AnsiString> lines;
  AnsiString message;
  ASSERT_EQ(LoadRentRollWorkbook(workbook, kCompleteRentRollSheet, settings.format, lines, message),
            kWorkbookConverted)
      << message;
  // The two layouts have separate first line constants, so the one passed must match where the
  // lines came from.
  ImportCompleteRentRoll(lines, kCompleteRentRollWorkbookFirstLine, *rentRoll, false, settings, confirm.Function());

  std::string csv(12, '\n');
  // The same lease as in the workbook: columns without a cell there (C, I, J, N and O) are empty
  // fields here, numbers use the decimal comma, and the serial 45292 is written out as 1.1.2024.
  // The file is saved in Windows-1250, unlike the UTF-8 of the workbook.
  csv += "Alfa;Kanceláře;;2;120,5;1000;CZK;900;;;12000;10800;1.1.2024;;;0,125;M;pozn.\r\n";
  const std::string csvPath = dir.Write("rr.csv", cp1250::FromUtf8(csv));
  ASSERT_TRUE(LoadRentRollText(csvPath, lines, message));
  ImportCompleteRentRoll(lines, kCompleteRentRollCsvFirstLine, *rentRoll, false, settings, confirm.Function());

  // Both imports went into the same roll with the flag false, so the second one added its row
  // behind the first: row 0 is from the workbook and row 1 from the CSV.
  ASSERT_EQ(Rows().GetCount(), 2);
  for (const char* item : {"Najemce", "Typ plochy", "Mena", "Ukonceni najmu NT", "Vylouceni"})
    EXPECT_EQ(AnsiString(Row(0).GetString(item)), AnsiString(Row(1).GetString(item))) << item;
  // EXPECT_EQ on doubles fails when both are NaN, so this loop also requires that each of these
  // items was filled in.
  for (const char* item : {"Pronajem plocha KS", "Pronajem plocha", "Najem mesic", "Efektivni najem", "Najem rok",
                           "Ciste prijmy", "Trzni najem JC"})
    EXPECT_EQ(Row(0).GetDouble(item), Row(1).GetDouble(item)) << item;
  EXPECT_EQ(AnsiString(Row(0).GetString("Ukonceni najmu NT")), "1.1.2024");
  EXPECT_DOUBLE_EQ(Row(0).GetDouble("Trzni najem JC"), 12.5);
}

TEST_F(RentRollFilesTest, ASimpleWorkbookReadsItsHeaderAndLeases) {
  // Six rows of heading come before the lease. The empty text cells at the end of some rows make
  // the row wider than its last value.
  const std::vector<std::string> rows = {
      TextCell("A", "Souhrn"), TextCell("A", "x"), TextCell("A", "x"), TextCell("A", "x"),
      TextCell("B", "Currency") + TextCell("C", "CZK") + TextCell("D", ""),
      TextCell("B", "Sum  Average:") + TextCell("C", ""),
      NumberCell("A", "1") + TextCell("B", "Beta") + TextCell("C", "Byty") + NumberCell("D", "100") +
          NumberCell("F", "50") + NumberCell("I", "60000") + NumberCell("K", "12") +
          NumberCell("M", "24") + TextCell("P", ""),
  };
  const std::string workbook = dir.Write("simple.xlsx", RentRollWorkbook(kSimpleRentRollSheet, rows));
  std::vector<AnsiString> lines;
  AnsiString message;
  ASSERT_EQ(LoadRentRollWorkbook(workbook, kSimpleRentRollSheet, settings.format, lines, message),
            kWorkbookConverted)
      << message;
  const auto result = ImportSimpleRentRoll(lines, *rentRoll, false, settings, confirm.Function());
  EXPECT_TRUE(result.finished);
  ASSERT_EQ(Rows().GetCount(), 1);
  EXPECT_EQ(AnsiString(Row(0).GetString("Najemce")), "Beta");
  EXPECT_DOUBLE_EQ(Row(0).GetDouble("Najem mesic JC"), 5000);
  // With a single lease in the roll, the yearly total equals that lease's 60000.
  EXPECT_DOUBLE_EQ(rentRoll->GetDouble("ANY"), 60000);
}

// The rows of an import, item by item, as texts (an empty number as "nan").
std::vector<std::string> ImportedRowTexts(TKXList& rows) {
  static const char* const kTexts[] = {"Najemce", "Typ plochy", "Typ plochy Secondary", "Mena",
                                       "Ukonceni najmu NT", "Datum preruseni", "Ukonceni najmu ST", "Vylouceni"};
  static const char* const kNumbers[] = {"Pronajem plocha KS", "Pronajem plocha", "Najem mesic", "Najem mesic JC",
                                         "Najem mesic JKS", "Efektivni najem", "Efektivni najem TO", "Obrat",
                                         "Najem rok", "Ciste prijmy", "WAULB", "WAULT", "Trzni najem JC",
                                         "Trzni najem"};
  std::vector<std::string> texts;
  for (std::uint16_t i = 0; i < rows.GetCount(); ++i) {
    auto& row = *dynamic_cast<TKXDataObject*>(rows.GetItem(i));
    std::string text = "code=" + std::to_string(row.GetDword("Typ plochy code"));
    for (const char* item : kTexts) text += std::string("|") + item + "=" + row.GetString(item).c_str();
    char number[64];
    for (const char* item : kNumbers) {
      // Ten significant digits hide differences in the last bits of a double. Turning numbers into
      // text also lets two empty values compare equal, which NaN itself would not.
      std::snprintf(number, sizeof number, "%.10g", row.GetDouble(item));
      text += std::string("|") + item + "=" + number;
    }
    texts.push_back(text);
  }
  return texts;
}

TEST_F(RentRollFilesTest, AnXlsWorkbookImportsTheRowsOfItsCsvTwins) {
  const std::string fixtures = TAXARO_FIXTURES_DIR "/rentroll/";
  struct Case {
    const char* sheet;
    const char* twin;
    bool complete;
    int rows;
  };
  // Each sheet of the one workbook is paired with its own CSV and its own importer; the last
  // number is how many rows both must give.
  for (const Case& c : {Case{kCompleteRentRollSheet, "rr-list.csv", true, 3},
                        Case{kSimpleRentRollSheet, "rr-summary.csv", false, 2}}) {
    std::vector<AnsiString> lines;
    AnsiString message;
    ASSERT_EQ(LoadRentRollWorkbook(fixtures + "rentroll.xls", c.sheet, settings.format, lines, message),
              kWorkbookConverted)
        << message;
    // The lambda reads the lines by reference, so it imports whatever was loaded last. The simple
    // importer takes no first line, and the argument is then ignored.
    const auto import = [&](std::size_t firstLine, TKXDataObject& target) {
      if (c.complete)
        return ImportCompleteRentRoll(lines, firstLine, target, false, settings, confirm.Function());
      return ImportSimpleRentRoll(lines, target, false, settings, confirm.Function());
    };
    // This import has to run before the next load, because the CSV goes into the same vector of
    // lines.
    const TRentRollImportResult fromWorkbook = import(kCompleteRentRollWorkbookFirstLine, *rentRoll);
    ASSERT_TRUE(LoadRentRollText(fixtures + c.twin, lines, message)) << message;
    // The twin gets a roll of its own, so the totals of the two imports can be compared as well as
    // the rows.
    TKXDataClassObject twin(&DC_RENT_ROLL);
    const TRentRollImportResult fromCsv = import(kCompleteRentRollCsvFirstLine, twin);

    EXPECT_TRUE(fromWorkbook.warnings.empty()) << c.sheet << ": " << JoinRentRollWarnings(fromWorkbook.warnings);
    EXPECT_EQ(fromWorkbook.warnings, fromCsv.warnings) << c.sheet;
    ASSERT_EQ(Rows().GetCount(), c.rows) << c.sheet;
    EXPECT_EQ(ImportedRowTexts(Rows()), ImportedRowTexts(*twin.GetList("NajemTabulka"))) << c.sheet;
    // As NaN never equals NaN, a total left empty on both sides would fail here too.
    for (const char* total : {"ANM", "ANY", "PP", "PJ", "TNY", "RP celkem", "RV celkem"})
      EXPECT_EQ(rentRoll->GetDouble(total), twin.GetDouble(total)) << c.sheet << " " << total;
    // A fresh roll for the next sheet; otherwise its rows would be added behind those already
    // imported and the row count would be wrong.
    rentRoll = std::make_unique<TKXDataClassObject>(&DC_RENT_ROLL);
  }
}

TEST_F(RentRollFilesTest, AFileThatCannotBeReadChangesNothing) {
  // The marker line shows after each failure below that the caller's lines were not touched.
  std::vector<AnsiString> lines = {"kept"};
  AnsiString message;
  EXPECT_EQ(LoadRentRollWorkbook(dir.File("chybi.xlsx"), kSimpleRentRollSheet, settings.format, lines, message),
            kWorkbookNotFound);
  EXPECT_EQ(message, "Soubor " + dir.File("chybi.xlsx") + " nenalezen.");
  EXPECT_EQ(lines, std::vector<AnsiString>{"kept"});
  // A missing text file throws, while a missing workbook is reported by its status and message.
  // Callers of the text loader need to handle the exception as well as a false result.
  EXPECT_THROW(LoadRentRollText(dir.File("chybi.csv"), lines, message), EFOpenError);

  const std::string large = dir.Write("large.csv", "");
  // Growing an empty file is a cheap way to get one byte over the limit without writing that much
  // data.
  std::filesystem::resize_file(large, kRentRollMaxFileSize + 1);
  EXPECT_FALSE(LoadRentRollText(large, lines, message));
  EXPECT_EQ(message, "Soubor "_cp + large + " je příliš velký, Rent Roll může mít nejvýše 32 MB."_cp);
  EXPECT_EQ(lines, std::vector<AnsiString>{"kept"});

  // The limit's number of line breaks followed by an "x" makes exactly one line too many, while
  // the file stays far below the size limit.
  const std::string tall = dir.Write("tall.csv", std::string(kRentRollMaxLines, '\n') + "x");
  EXPECT_FALSE(LoadRentRollText(tall, lines, message));
  EXPECT_EQ(message, "Soubor "_cp + tall + " má příliš mnoho řádků, Rent Roll může mít nejvýše 200 000 řádků."_cp);
  EXPECT_EQ(lines, std::vector<AnsiString>{"kept"});

  // "\r\n" counts as one break and a lone "\r" or "\n" as one each, so the doubled "\r\n" leaves a
  // single empty line. The last line needs no break after it.
  EXPECT_EQ(SplitRentRollLines("a\r\nb\nc\rd\r\n\r\ne"), (std::vector<AnsiString>{"a", "b", "c", "d", "", "e"}));
}

}  // namespace
