/*
 * Runs semicolon-separated apartment lines through parsing and applying, then reads back the unit
 * records this leaves in an overview record. LineFields builds a line by field number,
 * ApartmentFile puts the heading lines before it, and the fixture's Import does both steps on the
 * shared overview. Repeated imports within a test therefore act on the same list of units. The
 * tests cover code lookups, derived areas and prices, reported errors, and appending against
 * replacing.
 */
#include "appraisal/methods/cost/import/ApartmentUnitsCsvImport.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The 26 fields of a line, each given by its number.
struct LineFields {
  // All fields start empty, so a test sets just the ones it is about and the rest arrive as
  // blanks.
  std::vector<std::string> fields = std::vector<std::string>(26);
  // Field numbers run from 1 to 26 and are not checked; 0 or 27 would index outside the vector.
  // Returning the object lets calls be chained.
  LineFields& Set(int field, const char* text) {
    fields[std::size_t(field - 1)] = text;
    return *this;
  }
  // Nothing is quoted or escaped, so a semicolon inside a value would shift every later field by
  // one.
  std::string Text() const {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? ";" : "") + fields[i];
    return line;
  }
};

// Three heading lines come first, which puts the first body line at index 3 counted from zero; the
// line numbers expected in the messages depend on this. Body text is written as UTF-8 and
// converted to code page 1250, the encoding the heading literal already has.
std::vector<AnsiString> ApartmentFile(std::initializer_list<std::string> body) {
  std::vector<AnsiString> lines{"Přehled jednotek BD"_cp, "legenda", "vchod;jednotka;popis;"};
  for (const std::string& line : body) lines.push_back(cp1250::FromUtf8(line));
  return lines;
}

// Copying into std::string makes EXPECT_EQ compare contents rather than character pointers.
std::string Text(const TKXString& text) { return text.c_str(); }

class ApartmentUnitsCsvImportTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterUnitComparisonYieldRecords(); }

  // The comma passed to both steps is the decimal separator, so "12,5" reads as 12.5, while fields
  // are split at semicolons. The file is returned after applying, so callers can look at its
  // messages. EXPECT is used because ASSERT cannot be used in a function that returns a value.
  TCsvApartmentUnitsFile Import(std::initializer_list<std::string> body, bool clearFirst = false) {
    TCsvApartmentUnitsFile file = ParseApartmentUnitsCsv(ApartmentFile(body), ',');
    AnsiString message;
    EXPECT_TRUE(ApplyApartmentUnitsCsv(overview, file, clearFirst, ',', message)) << message;
    return file;
  }
  // The index is not checked here, so a test that is unsure of the count asserts it first.
  TKXDataObject& Unit(int i) {
    return *static_cast<TKXDataObject*>(overview.GetList("Jednotky")->GetItem(std::uint16_t(i))->GetInternalData());
  }
  // GoogleTest builds a new fixture for each test, so every test starts with its own overview
  // record.
  TKXDataClassObject overview{&DC_PREHLED_JEDNOTEK};
};

