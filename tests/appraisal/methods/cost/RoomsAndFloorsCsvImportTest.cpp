/*
 * Checks the import of rooms and floors from spreadsheet text, from splitting lines and reading
 * fields up to the finished records. Import goes in two steps: parsing builds a plain file
 * structure with its messages, and applying it writes to the floor or building. Clearing old
 * entries and refusing too many belong to the second step, so a parsed file alone changes no
 * record. Parsing and applying are both given the decimal separator.
 */
#include "appraisal/methods/cost/import/FloorsCsvImport.h"
#include "appraisal/methods/cost/import/RoomsCsvImport.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/methods/cost/AreaRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using arearecords::AddFloor;
using arearecords::AddRoom;
using arearecords::RoomAt;

// A file as the spreadsheet saves it, in code page 1250: three header lines, then the lines given.
std::vector<AnsiString> CsvFile(std::initializer_list<const char*> body) {
  // The three header lines take indexes 0 to 2, so the first body line has index 3, the number by
  // which the messages call it. The body arrives as UTF-8 and is converted to code page 1250 like
  // the literals above it.
  std::vector<AnsiString> lines{"Přehled místností"_cp, "legenda;;", "kód;plocha;název;"_cp};
  for (const char* line : body) lines.push_back(cp1250::FromUtf8(line));
  return lines;
}

std::string RoomsText(const TKXString& text) { return text.c_str(); }

TEST(CsvImportReaderTest, LinesEndWithCrLfOrLfAndTheLastEndAddsNoLine) {
  EXPECT_EQ(SplitCsvImportLines("a\r\nb\nc\r\n"), (std::vector<AnsiString>{"a", "b", "c"}));
  // An empty line in the middle is kept, so the line numbers in messages still match the file.
  EXPECT_EQ(SplitCsvImportLines("a\n\nb"), (std::vector<AnsiString>{"a", "", "b"}));
  EXPECT_TRUE(SplitCsvImportLines("").empty());
}

TEST(CsvImportReaderTest, AFieldWithoutItsSeparatorReadsEmptyExceptTheLast) {
  TCsvImportFields fields("a;\"b\";c");
  EXPECT_EQ(fields.Next(), "a");
  EXPECT_EQ(fields.Next(), "\"b\"");
  // "c" has no separator after it, so Next gives an empty string but leaves the text unread. Last
  // can still fetch it, and only then is the line used up. Quotes are passed on as they stand.
  EXPECT_EQ(fields.Next(), "");
  EXPECT_EQ(fields.Last(), "c");
  EXPECT_EQ(fields.Last(), "");
}

