/*
 * Tests the price index export from single fields up to whole folder runs. The field tests check
 * codes, rounding, layouts and paths on bare values. The fixture then changes one appraisal in
 * memory and either turns it straight into a line of 89 fields or saves it under several names and
 * exports the folder. Folder runs are judged by what they leave behind: the export file, the log,
 * the messages and the reported progress. Number and time formats come from process-wide settings,
 * which the last test replaces and restores.
 */
#include "services/banks/priceindex/PriceIndexExport.h"
#include "services/banks/priceindex/PriceIndexFields.h"
#include "services/banks/priceindex/PriceIndexLine.h"

#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/document/common/FlatLayouts.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/Clock.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/DateTimeText.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/wp/RtfStorage.h"
#include "tests/services/banks/SupervisionXmlFixture.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using banktest::AppendRecord;

// Gives one part more than there are separators, so text that ends with a separator has an empty
// last part, and empty text gives one empty part. The separator must not be empty, or the search
// would never move on.
std::vector<std::string> SplitPriceIndexText(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (auto at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  parts.push_back(text.substr(start));
  return parts;
}

// The fields of a line (its CR LF cut off).
std::vector<std::string> PriceIndexFieldsOf(const std::string& line) {
  // The line needs at least two characters; with fewer the subtraction wraps round and substr
  // throws.
  EXPECT_EQ(line.substr(line.size() - 2), "\r\n");
  return SplitPriceIndexText(line.substr(0, line.size() - 2), "|");
}

// Fields first to last (1-based, inclusive).
std::vector<std::string> PriceIndexRange(const std::vector<std::string>& fields, std::size_t first, std::size_t last) {
  // Fields 33 to 35 are the elements with indexes 32 to 34. The bounds are not checked, so tests
  // assert the count of 89 before they take a range.
  return {fields.begin() + long(first - 1), fields.begin() + long(last)};
}

TEST(PriceIndexFieldsTest, TheHeaderHoldsTheEightyNineTitlesAndEndsWithCrLf) {
  const AnsiString header = PriceIndexHeaderLine();
  // 1869 characters of titles and separators, plus CR LF.
  EXPECT_EQ(header.size(), 1869u + 2u);
  EXPECT_EQ(header.substr(header.size() - 2), "\r\n");
  EXPECT_EQ(PriceIndexFieldsOf(header).size(), 89u);
  // Index 79 is the eightieth title, the same place where a line holds its record identifier.
  EXPECT_EQ(cp1250::ToUtf8(kPriceIndexTitles[79]), "Id_záznamu");
}

TEST(PriceIndexFieldsTest, CodesFloorsAndNumbersFollowTheBanksRules) {
  // The code is the stored state plus one, and the marker for an empty byte gives an empty field
  // instead of a number.
  EXPECT_EQ(PriceIndexStateCode(4), "5");
  EXPECT_EQ(PriceIndexStateCode(0), "1");
  EXPECT_EQ(PriceIndexStateCode(kEmptyByte), "");
  // Values above 100 stand for floors below ground: 105 becomes 100 - 105 = -5.
  EXPECT_EQ(PriceIndexFloor(105), -5);
  EXPECT_EQ(PriceIndexFloor(101), -1);
  EXPECT_EQ(PriceIndexFloor(3), 3);
  // Halves round away from zero on both sides. A small negative such as -0.4 becomes 0 without a
  // minus sign, and a NaN leaves the field empty.
  EXPECT_EQ(PriceIndexWhole(1234.5), "1235");
  EXPECT_EQ(PriceIndexWhole(-1234.5), "-1235");
  EXPECT_EQ(PriceIndexWhole(-0.4), "0");
  EXPECT_EQ(PriceIndexWhole(std::numeric_limits<double>::quiet_NaN()), "");
  EXPECT_EQ(PriceIndexWhole(12345678.0), "12345678");
  EXPECT_EQ(PriceIndexDecimal(0), "0,00");
  EXPECT_EQ(PriceIndexDecimal(63.456L), "63,46");
  // The second argument is the value that means "not filled in"; a real zero is still written.
  EXPECT_EQ(PriceIndexInteger(kEmptyDword, kEmptyDword), "");
  EXPECT_EQ(PriceIndexInteger(0, kEmptyDword), "0");
  // The separator becomes a slash, and CR and LF become one blank each, so the text cannot split a
  // field or a line.
  EXPECT_EQ(PriceIndexText("a|b\r\nc"), "a/b  c");
}

// Each methodology group's heating list has values of its own; the same source gets the same
// code from any list.
TEST(PriceIndexFieldsTest, HeatingFollowsTheListOfTheMethodologyGroup) {
  // The same number means different things by group: 22 gives code 21 in group 1 but 23 in group
  // 3. A value that its group's list does not map gives an empty code, as 2 does in group 1,
  // although groups 3 and 7 both know it.
  const struct {
    std::uint32_t heating;
    std::uint32_t group;
    const char* code;
  } cases[] = {
      // The banks' list: its values are the table's.
      {1, 7, "1"}, {2, 7, "21"}, {3, 7, "22"}, {8, 7, "22"}, {4, 2, "23"}, {7, 101, "33"}, {0, 7, ""},
      {99, 7, ""}, {9, 7, ""}, {kEmptyDword, 7, ""},
      // The full list of group 1: gas, heat pump, electricity and solid fuel, central and local.
      {1, 1, "1"}, {21, 1, "21"}, {22, 1, "21"}, {82, 1, "22"}, {31, 1, "22"}, {112, 1, "23"}, {43, 1, "23"},
      {52, 1, "31"}, {123, 1, "32"}, {62, 1, "32"}, {151, 1, "33"}, {74, 1, "33"}, {16, 1, ""}, {17, 1, ""},
      {99, 1, ""}, {2, 1, ""},
      // The fuel list of group 3.
      {2, 3, "21"}, {24, 3, "21"}, {21, 3, "22"}, {22, 3, "23"}, {5, 3, "31"}, {26, 3, "33"}, {23, 3, ""},
      {17, 3, ""}, {8, 3, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.heating << " in group " << c.group);
    EXPECT_EQ(PriceIndexHeatingCode(c.heating, c.group), c.code);
  }
}

TEST(PriceIndexFieldsTest, LayoutsGiveRoomsAndTheKitchenKind) {
  const FlatLayout flat = DecodeFlatLayoutType(8);
  EXPECT_EQ(PriceIndexLayout(flat.rooms, flat.kitchens, flat.kitchenette), "4+1");
  const FlatLayout small = DecodeFlatLayoutType(5);
  EXPECT_EQ(PriceIndexLayout(small.rooms, small.kitchens, small.kitchenette), "3+kk");
  // A full kitchen wins over a kitchenette when both are given; with neither the layout ends in
  // +0, and without rooms it is empty.
  EXPECT_EQ(PriceIndexLayout(5, 1, 1), "5+1");
  EXPECT_EQ(PriceIndexLayout(4, 0, 0), "4+0");
  EXPECT_EQ(PriceIndexLayout(0, 1, 0), "");
}

TEST(PriceIndexFieldsTest, PathsChangeOnlyInTheFileName) {
  // The dot in the folder name must not be taken for the start of an extension, so the new one is
  // appended here. The same holds for a path with backslashes.
  EXPECT_EQ(PriceIndexReplaceExtension("/home/a/data.2024/Export", ".log"), "/home/a/data.2024/Export.log");
  EXPECT_EQ(PriceIndexReplaceExtension("/home/a/Export.txt", ".log"), "/home/a/Export.log");
  EXPECT_EQ(PriceIndexReplaceExtension("C:\\data.2024\\Export", ".log"), "C:\\data.2024\\Export.log");
  EXPECT_EQ(PriceIndexJoinPath("/home/a", "export.log"), "/home/a/export.log");
  EXPECT_EQ(PriceIndexJoinPath("/home/a/", "export.log"), "/home/a/export.log");
  EXPECT_EQ(PriceIndexFileName("/home/a/x.pos"), "x.pos");
  // A drive letter's colon ends the folder part too, even without a backslash.
  EXPECT_EQ(PriceIndexFileName("C:x.pos"), "x.pos");
}

class PriceIndexTest : public banktest::SupervisionXmlTest {
 protected:
  void SetUp() override {
    SupervisionXmlTest::SetUp();
    Root().SetString("EO data.Os cislo", "77");
    Root().SetString("Listy vlastnictvi.Kraj TXT", "Jihomoravský"_cp);
    // The separator inside the name is deliberate: it must reach the line as a slash, not as a new
    // field.
    Root().SetString("Externi odhadce", "Ing. Jan Odhadce|ml.");
    Root().SetDouble("SupervizeBH.Uver", 2000000.4);
    Root().SetDword("SupervizeBH.HodnoceniOdhadcu", 4);
    Root().SetString("SupervizeBH.Cislo smlouvy", "12, 34");
  }

  // An appraisal that the index does not take gives an empty list, so the count check in the tests
  // stops before any field is indexed.
  std::vector<std::string> Fields() {
    const std::optional<AnsiString> line = PriceIndexLine(*review, "/data/odhady/dum.pos");
    if (!line) return {};
    return PriceIndexFieldsOf(*line);
  }

  // The appraisal saved as a file of the folder.
  std::string Save(const TempDir& folder, const std::string& name) {
    const std::string path = folder.File(name);
    // Writes the appraisal as it stands at this moment, so a test can change it between two saves
    // and get different files. The stream is closed on return, before the export opens the file.
    TFileStream stream(path, fmCreate);
    review->Write(&stream);
    return path;
  }
};

TEST_F(PriceIndexTest, AFamilyHouseLineHasEveryFieldByItsRule) {
  // The value 6 sets bits 1 and 2. Bit 1 is the mark that lets the others count, and bit 2 gives
  // the single A among fields 50 to 54.
  Root().SetDword("Nalez.Rekonstrukce", 6);
  Root().SetDword("Nalez.Druh pripojky", 0x2410);
  Title().SetString("Cislo odhadu", "45|A");
  const std::vector<std::string> fields = Fields();
  ASSERT_EQ(fields.size(), 89u);
  EXPECT_EQ(fields[0], "1");
  EXPECT_EQ(cp1250::ToUtf8(fields[1]), "Jihomoravský");
  // The fields that a flat fills from its units are blank for a house, and so are the flat's own
  // reconstruction flags in fields 55 to 60. Ranges count from 1, while the bracketed indexes
  // count from 0.
  EXPECT_EQ(PriceIndexRange(fields, 32, 35), (std::vector<std::string>(4, "")));
  EXPECT_EQ(fields[35], "120");  // built-up area 120.4
  EXPECT_EQ(fields[38], "800");
  EXPECT_EQ(PriceIndexRange(fields, 50, 54), (std::vector<std::string>{"N", "A", "N", "N", "N"}));
  EXPECT_EQ(PriceIndexRange(fields, 55, 60), (std::vector<std::string>(6, "")));
  EXPECT_EQ(PriceIndexRange(fields, 61, 66), (std::vector<std::string>{"A", "A", "N", "N", "A", "N"}));
  EXPECT_EQ(fields[66], "650");
  EXPECT_EQ(fields[67], "400000");
  EXPECT_EQ(fields[69], "3200000");
  EXPECT_EQ(fields[70], "3000000");
  EXPECT_EQ(PriceIndexRange(fields, 74, 79), (std::vector<std::string>{"A", "N", "N", "N", "N", "N"}));
  // A "|" in the appraisal number would split the record identifier into two fields.
  EXPECT_EQ(fields[79], "45/A/77/2025");
  EXPECT_EQ(fields[81], "Ing. Jan Odhadce/ml.");
  EXPECT_EQ(fields[84], "12, 34");
  EXPECT_EQ(fields[85], "4");
  // Rounded from 2000000.4 in SetUp.
  EXPECT_EQ(fields[87], "2000000");
  // Only the file name of the path is written, in the last field.
  EXPECT_EQ(fields[88], "dum.pos");
}

TEST_F(PriceIndexTest, APartialReconstructionFlagCountsOnlyWithItsMarkAndQualityTextStaysOnOneLine) {
  Root().SetDword("Nalez.Rekonstrukce", 0x28);  // roof (no), windows: without bit 1 nothing counts
  TWPRtfStorage quality;
  // The escapes e1 and fd are á and ý in the Windows code page. The paragraph break between the
  // sentences becomes two blanks, the one at the end leaves nothing behind, and the separator
  // turns into a slash.
  quality.GetRtfText()->SetRtf("{\\rtf1\\ansi Dobr\\'e1 kvalita|A.\\par Druh\\'fd odstavec.\\par}");
  Root().SetRichText("SupervizeBH.Kvalita odhadu", &quality);
  const std::optional<AnsiString> line = PriceIndexLine(*review, "/x/dum.pos");
  ASSERT_TRUE(line);
  // The first line feed found is the last character, so the whole record sits on one line.
  EXPECT_EQ(line->find('\n'), line->size() - 1);
  const std::vector<std::string> fields = PriceIndexFieldsOf(*line);
  ASSERT_EQ(fields.size(), 89u);
  EXPECT_EQ(PriceIndexRange(fields, 50, 54), (std::vector<std::string>(5, "N")));
  EXPECT_EQ(cp1250::ToUtf8(fields[86]), "Dobrá kvalita/A.  Druhý odstavec.");
}

TEST_F(PriceIndexTest, AFlatLineHasTheUnitsFieldsAndNoneOfTheHouses) {
  SetType(21, 1);
  TKXDataObject& building = Data(this->building);
  // Layout 8 comes out as 4+1, and floor 105 as -5.
  building.SetDword("Typ bytu", 8);
  building.SetDword("Podlazi bytu", 105);
  // Central heating by an electric heat pump in the full list of methodology group 1.
  Root().SetDword("Titulni strana.Metodika", 11);
  building.SetDword("Vytapeni", 82);
  Root().SetByte("Nalez.Technicky stav J", 4);
  Root().SetWord("Nalez.Pocet NP", 6);
  // 0x46 sets bits 1, 2 and 6. Bit 1 is the mark again, and the other two give the A in fields 56
  // and 60.
  Root().SetDword("Nalez.Rekonstrukce J", 0x46);
  // Kinds 0 and 5 are summed into the first area, 60.5 + 3 = 63.50; kinds 8 and 7 have fields of
  // their own.
  for (const auto& [area, kind] : {std::pair{"60.5", 0}, std::pair{"3", 5}, std::pair{"4.25", 8}, std::pair{"2", 7}}) {
    TKXDataObject& row = AppendRecord(building, "Jednotky");
    row.GetExpression("Plocha") = std::stod(area);
    row.SetByte("Typ_vymery", std::uint8_t(kind));
  }
  const std::vector<std::string> fields = Fields();
  ASSERT_EQ(fields.size(), 89u);
  EXPECT_EQ(fields[0], "2");
  EXPECT_EQ(fields[27], "");
  EXPECT_EQ(fields[28], "4+1");
  EXPECT_EQ(fields[30], "6");
  EXPECT_EQ(fields[31], "-5");
  EXPECT_EQ(PriceIndexRange(fields, 33, 35), (std::vector<std::string>{"63,50", "4,25", "2,00"}));
  EXPECT_EQ(PriceIndexRange(fields, 36, 39), (std::vector<std::string>(4, "")));
  EXPECT_EQ(fields[42], "22");
  EXPECT_EQ(fields[48], "5");
  EXPECT_EQ(PriceIndexRange(fields, 55, 60), (std::vector<std::string>{"N", "A", "N", "N", "N", "A"}));
  // These fields hold values in the house line and must be empty for a flat.
  EXPECT_EQ(PriceIndexRange(fields, 67, 68), (std::vector<std::string>(2, "")));
}

TEST_F(PriceIndexTest, LandLeavesTheBuildingFieldsEmptyAndOtherGroupsAreNotTaken) {
  SetType(61, 1);
  const std::vector<std::string> fields = Fields();
  ASSERT_EQ(fields.size(), 89u);
  EXPECT_EQ(fields[0], "3");
  // Fields 28 to 60 inclusive are 33 fields.
  EXPECT_EQ(PriceIndexRange(fields, 28, 60), (std::vector<std::string>(33, "")));
  EXPECT_EQ(fields[66], "650");
  // For these types the function returns no line at all, which differs from a line with empty
  // fields.
  for (std::uint16_t type : {51, 81, 111, 161}) {
    SetType(type, 1);
    EXPECT_FALSE(PriceIndexLine(*review, "x.pos")) << type;
  }
}

TEST_F(PriceIndexTest, AFolderRunExportsGoodFilesAndLogsEveryOtherOne) {
  TempDir folder;
  Save(folder, "a.pos");
  // Covers two things at once: the extension is matched whatever its case, and a file without
  // write permission can still be exported.
  const std::string readOnly = Save(folder, "b.POS");
  std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
  SetType(21, 1);
  Data(building).SetDword("Typ bytu", 2);
  Save(folder, "c.pos");
  SetType(11, 1);
  // Removing the objects takes the cost valuation with them, so the file loads but cannot be
  // exported.
  review->Objects(false)->Clear(true);
  Save(folder, "e.pos");  // no cost valuation
  {
    std::ofstream junk(folder.File("f.pos"), std::ios::binary);
    junk << "not an appraisal";
  }
  std::ofstream(folder.File("notes.txt")) << "x";
  const std::string output = folder.File("Export.txt");
  ASSERT_TRUE(RunPriceIndexExport(folder.Path(), output));

  const std::vector<std::string> lines = SplitPriceIndexText(ReadFileBytes(output), "\r\n");
  ASSERT_EQ(lines.size(), 5u);  // header, three lines and the empty rest after the last CR LF
  EXPECT_EQ(lines[1].substr(lines[1].size() - 6), "|a.pos");
  EXPECT_EQ(lines[2].substr(lines[2].size() - 6), "|b.POS");
  EXPECT_EQ(lines[3].substr(lines[3].size() - 6), "|c.pos");

  const std::vector<std::string> log = SplitPriceIndexText(ReadFileBytes(folder.File("export.log")), "\r\n");
  ASSERT_GE(log.size(), 3u);
  // The time stamp takes up to 19 characters and a blank follows, so messages start at column 20.
  // The last part is the empty rest after the final CR LF and is left out.
  for (std::size_t i = 0; i + 1 < log.size(); ++i) {
    ASSERT_GT(log[i].size(), 20u) << i;
    EXPECT_EQ(log[i][19], ' ') << log[i];
  }
  EXPECT_EQ(cp1250::ToUtf8(log[0].substr(20)), "Probíhá příprava dat pro cenový index");
  // The last real line is the second from the end. The five files are a, b, c, e and f, and the
  // two problems are e and f; notes.txt is not counted.
  EXPECT_EQ(cp1250::ToUtf8(log[log.size() - 2].substr(20)),
            "Exportování dat pro cenový index bylo dokončeno. Vyskytl se problém u 2 souborů z 5.");
  const std::string whole = cp1250::ToUtf8(ReadFileBytes(folder.File("export.log")));
  // The double full stop is expected: the error text ends with one and the log adds its own.
  EXPECT_NE(whole.find("e.pos selhalo. Chyba Není vyplněna věcná hodnota.."), std::string::npos);
  EXPECT_NE(whole.find("f.pos selhalo. Chyba "), std::string::npos);
  EXPECT_NE(whole.find("Soubor není pravděpodobně odhadem programu Taxaro BH.."), std::string::npos);
  EXPECT_NE(whole.find("Soubor č. 3 ["), std::string::npos);
  EXPECT_EQ(whole.find("notes.txt"), std::string::npos);

  // A file the index does not take counts among the files, not among the problems.
  SetType(51, 1);
  // Cleared like e.pos, yet the file is reported as skipped, so its type decides before the
  // missing valuation does. The total rises to 6 while the problems stay at 2.
  review->Objects(false)->Clear(true);
  Save(folder, "d.pos");
  ASSERT_TRUE(RunPriceIndexExport(folder.Path(), output));
  const std::string again = cp1250::ToUtf8(ReadFileBytes(folder.File("export.log")));
  EXPECT_NE(again.find("d.pos přeskočen. Neplatný typ nemovitosti."), std::string::npos);
  EXPECT_NE(again.find("Vyskytl se problém u 2 souborů z 6."), std::string::npos);
}

TEST_F(PriceIndexTest, ARunThatCannotStartShowsItsErrorAndKeepsThePreviousExport) {
  MessageSink sink;
  TempDir folder;
  const std::string output = folder.File("Export.txt");
  // The temporary stream is closed at the end of the statement, so the old content is in place
  // before the run.
  std::ofstream(output, std::ios::binary) << "previous";
  // The folder holds no appraisal, and in the next call it does not exist; both runs return false
  // and show one message each.
  EXPECT_FALSE(RunPriceIndexExport(folder.Path(), output));
  EXPECT_FALSE(RunPriceIndexExport(folder.File("missing"), folder.File("other.txt")));
  ASSERT_EQ(sink.Shown().size(), 2u);
  EXPECT_EQ(cp1250::ToUtf8(sink.Shown()[0].caption), "Chyba při exportu cenového indexu");
  EXPECT_NE(cp1250::ToUtf8(sink.Shown()[0].text).find("není žádný soubor odhadu"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(output), "previous");
  // The failed run still leaves its log in the folder, but no other.txt was created.
  EXPECT_EQ(FilesIn(folder.Path()), (std::set<std::string>{"Export.txt", "export.log"}));
}

TEST_F(PriceIndexTest, TheDialogsRunLogsBesideTheExportFileAndReportsItsProgress) {
  TempDir appraisals;
  Save(appraisals, "a.pos");
  Save(appraisals, "b.pos");
  TempDir output;
  std::vector<std::pair<std::size_t, std::size_t>> steps;
  // The log takes the name of the export file and goes to the output folder, hence Export.log; the
  // folder run above writes export.log in lower case instead.
  const PriceIndexFolderResult result = RunPriceIndexFolderExport(
      appraisals.Path(), output.Path(), "Export.txt",
      [&steps](std::size_t done, std::size_t total) { steps.emplace_back(done, total); });
  EXPECT_EQ(result.files, 2u);
  EXPECT_EQ(result.problems, 0u);
  // Progress is reported once a file has been counted, starting at 1 of 2 and ending with both
  // numbers equal.
  EXPECT_EQ(steps, (std::vector<std::pair<std::size_t, std::size_t>>{{1, 2}, {2, 2}}));
  EXPECT_EQ(FilesIn(output.Path()), (std::set<std::string>{"Export.txt", "Export.log"}));
  EXPECT_NE(cp1250::ToUtf8(ReadFileBytes(output.File("Export.log"))).find("bylo úspěšně dokončeno."),
            std::string::npos);
  // A folder without appraisals stops the run before anything is written.
  TempDir empty;
  // Unlike RunPriceIndexExport, the failure reaches the caller as an exception, and not even a log
  // is written. The progress callback may be null here.
  EXPECT_THROW(RunPriceIndexFolderExport(empty.Path(), empty.Path(), "Export.txt", nullptr), Exception);
  EXPECT_TRUE(FilesIn(empty.Path()).empty());
}

// Regional settings other than the Czech ones: a decimal point, the day first with its zero and
// a time with points; restored when the test ends.
class OtherRegionalSettings {
 public:
  // The initializers copy the current settings before the body replaces them, so the destructor
  // can restore exactly what was there.
  OtherRegionalSettings() : numbers_(FormatSettings), dates_(DateTimeFormats) {
    FormatSettings = TFormatSettings::Invariant();
    DateTimeFormats = {"dd/MM/yyyy", "HH.mm.ss"};
  }
  ~OtherRegionalSettings() {
    FormatSettings = numbers_;
    DateTimeFormats = dates_;
  }
  // Copying is ruled out because the settings are to be restored by one object only.
  OtherRegionalSettings(const OtherRegionalSettings&) = delete;
  OtherRegionalSettings& operator=(const OtherRegionalSettings&) = delete;

 private:
  TFormatSettings numbers_;
  TDateTimeFormats dates_;
};

TEST_F(PriceIndexTest, TheLogsTimeAndTheUnitAreasFollowTheRegionalSettings) {
  SetType(21, 1);
  TKXDataObject& building = Data(this->building);
  // The rows cover the first two area fields; the third has no row and must still show a formatted
  // zero.
  for (const auto& [area, kind] : {std::pair{60.5, 0}, std::pair{4.25, 8}}) {
    TKXDataObject& row = AppendRecord(building, "Jednotky");
    row.GetExpression("Plocha") = area;
    row.SetByte("Typ_vymery", std::uint8_t(kind));
  }
  TempDir folder;
  Save(folder, "byt.pos");
  // The moment is given in UTC, while the log writes local time. Both expected stamps therefore go
  // through localtime_r, which keeps the test independent of the machine's time zone.
  const auto moment = std::chrono::sys_days{std::chrono::year(2024) / 3 / 5} + std::chrono::hours(7) +
                      std::chrono::minutes(4) + std::chrono::seconds(9);
  const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
  std::tm local{};
  localtime_r(&seconds, &local);
  char czechStamp[32];
  // Day, month and hour have no leading zero here, while minutes and seconds do: in UTC the stamp
  // would be 5.3.2024 7:04:09.
  std::snprintf(czechStamp, sizeof czechStamp, "%d.%d.%d %d:%02d:%02d", local.tm_mday, local.tm_mon + 1,
                local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
  char otherStamp[32];
  std::strftime(otherStamp, sizeof otherStamp, "%d/%m/%Y %H.%M.%S", &local);

  for (const bool czech : {true, false}) {
    SCOPED_TRACE(czech ? "Czech" : "other");
    const rtl_clock::FixedTime now(moment);
    std::optional<OtherRegionalSettings> other;
    // The other settings are set up only in the second round; the optional ends with the round and
    // restores them, even when an ASSERT leaves the test early.
    if (!czech) other.emplace();
    ASSERT_TRUE(RunPriceIndexExport(folder.Path(), folder.File("Export.txt")));
    const std::vector<std::string> lines = SplitPriceIndexText(ReadFileBytes(folder.File("Export.txt")), "\r\n");
    ASSERT_EQ(lines.size(), 3u);
    // The split removed the CR LF that PriceIndexFieldsOf expects, so it is added back.
    const std::vector<std::string> fields = PriceIndexFieldsOf(lines[1] + "\r\n");
    EXPECT_EQ(PriceIndexRange(fields, 33, 35), czech ? (std::vector<std::string>{"60,50", "4,25", "0,00"})
                                                     : (std::vector<std::string>{"60.50", "4.25", "0.00"}));
    const std::string log = ReadFileBytes(folder.File("export.log"));
    const std::string expected = czech ? czechStamp : otherStamp;
    // The stamp is padded with blanks to 20 characters: 16 characters get four blanks, the 19 of
    // the other format get one.
    EXPECT_EQ(log.substr(0, 20), expected + std::string(20 - expected.size(), ' '));
  }
}

}  // namespace