// One line with mostly coded fields. The spaces around " sv " do not stop the lookup, and a bare
// "12" as the floor gives both the number 12 and the text "12. NP".
TEST_F(ApartmentUnitsCsvImportTest, CodesFloorWearAndReconstruction) {
  const TCsvApartmentUnitsFile file = Import({LineFields()
                                                  .Set(1, "1")
                                                  .Set(2, "12")
                                                  .Set(3, "{\\rtf1 Byt} s terasou")
                                                  .Set(4, "12")
                                                  .Set(5, "3+kk")
                                                  .Set(6, "utc")
                                                  .Set(7, "NU")
                                                  .Set(8, " sv ")
                                                  .Set(9, "noz")
                                                  .Set(13, "2015")
                                                  .Set(14, "POD, DVE")
                                                  .Set(23, "30")
                                                  .Set(24, "45")
                                                  .Text()});
  EXPECT_TRUE(file.messages.empty());
  TKXDataObject& unit = Unit(0);
  EXPECT_EQ(Text(unit.GetString("Cislo jednotky")), "12");
  EXPECT_EQ(unit.GetDword("Podlazi bytu"), 12u);
  EXPECT_EQ(Text(unit.GetString("Podlazi txt")), "12. NP");
  EXPECT_EQ(unit.GetDword("Typ bytu"), 5u);
  EXPECT_EQ(Text(unit.GetString("Dispozice txt")), "3+kk");
  EXPECT_EQ(unit.GetDword("Vytapeni"), 8u);
  EXPECT_EQ(unit.GetByte("Technicky stav J"), 3);
  EXPECT_EQ(unit.GetDword("Orientace"), 16u);
  EXPECT_EQ(unit.GetDword("Zpusob urceni podilu"), 1u);
  EXPECT_EQ(unit.GetWord("Rok dilci rekonstrukce J"), 2015);
  // Just field 13 carries a year, so the other reconstruction year must stay at the empty marker
  // rather than become 0.
  EXPECT_EQ(unit.GetWord("Rok celkove rekonstrukce J"), kEmptyWord);
  EXPECT_EQ(unit.GetDword("Rekonstrukce J"), 82u);
  // Fields 23 and 24 add up to the lifetime, 30 + 45 = 75, and the wear is 30 / 75 = 40 percent.
  // Type 0 goes with this computed wear; the next test gives the wear directly in field 25 and
  // gets type 1.
  EXPECT_EQ(unit.GetWord("Opotrebeni.Celkova zivotnost"), 75);
  EXPECT_DOUBLE_EQ(unit.GetDouble("Opotrebeni.Opotrebeni"), 40);
  EXPECT_EQ(unit.GetByte("Opotrebeni.Opotrebeni typ"), 0);
  TWPRtfStorage* description = unit.GetRichText("Popis jednotky");
  ASSERT_NE(description, nullptr);
  // The description is taken as plain text: braces and a control word in the input must come back
  // literally and not be read as RTF markup.
  EXPECT_EQ(Text(TKXString(description->GetRtfText()->GetPlainText().c_str())), "{\\rtf1 Byt} s terasou");
}

// Fields 15 to 17 each become a room row, in that order, and the unit's sums are derived from
// those rows.
TEST_F(ApartmentUnitsCsvImportTest, AreasBecomeRoomRowsAndPricesAddUp) {
  Import({LineFields()
              .Set(4, "2.NP")
              .Set(5, "gars")
              .Set(10, "50000")
              .Set(12, "2010")
              .Set(14, "SOC, OKN")
              .Set(15, "60")
              .Set(16, "10")
              .Set(17, "4")
              .Set(18, "20")
              .Set(19, "100")
              .Set(20, "NGS VPS")
              .Set(21, "2")
              .Set(22, "300000")
              .Set(25, "12,5")
              .Set(26, "0,11")
              .Text()});
  TKXDataObject& unit = Unit(0);
  EXPECT_EQ(Text(unit.GetString("Podlazi txt")), "2. NP");
  EXPECT_EQ(unit.GetDword("Typ bytu"), 0u);
  EXPECT_EQ(Text(unit.GetString("Dispozice txt")), "garsoniéra"_cp);
  EXPECT_EQ(unit.GetDword("Rekonstrukce J"), 37u);
  ASSERT_EQ(unit.GetList("Jednotky")->GetCount(), 3);
  auto room = [&](int i) -> TKXDataObject& {
    return *static_cast<TKXDataObject*>(unit.GetList("Jednotky")->GetItem(std::uint16_t(i))->GetInternalData());
  };
  EXPECT_EQ(Text(room(1).GetString("Nazev")), "balkon nebo terasa");
  EXPECT_EQ(room(1).GetByte("Typ_vymery"), 8);
  EXPECT_EQ(Text(room(2).GetString("Typ_vymery_txt")), "komora/sklep/tech. míst. (mimo jedn./v  suterénu)"_cp);
  // Field 17 gives 4, counted at one half.
  EXPECT_DOUBLE_EQ(room(2).GetDouble("Prepoctena_plocha"), 2);
  // The floor area is the plain sum 60 + 10 + 4 = 74. The counted area weights the second and
  // third rows by one half: 60 + 5 + 2 = 67. The price of the area is then 67 * 50000 = 3350000.
  EXPECT_DOUBLE_EQ(unit.GetDouble("Podlahova plocha"), 74);
  EXPECT_DOUBLE_EQ(unit.GetDouble("Zapocitatelna plocha"), 67);
  EXPECT_DOUBLE_EQ(unit.GetDouble("Cena plochy jednotky"), 3350000);
  // Fields 18 and 19 multiplied: 20 * 100.
  EXPECT_DOUBLE_EQ(unit.GetDouble("Predzahradka cena"), 2000);
  // Field 20 holds two codes separated by a space; each sets its own flag, and the flag of a code
  // not listed stays false.
  EXPECT_TRUE(unit.GetBool("IsGStani"));
  EXPECT_TRUE(unit.GetBool("IsGVenkStani"));
  EXPECT_FALSE(unit.GetBool("IsGUzamcena"));
  EXPECT_EQ(unit.GetWord("Pocet stani"), 2);
  EXPECT_DOUBLE_EQ(unit.GetDouble("Cena celkem"), 3350000 + 2000 + 300000);
  EXPECT_EQ(unit.GetByte("Opotrebeni.Opotrebeni typ"), 1);
  EXPECT_DOUBLE_EQ(unit.GetDouble("Opotrebeni.Opotrebeni"), 12.5);
  // A value of 0,11 switches the flag on, while 0,1 in the next test leaves it off.
  EXPECT_TRUE(unit.GetBool("IsRozpocet"));
  EXPECT_DOUBLE_EQ(unit.GetDouble("Rozpocet"), 0.11);
}