TEST(CsvImportReaderTest, NumbersAndLeadingIntegers) {
  const TFormatSettings czech = CsvImportNumberSettings(',');
  struct Case {
    const char* text;
    TCsvImportNumber result;
    double value;
  };
  // Outer spaces are allowed, but with a comma as separator a point or a space among the digits
  // makes the number invalid. A blank field is reported apart from an invalid one, because the
  // room import passes over a blank area silently.
  for (const Case& c : {Case{"35,5", TCsvImportNumber::valid, 35.5}, Case{" 7 ", TCsvImportNumber::valid, 7},
                        Case{"", TCsvImportNumber::empty, 0}, Case{"  ", TCsvImportNumber::empty, 0},
                        Case{"35.5", TCsvImportNumber::invalid, 0}, Case{"1 000", TCsvImportNumber::invalid, 0},
                        Case{"abc", TCsvImportNumber::invalid, 0}, Case{"1e999", TCsvImportNumber::invalid, 0}}) {
    double value = 0;
    EXPECT_EQ(ReadCsvImportNumber(c.text, czech, value), c.result) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  struct IntCase {
    const char* text;
    bool valid;
    int value;
  };
  // Reading stops at the first character that cannot belong to the number, so "2.NP" gives 2. A
  // value outside -127 to 127, such as 300, is refused rather than cut to fit, and the output
  // stays 0.
  for (const IntCase& c : {IntCase{"2.NP", true, 2}, IntCase{"-1", true, -1}, IntCase{"12 NP", true, 12},
                           IntCase{"-1.PP", true, -1}, IntCase{"", false, 0}, IntCase{"A", false, 0},
                           IntCase{"300", false, 0}, IntCase{"99999999999999", false, 0}}) {
    int value = 0;
    EXPECT_EQ(ReadCsvImportLeadingInteger(c.text, -127, 127, value), c.valid) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

TEST(CsvImportReaderTest, AMissingFileIsRefusedWithAMessage) {
  std::vector<AnsiString> lines{"kept"};
  AnsiString message;
  EXPECT_FALSE(LoadCsvImportFile("/nonexistent/mistnosti.csv", lines, message));
  EXPECT_NE(message.find("nelze načíst"_cp), AnsiString::npos);
  // Lines read earlier survive a failed load.
  EXPECT_EQ(lines, std::vector<AnsiString>{"kept"});
}

class RoomsCsvImportTest : public ::testing::Test {
 protected:
  // Runs both steps as the program would and returns the parsed file, so a test can check its
  // messages as well as the records. Rooms add up over several calls in one test unless clearFirst
  // is set.
  TCsvRoomsFile Import(std::initializer_list<const char*> body, bool clearFirst = false) {
    TCsvRoomsFile file = ParseRoomsCsv(CsvFile(body), ',');
    AnsiString message;
    EXPECT_TRUE(ApplyRoomsCsv(floor, file, clearFirst, ',', message)) << message;
    return file;
  }
  int Count() { return floor.GetList("Jednotky")->GetCount(); }
  TKXDataClassObject floor{&DC_PODLAZI_VECNA};
};

TEST_F(RoomsCsvImportTest, SlopedCeilingRoomGetsItsPartUnderTheCeilingAndTheConvertedArea) {
  Import({"NPZKOS;35,5;Kancelář;5,25;"});
  ASSERT_EQ(Count(), 1);
  TKXDataObject& room = RoomAt(floor, 0);
  EXPECT_EQ(room.GetByte("Typ_vymery"), 14);
  EXPECT_EQ(room.GetDword("Typ_vymery_ex"), 14u);
  // Plocha Nad keeps the whole 35.5 from the file, while the converted area leaves out the low
  // part: 35.5 - 5.25 = 30.25. The expression keeps the text as written, with its comma.
  EXPECT_DOUBLE_EQ(room.GetDouble("Plocha Nad"), 35.5);
  EXPECT_DOUBLE_EQ(room.GetDouble("Plocha Pod"), 5.25);
  EXPECT_DOUBLE_EQ(room.GetDouble("Prepoctena_plocha"), 30.25);
  EXPECT_DOUBLE_EQ(room.GetDouble("Koeficient"), 1.0);
  EXPECT_EQ(RoomsText(room.GetString("Typ_vymery_txt")), "místnosti se zkoseným stropem"_cp);
  EXPECT_EQ(RoomsText(room.GetString("Nazev")), "Kancelář"_cp);
  EXPECT_EQ(RoomsText(room.GetExpression("Plocha")), "35,5");
}

TEST_F(RoomsCsvImportTest, CodesByTheTable) {
  struct Case {
    const char* line;
    int type;
    unsigned typeEx;
    double coefficient;
    const char* text;
  };
  // Type numbers such as 1000 and 9900 do not fit a byte, so the byte field holds 101 and 106 and
  // the full number goes to Typ_vymery_ex. Codes are accepted in capitals or in small letters, and
  // a null text means that the text is not compared.
  for (const Case& c : {Case{"blk;5;Balkon;", 8, 8, 0.5, "balkon, lodžie"},
                        Case{"TRS;5;Terasa;", 26, 26, 0.5, nullptr},
                        Case{"KANP;30;Kancelář;", 101, 1000, 1.0, "Kancelářské prostory"},
                        Case{"nepp;30;x;", 106, 9900, 1.0, "Nepronajatelné prostory"}}) {
    // The fixture's floor outlives each turn of the loop, so it is emptied to keep the room under
    // test at index 0.
    floor.GetList("Jednotky")->Clear(true);
    Import({c.line});
    ASSERT_EQ(Count(), 1) << c.line;
    TKXDataObject& room = RoomAt(floor, 0);
    EXPECT_EQ(room.GetByte("Typ_vymery"), c.type) << c.line;
    EXPECT_EQ(room.GetDword("Typ_vymery_ex"), c.typeEx) << c.line;
    EXPECT_DOUBLE_EQ(room.GetDouble("Koeficient"), c.coefficient) << c.line;
    EXPECT_TRUE(std::isnan(room.GetDouble("Plocha Pod"))) << c.line;
    if (c.text) EXPECT_EQ(RoomsText(room.GetString("Typ_vymery_txt")), std::string(cp1250::FromUtf8(c.text))) << c.line;
  }
}

TEST_F(RoomsCsvImportTest, LinesThatMakeNoRoomAndTheirMessages) {
  const TCsvRoomsFile file = Import({
      "HM;abc;Pokoj;",             // 3: invalid area, reported
      "HM;;Pokoj;",                // 4: empty area, silent
      "Hm;20;Pokoj;",              // 5: mixed case
      " HM;20;Pokoj;",             // 6: leading space
      ";;;;;;;;;;;;;;;;;;;;;;;;;;", // 7: empty spreadsheet row
      "GAL;12;Galerie",            // 8: name without its separator reads empty
      "ZKOS;20,5;Podkroví;x;",     // 9: invalid part under the ceiling: room kept, reported
  });
  // Only GAL and ZKOS make rooms. The mixed-case "Hm" and the code after a space match nothing and
  // leave no message.
  ASSERT_EQ(Count(), 2);
  EXPECT_EQ(RoomsText(RoomAt(floor, 0).GetString("Nazev")), "");
  EXPECT_TRUE(std::isnan(RoomAt(floor, 1).GetDouble("Plocha Pod")));
  // An unreadable low part also leaves the converted area empty, so the room does not count with
  // its full 20.5.
  EXPECT_TRUE(std::isnan(RoomAt(floor, 1).GetDouble("Prepoctena_plocha")));
  const AnsiString tail = " se nepodařilo načíst položku plocha jednotky. Položka neobsahuje platný číselný údaj."_cp;
  EXPECT_EQ(file.messages, (std::vector<AnsiString>{"Na řádce 3"_cp + tail, "Na řádce 9"_cp + tail}));
}

TEST_F(RoomsCsvImportTest, KeptRoomsComeFirstAndClearingHappensOnlyWhenApplied) {
  AddRoom(floor, 0, "10");
  Import({"HM;20;Pokoj;"});
  ASSERT_EQ(Count(), 2);
  // The imported room stands at index 1, behind the kept one. The next import clears first and
  // leaves only its own room.
  EXPECT_DOUBLE_EQ(RoomAt(floor, 1).GetDouble("Plocha Nad"), 20);
  Import({"HM;30;Pokoj;"}, true);
  ASSERT_EQ(Count(), 1);
  EXPECT_DOUBLE_EQ(RoomAt(floor, 0).GetDouble("Plocha Nad"), 30);
}

TEST_F(RoomsCsvImportTest, AFileTheListCannotHoldChangesNothing) {
  AddRoom(floor, 0, "10");
  TCsvRoomsFile file;
  // Together with the room already there this makes exactly kMaxCount, which is refused. When the
  // old room is cleared first, the same file fits.
  file.rooms.resize(TKXList::kMaxCount - 1, TCsvRoom{FindCsvRoomCode("HM"), "x", 1, KX_NaN});
  AnsiString message;
  EXPECT_FALSE(ApplyRoomsCsv(floor, file, false, ',', message));
  EXPECT_FALSE(message.empty());
  EXPECT_EQ(Count(), 1);
  EXPECT_TRUE(ApplyRoomsCsv(floor, file, true, ',', message));
  EXPECT_EQ(Count(), int(TKXList::kMaxCount - 1));
}

class FloorsCsvImportTest : public ::testing::Test {
 protected:
  // The counterpart for a whole building: one parsed file carries floors with their rooms, and
  // both are written in a single apply.
  TCsvFloorsFile Import(std::initializer_list<const char*> body, bool clearFirst = false) {
    TCsvFloorsFile file = ParseFloorsCsv(CsvFile(body), ',');
    AnsiString message;
    EXPECT_TRUE(ApplyFloorsCsv(building, file, clearFirst, ',', message)) << message;
    return file;
  }
  TKXList& Floors() { return *building.GetList("Podlazi"); }
  TKXDataObject& FloorAt(int i) {
    // The cast relies on the floor list holding data objects, and the index is not checked here,
    // so the tests assert the count before calling this.
    return *static_cast<TKXDataObject*>(Floors().GetItem(std::uint16_t(i))->GetInternalData());
  }
  TKXDataClassObject building{&DC_VECNA_THU};
};

TEST_F(FloorsCsvImportTest, FloorWithASpaceRoomBelowIt) {
  Import({"Podlazi;1.PP;2;2,6;64,2;", "KANP;40;Kancelář;"});
  ASSERT_EQ(Floors().GetCount(), 1);
  TKXDataObject& floor = FloorAt(0);
  EXPECT_EQ(floor.GetByte("Idx"), 1);
  EXPECT_EQ(RoomsText(floor.GetString("Nazev")), "1.PP");
  EXPECT_EQ(floor.GetByte("Typ"), 2);
  EXPECT_DOUBLE_EQ(floor.GetDouble("Vyska"), 2.6);
  EXPECT_EQ(RoomsText(floor.GetExpression("Plocha")), "64,2");
  ASSERT_EQ(floor.GetList("Jednotky")->GetCount(), 1);
  TKXDataObject& room = RoomAt(floor, 0);
  // The room code gives the same type numbers as in the room import, but the text written beside
  // them here is "byt".
  EXPECT_EQ(room.GetByte("Typ_vymery"), 101);
  EXPECT_EQ(room.GetDword("Typ_vymery_ex"), 1000u);
  EXPECT_EQ(RoomsText(room.GetString("Typ_vymery_txt")), "byt");
}

TEST_F(FloorsCsvImportTest, RoomsBelongToTheNearestFloorAboveAndStrayLinesAreSkipped) {
  // A room line joins the last floor read before it. The floor word is accepted in any of the
  // spellings used here, and a type is read by its leading integer, so "1,7" gives 1 and "7,9"
  // gives 7.
  const TCsvFloorsFile file = Import({
      "HM;20;Před podlažím;",  // 3: no floor yet
      "PODLAZI;1.NP;0;2,8;125,5;", "HM;20;Obývací pokoj;", "BLK;5;Balkon;",
      ";;;;;;;;;;;;;;;;;;;;;;;;;;",
      "PODLAZI;Prázdné;0;;;",  // 8: no area, no rooms
      "podlazi;Podkroví;1,7;x;80;",  // 9: attic, bad height
      "Hm;5;x;", "PODLAZI;Sklep;7,9;2;;",  // 11: a type no list names is kept
      "hm;7;Komora;",
  });
  ASSERT_EQ(Floors().GetCount(), 4);
  EXPECT_EQ(FloorAt(0).GetList("Jednotky")->GetCount(), 2);
  EXPECT_DOUBLE_EQ(RoomAt(FloorAt(0), 0).GetDouble("Prepoctena_plocha"), 20);
  EXPECT_DOUBLE_EQ(RoomAt(FloorAt(0), 1).GetDouble("Koeficient"), 0.5);
  EXPECT_EQ(FloorAt(1).GetList("Jednotky")->GetCount(), 0);
  EXPECT_EQ(RoomsText(FloorAt(1).GetExpression("Plocha")), "");
  EXPECT_EQ(FloorAt(2).GetByte("Typ"), 1);
  EXPECT_DOUBLE_EQ(FloorAt(2).GetDouble("Vyska"), 0);
  EXPECT_EQ(FloorAt(3).GetByte("Typ"), 7);
  EXPECT_EQ(FloorAt(3).GetList("Jednotky")->GetCount(), 1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(FloorAt(i).GetByte("Idx"), i + 1);
  EXPECT_EQ(file.messages,
            (std::vector<AnsiString>{
                "Na řádce 9 se nepodařilo načíst položku Výška podlaží. Položka neobsahuje platný číselný údaj."_cp}));
}

TEST_F(FloorsCsvImportTest, ImportedFloorsAreNumberedAfterTheKeptOnes) {
  AddFloor(building, 0, 1, "100");
  AddFloor(building, 0, 3, "100");
  Import({"PODLAZI;A;0;3;;", "PODLAZI;B;0;3;;"});
  ASSERT_EQ(Floors().GetCount(), 4);
  // Numbering continues from the highest kept number, not from the count: floors 1 and 3 are
  // followed by 4 and 5. After clearing it starts at 1 again.
  EXPECT_EQ(FloorAt(2).GetByte("Idx"), 4);
  EXPECT_EQ(FloorAt(3).GetByte("Idx"), 5);
  Import({"PODLAZI;C;0;3;;"}, true);
  ASSERT_EQ(Floors().GetCount(), 1);
  EXPECT_EQ(FloorAt(0).GetByte("Idx"), 1);
}

TEST_F(FloorsCsvImportTest, MoreFloorsThanCanBeNumberedChangeNothing) {
  // The number is stored in a byte. Sixty floors after number 200 would reach 260, above 255, so
  // the whole import is refused and the kept floor stays.
  AddFloor(building, 0, 200, "100");
  TCsvFloorsFile file;
  file.floors.resize(60);
  AnsiString message;
  EXPECT_FALSE(ApplyFloorsCsv(building, file, false, ',', message));
  EXPECT_FALSE(message.empty());
  EXPECT_EQ(Floors().GetCount(), 1);
}

}  // namespace
