/*
 * Checks the import of a semicolon-separated unit list into the unit overview. ParseUnitListCsv
 * turns the lines into units and collects messages for unreadable fields; ApplyUnitListCsv then
 * adds the units to the lists for flats, non-residential units and garages, and links garages to
 * units. The overview belongs to the fixture, so repeated imports in one test build on each other,
 * including the running index in "Base index".
 */
#include "appraisal/methods/cost/import/UnitListCsvImport.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "appraisal/methods/cost/areas/UnitOverviewRows.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<AnsiString> UnitFile(std::initializer_list<const char*> body) {
  std::vector<AnsiString> lines{"Přehled jednotek"_cp, "legenda", "číslo;podlaží;objekt;"_cp};
  for (const char* line : body) lines.push_back(cp1250::FromUtf8(line));
  return lines;
}

// Builds the expected message for a field that holds no valid number, with the field's name as the
// importer words it.
AnsiString FieldMessage(int line, const char* word) {
  return "Na řádce "_cp + IntToStr(line) + " se nepodařilo načíst položku "_cp + cp1250::FromUtf8(word) +
         ". Položka neobsahuje platný číselný údaj."_cp;
}

class UnitListCsvImportTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterUnitComparisonYieldRecords(); }

  // Parses with a decimal comma and applies the result, expecting success. The parsed file is
  // returned because the messages about single fields are found there and not in the message of
  // the apply step.
  TCsvUnitsFile Import(std::initializer_list<const char*> body, bool clearFirst = false) {
    TCsvUnitsFile file = ParseUnitListCsv(UnitFile(body), ',');
    AnsiString message;
    EXPECT_TRUE(ApplyUnitListCsv(overview, file, clearFirst, message)) << message;
    return file;
  }
  TKXList& List(const char* name) { return *overview.GetList(name); }
  TKXDataObject& Row(const char* list, int i) {
    return *static_cast<TKXDataObject*>(List(list).GetItem(std::uint16_t(i))->GetInternalData());
  }
  // Adds a type record to one of the overview's type lists. The types have to be present before
  // the import if units are to take their coefficients.
  void AddType(const char* list, TKXDataClass* type, std::uint16_t id, double coefficient) {
    auto* record = new TKXDataClassObject(type);
    record->SetWord("Id", id);
    record->SetDouble("Koeficient", coefficient);
    List(list).Insert(record);
  }
  TKXDataClassObject overview{&DC_PREHLED_JEDNOTEK};
};

TEST_F(UnitListCsvImportTest, NonResidentialUnitGetsItsAreasAndTheNextIndex) {
  overview.SetDword("Base index", 7);
  // 40 + 5 = 45 in full, and 40 + 0.5 * 5 = 42.5 counted. "-1.PP" is read as floor -1, and the
  // index continues from 7 to 8.
  const TCsvUnitsFile file = Import({"5;-1.PP;A;n;;40;5;;;;;;;;"});
  EXPECT_TRUE(file.messages.empty());
  ASSERT_EQ(List("Nebyty").GetCount(), 1);
  TKXDataObject& unit = Row("Nebyty", 0);
  EXPECT_EQ(std::string(unit.GetString("Cislo").c_str()), "5");
  EXPECT_EQ(std::string(unit.GetString("Objekt").c_str()), "A");
  EXPECT_EQ(unit.GetInt8("Podlazi"), -1);
  EXPECT_DOUBLE_EQ(unit.GetDouble("Upravena plocha"), 45);
  EXPECT_DOUBLE_EQ(unit.GetDouble("Zapocitatelna plocha"), 42.5);
  EXPECT_DOUBLE_EQ(unit.GetDouble("Plocha zahrada"), 0);
  EXPECT_EQ(unit.GetDword("Idx jednotka"), 8u);
  EXPECT_EQ(overview.GetDword("Base index"), 8u);
}

TEST_F(UnitListCsvImportTest, KindsTypesAndTheAreaRule) {
  AddType("Typy bytu", &DC_PREHLED_JEDNOTEK_TYP, 4, 1.2);
  AddType("Typy garazi", &DC_PREHLED_JEDNOTEK_TYP, 9, 3.0);
  // The full area is 50 + 30 + 4 = 84; the 6 is left out. The 30 would count as 15 but is limited
  // to a fifth of 50, so the counted area is 50 + 10 + 2 = 62. The kind is accepted in lower case.
  Import({"1;2.NP;A;b;2+kk;50;30;4;6;;1000;;3000000;2500000;3025000",
          "G1;1;A;G;;18;;;;1;;;;;"});
  ASSERT_EQ(List("Byty").GetCount(), 1);
  TKXDataObject& flat = Row("Byty", 0);
  EXPECT_EQ(flat.GetInt8("Podlazi"), 2);
  EXPECT_DOUBLE_EQ(flat.GetDouble("Upravena plocha"), 84);
  EXPECT_DOUBLE_EQ(flat.GetDouble("Zapocitatelna plocha"), 62);
  EXPECT_EQ(flat.GetWord("Typ prostoru"), 4);
  EXPECT_DOUBLE_EQ(flat.GetDouble("Koef typu"), 1.2);
  EXPECT_DOUBLE_EQ(flat.GetDouble("MN"), 1000);
  EXPECT_DOUBLE_EQ(flat.GetDouble("ON"), 0);
  EXPECT_DOUBLE_EQ(flat.GetDouble("OCBDPH"), 2500000);
  EXPECT_DOUBLE_EQ(flat.GetDouble("OCB"), 3025000);
  ASSERT_EQ(List("Garaze").GetCount(), 1);
  TKXDataObject& garage = Row("Garaze", 0);
  EXPECT_DOUBLE_EQ(garage.GetDouble("Upravena plocha"), 18);
  EXPECT_EQ(garage.GetWord("Typ prostoru"), 9);
  // The garage gets type 9 but keeps the coefficient 1.0, although that type carries 3.0.
  EXPECT_DOUBLE_EQ(garage.GetDouble("Koef typu"), 1.0);
  EXPECT_EQ(garage.GetDword("Ref jednotka"), flat.GetDword("Idx jednotka"));
}