// A bad value costs its own field, not the line. An unknown code leaves the empty marker and a
// message, whereas a blank code such as field 7 leaves the marker silently.
TEST_F(ApartmentUnitsCsvImportTest, UnknownCodesAndBadNumbersAreReportedAndTheLineStillImported) {
  const TCsvApartmentUnitsFile file = Import({
      LineFields().Set(4, "1").Set(6, "xyz").Set(7, "").Set(10, "abc").Set(26, "0,1").Text(),
      std::string(30, ';'),
      LineFields().Set(4, "NP").Set(15, "x").Text(),
  });
  // Three body lines give two units, because the line made only of separators is skipped. It still
  // counts in the numbering, so the last line is reported as 5.
  ASSERT_EQ(overview.GetList("Jednotky")->GetCount(), 2);
  TKXDataObject& first = Unit(0);
  EXPECT_EQ(first.GetDword("Vytapeni"), kEmptyDword);
  EXPECT_EQ(first.GetByte("Technicky stav J"), kEmptyByte);
  EXPECT_DOUBLE_EQ(first.GetDouble("Jednotkova cena"), 0);
  EXPECT_FALSE(first.GetBool("IsRozpocet"));
  // An unreadable area creates no room row at all, rather than a row with area 0.
  EXPECT_EQ(Unit(1).GetList("Jednotky")->GetCount(), 0);
  EXPECT_EQ(file.messages,
            (std::vector<AnsiString>{
                "Na řádce 3 se nepodařilo načíst platný číselníkový údaj. Hodnota xyz se nenachází v číselníku vytápění."_cp,
                "Na řádce 3 se nepodařilo načíst položku Jednotková cena. Položka neobsahuje platný číselný údaj."_cp,
                "Na řádce 5 se nepodařilo načíst položku podlaží. Položka neobsahuje platný číselný údaj."_cp,
                "Na řádce 5 se nepodařilo načíst položku plocha jednotky. Položka neobsahuje platný číselný údaj."_cp}));
}

// Without clearing, a second import appends to the units already there; with it, the old units go
// first and the new one is at index 0.
TEST_F(ApartmentUnitsCsvImportTest, ClearingReplacesTheUnits) {
  Import({LineFields().Set(2, "1").Set(4, "1").Text()});
  Import({LineFields().Set(2, "2").Set(4, "1").Text()});
  EXPECT_EQ(overview.GetList("Jednotky")->GetCount(), 2);
  Import({LineFields().Set(2, "3").Set(4, "1").Text()}, true);
  ASSERT_EQ(overview.GetList("Jednotky")->GetCount(), 1);
  EXPECT_EQ(Text(Unit(0).GetString("Cislo jednotky")), "3");
}

}  // namespace