TEST_F(UnitListCsvImportTest, TheAreasAreSummedAsReadWithoutRounding) {
  Import({"1;1;A;B;;10,333;1,111;0,555;;;;;;;", "2;1;A;N;;10;30;;;;;;;;"});
  TKXDataObject& flat = Row("Byty", 0);
  // 11.999 in full and 11.166 counted. Rounding the parts first would shift both sums.
  EXPECT_DOUBLE_EQ(flat.GetDouble("Upravena plocha"), 10.333 + 1.111 + 0.555);
  EXPECT_DOUBLE_EQ(flat.GetDouble("Zapocitatelna plocha"), 10.333 + 0.5 * 1.111 + 0.5 * 0.555)
      << "not 10.33 + 0.56 + 0.28";
  TKXDataObject& unit = Row("Nebyty", 0);
  EXPECT_DOUBLE_EQ(unit.GetDouble("Zapocitatelna plocha"), 12) << "the balcony counts a fifth of the floor area at most";
}

TEST_F(UnitListCsvImportTest, GaragesAreLinkedToTheUnitOfTheirNumber) {
  // The tenth field of a garage names the number of its unit. Number 13 matches no unit, so G2
  // must not end up at flat 12, and an empty field leaves the reference at 0.
  Import({"12;1;A;B;;50;;;;;;;;;", "G1;1;A;G;;18;;;;12;;;;;", "G2;1;A;G;;18;;;;13;;;;;", "G3;1;A;G;;18;;;;;;;;;"});
  const std::uint32_t flat = Row("Byty", 0).GetDword("Idx jednotka");
  EXPECT_EQ(Row("Garaze", 0).GetDword("Ref jednotka"), flat);
  EXPECT_NE(Row("Garaze", 1).GetDword("Ref jednotka"), flat);
  EXPECT_EQ(Row("Garaze", 2).GetDword("Ref jednotka"), 0u);
}

TEST_F(UnitListCsvImportTest, BadFieldsAddTheirMessagesAndEveryLineTakesAnIndex) {
  // A bad number costs the field and a bad kind costs the whole row. The empty line reports its
  // floor and its kind but not its area.
  const TCsvUnitsFile file = Import({
      "1;x;A;B;;abc;;;;;;;;;",  // 3: bad floor and area, row kept
      "2;1;A; B;;50;;;;;;;;;",  // 4: kind with a space
      "",                       // 5: an empty spreadsheet row
      "3;1;A;B;;50;;;;;;;;;1,5;ignored;",
  });
  ASSERT_EQ(List("Byty").GetCount(), 2);
  // An unreadable floor falls back to 1.
  EXPECT_EQ(Row("Byty", 0).GetInt8("Podlazi"), 1);
  // Dropped lines use up an index too, so the second stored flat has 4 and not 2.
  EXPECT_EQ(Row("Byty", 1).GetDword("Idx jednotka"), 4u);
  // The comma is the decimal separator here, and the surplus field after it raises no message.
  EXPECT_DOUBLE_EQ(Row("Byty", 1).GetDouble("OCS"), 1.5);
  const AnsiString kind = " se nepodařilo načíst jednotku, protože položka typ jednotky neobsahuje platný údaj. "
                          "Povoleny jsou hodnoty B, N a G."_cp;
  // The messages follow the order of the lines, and within a line the order of the fields.
  EXPECT_EQ(file.messages, (std::vector<AnsiString>{FieldMessage(3, "podlaží"), FieldMessage(3, "plocha jednotky"),
                                                    "Na řádce 4"_cp + kind, FieldMessage(5, "podlaží"),
                                                    "Na řádce 5"_cp + kind}));
}

TEST_F(UnitListCsvImportTest, ASecondImportContinuesTheNumberingOrClearsTheUnitsOnly) {
  // A type record put in beforehand shows that clearing removes units and leaves the type lists
  // alone.
  AddType("Typy bytu", &DC_PREHLED_JEDNOTEK_TYP, 1, 1.0);
  Import({"1;1;A;B;;50;;;;;;;;;"});
  Import({"2;1;A;B;;50;;;;;;;;;"});
  ASSERT_EQ(List("Byty").GetCount(), 2);
  EXPECT_EQ(Row("Byty", 1).GetDword("Idx jednotka"), 2u);
  Import({"3;1;A;N;;50;;;;;;;;;"}, true);
  EXPECT_EQ(List("Byty").GetCount(), 0);
  EXPECT_EQ(List("Nebyty").GetCount(), 1);
  EXPECT_EQ(List("Typy bytu").GetCount(), 1);
  // Clearing does not restart the numbering: the index goes on from 2 to 3, so an old index is not
  // given out again.
  EXPECT_EQ(Row("Nebyty", 0).GetDword("Idx jednotka"), 3u);
}

TEST_F(UnitListCsvImportTest, ARecordThatIsNoUnitOverviewIsRefused) {
  TKXDataClassObject building{&DC_VECNA_THU};
  AnsiString message;
  // The line is one that imports cleanly into an overview, so the refusal can only come from the
  // class of the target record.
  EXPECT_FALSE(ApplyUnitListCsv(building, ParseUnitListCsv(UnitFile({"1;1;A;B;;50;;;;;;;;;"}), ','), false, message));
  EXPECT_FALSE(message.empty());
}

}  // namespace
