/*
 * Checks the CSV table of a development's units in both directions: written from the overview
 * record, and read back to update units that already exist. Import recognises a unit by its kind,
 * object, number and floor, and takes over prices from the last columns. Numbers follow the global
 * format settings, so the fixture sets them for each test. A faulty line ends the import with a
 * message, while the lines before it stay applied.
 */
#include "appraisal/sections/recap/UnitsCsv.h"

#include "DevelopmentFixture.h"

#include "tests/support/TempDir.h"
#include "core/data/KXEmptyValues.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/FormatSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using developtest::DevelopAppraisal;

class UnitsCsvTest : public testing::Test {
 protected:
  // The format settings are global and one test switches them to the invariant ones; setting them
  // before and after each test keeps the decimal comma for the others.
  void SetUp() override { FormatSettings = TFormatSettings::Czech(); }
  void TearDown() override { FormatSettings = TFormatSettings::Czech(); }

  AnsiString Export() {
    TMemoryStream stream;
    WriteUnitsCsv(stream, Overview());
    return stream.Bytes();
  }
  bool Import(const AnsiString& lines, AnsiString& message) {
    return ImportUnitsCsv(UnitsCsvHeader() + "\r\n" + lines, Overview(), message);
  }
  TKXDataObject& Overview() { return appraisal.Overview(); }

  DevelopAppraisal appraisal;
};

// The 18 columns in their order. The import counts its fields against the same number.
const char* const kExpectedHeader =
    "Druh;Objekt;Číslo bytu;Podlaží;Plocha jednotky;Plocha sklepa;Plocha balkonů/teras;Plocha předzahrádky;"
    "Celková plocha;Započitatelná plocha;Reprodukční cena;Věcná hodnota stávající;Věcná hodnota budoucí;"
    "Porovnávací hodnota;Výnosová hodnota;Kupní cena;NHZP současná;NHZP budoucí"_cp;

TEST_F(UnitsCsvTest, TheExportWritesTheHeaderAndEveryUnitInTheUsersNumberFormat) {
  EXPECT_EQ(Export(), AnsiString(kExpectedHeader) + "\r\n");
  TKXDataObject& flat = appraisal.AddUnit("Byty", "A", "12", -1);
  flat.SetDouble("Plocha", 54.5);
  flat.SetDouble("Plocha balkon", KX_NaN);
  flat.SetDouble("KupniCena", 2500000);
  TKXDataObject& garage = appraisal.AddUnit("Garaze", "A", "G1", 0);
  garage.SetDouble("Plocha", 15);
  garage.SetDouble("OCB", 300000);
  const AnsiString exported = Export();
  // find gives the place of the line break, so 2 is added to stand on the kind letter; the 17
  // characters from there end with the first digit of the cellar area.
  const std::size_t flatLine = exported.find("\r\nB;") + 2;
  EXPECT_EQ(exported.substr(flatLine, 17), "B;A;12;-1;54,50;0");
  // The empty balcony area is written as NAN, which keeps it apart from a real 0,00.
  EXPECT_NE(exported.find(";NAN;", flatLine), AnsiString::npos);
  const std::size_t garageLine = exported.find("\r\nG;") + 2;
  EXPECT_EQ(exported.substr(garageLine), "G;A;G1;0;15,00;0,00;0,00;0,00;15,00;15,00;0;0;0;0;0;0;0;300000\r\n");
  EXPECT_LT(flatLine, garageLine);

  FormatSettings = TFormatSettings::Invariant();
  EXPECT_NE(Export().find("G;A;G1;0;15.00;0.00;"), AnsiString::npos);
}

TEST_F(UnitsCsvTest, AnExportedFileComesBackUnchangedAndTextsWithSeparatorsStayInTheirFields) {
  appraisal.AddType("Typy bytu", 1, 12);
  // Holds a semicolon, quotes and a line break. Such fields are written in quotes with inner
  // quotes doubled, so the break inside the number does not end the line.
  TKXDataObject& flat = appraisal.AddUnit("Byty", "Dům; \"A\""_cp, "1\r\n2", 3);
  flat.SetWord("Typ prostoru", 1);
  flat.SetDouble("Plocha", 60.25);
  flat.SetDouble("KupniCena", 3000000);
  // The file has a single column for the present price, yet both items must survive the import.
  // They fit the type's 12: 1120000 / 1.12 is 1000000.
  flat.SetDouble("OCS", 1120000);
  flat.SetDouble("OCSDPH", 1000000);
  flat.SetDouble("OCB", KX_NaN);
  flat.SetDouble("OCBDPH", KX_NaN);
  TKXDataObject& shop = appraisal.AddUnit("Nebyty", "B", "N1", 0);
  shop.SetDouble("KupniCena", 800000);
  shop.SetDouble("OCS", 700000);
  shop.SetDouble("OCSDPH", 700000);
  shop.SetDouble("OCB", 900000);
  shop.SetDouble("OCBDPH", 900000);

  const AnsiString exported = Export();
  EXPECT_NE(exported.find("B;\"Dům; \"\"A\"\"\";\"1\r\n2\";3;"_cp), AnsiString::npos);
  AnsiString message;
  ASSERT_TRUE(ImportUnitsCsv(exported, Overview(), message)) << message;
  EXPECT_EQ(Export(), exported);
  EXPECT_DOUBLE_EQ(flat.GetDouble("OCSDPH"), 1000000);
  EXPECT_TRUE(std::isnan(flat.GetDouble("OCB")));
  EXPECT_DOUBLE_EQ(shop.GetDouble("OCB"), 900000);
}

// The first line matches both garages but updates only the first. Each of the next three differs
// from the flat in one part of its key, in the case of the kind or object letter or in the floor,
// and so changes nothing. An unknown kind and an empty line are passed over, even with too few
// fields.
TEST_F(UnitsCsvTest, TheImportUpdatesTheFirstUnitNamedExactlyAndNothingElse) {
  TKXDataObject& first = appraisal.AddUnit("Garaze", "A", "G1", 0);
  TKXDataObject& twin = appraisal.AddUnit("Garaze", "A", "G1", 0);
  TKXDataObject& untouched = appraisal.AddUnit("Byty", "A", "1", 2);
  for (TKXDataObject* unit : {&first, &twin, &untouched}) unit->SetDouble("KupniCena", 1);
  AnsiString message;
  ASSERT_TRUE(
      Import("G;A;G1;0;15,00;0,00;0,00;0,00;15,00;15,00;0;0;0;0;0;250000;200000;210000\r\n"
             "g;A;1;2;0;0;0;0;0;0;0;0;0;0;0;9;9;9\r\n"
             "B;a;1;2;0;0;0;0;0;0;0;0;0;0;0;9;9;9\r\n"
             "B;A;1;3;0;0;0;0;0;0;0;0;0;0;0;9;9;9\r\n"
             "X;nothing here;at all;0\r\n\r\n",
             message))
      << message;
  EXPECT_DOUBLE_EQ(first.GetDouble("KupniCena"), 250000);
  EXPECT_DOUBLE_EQ(first.GetDouble("OCS"), 200000);
  EXPECT_DOUBLE_EQ(first.GetDouble("OCBDPH"), 210000);
  EXPECT_DOUBLE_EQ(twin.GetDouble("KupniCena"), 1);
  EXPECT_DOUBLE_EQ(untouched.GetDouble("KupniCena"), 1);
}

TEST_F(UnitsCsvTest, AFaultyLineEndsTheImportThereAndTheMessageNamesIt) {
  TKXDataObject& flat = appraisal.AddUnit("Byty", "A", "1", 1);
  TKXDataObject& later = appraisal.AddUnit("Byty", "A", "2", 1);
  const AnsiString good = "B;A;1;1;0;0;0;0;0;0;0;0;0;0;0;500000;400000;450000\r\n";
  const AnsiString after = "B;A;2;1;0;0;0;0;0;0;0;0;0;0;0;700000;600000;650000\r\n";
  struct Case {
    AnsiString line;
    const char* problem;
  };
  // The purchase price is field 16, and an empty text there is no number either. The floor is
  // reported before the fields missing behind it. The fourth line has 17 fields and the fifth 19,
  // one off on either side of 18, and the last has an object name one character over the limit.
  const Case cases[] = {
      {"B;A;1;1;0;0;0;0;0;0;0;0;0;0;0;abc;1;1", "pole „Kupní cena“ obsahuje „abc“, což není číslo"_cp},
      {"B;A;1;1;0;0;0;0;0;0;0;0;0;0;0;;1;1", "pole „Kupní cena“ obsahuje „“, což není číslo"_cp},
      {"B;A;1;přízemí;0"_cp, "podlaží „přízemí“ není celé číslo"_cp},
      {"B;A;1;1;0;0;0;0;0;0;0;0;0;0;0;1;1", "chybí pole „NHZP budoucí“"_cp},
      {"B;A;1;1;0;0;0;0;0;0;0;0;0;0;0;1;1;1;1", "je na něm víc než 18 polí"_cp},
      {"B;\"A;1;1;0", "pole „Objekt“ má chybné uvozovky"_cp},
      {"B;" + AnsiString(1001, 'x') + ";1;1", "pole „Objekt“ je delší než 1000 znaků"_cp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The good line of the case before has left 500000 and 400000 in the flat, which would hide an
    // import that applied nothing.
    for (TKXDataObject* unit : {&flat, &later}) {
      unit->SetDouble("KupniCena", 1);
      unit->SetDouble("OCS", 1);
    }
    AnsiString message;
    EXPECT_FALSE(Import(good + c.line + "\r\n" + after, message));
    EXPECT_EQ(message, AnsiString("Aktualizace přehledu jednotek skončila na řádku 3 souboru CSV: "_cp) + c.problem +
                           ". Řádky před ním jsou převzaty."_cp);
    // The line before the faulty one stays applied, the faulty one and those after it are not.
    EXPECT_DOUBLE_EQ(flat.GetDouble("KupniCena"), 500000);
    EXPECT_DOUBLE_EQ(flat.GetDouble("OCS"), 400000);
    EXPECT_DOUBLE_EQ(later.GetDouble("KupniCena"), 1);
  }
  AnsiString message;
  // One character over the limit is enough, and the message speaks of the size, not of the faulty
  // content.
  EXPECT_FALSE(ImportUnitsCsv(AnsiString(kUnitsCsvMaxSize + 1, ';'), Overview(), message));
  EXPECT_EQ(message, "Soubor je větší než 16 MB, přehled jednotek z něj nelze aktualizovat."_cp);
}

TEST_F(UnitsCsvTest, TheFileIsWrittenInPlaceOfAnOldOneAndReadBack) {
  TempDir folder;
  const AnsiString path = folder.File("jednotky.csv");
  folder.Write("jednotky.csv", "old");
  appraisal.AddUnit("Byty", "A", "1", 1).SetDouble("OCS", 1000000);
  ExportUnitsCsvFile(path, Overview());
  EXPECT_EQ(ReadFileBytes(path), Export());
  AnsiString message;
  EXPECT_TRUE(ImportUnitsCsvFile(path, Overview(), message)) << message;
  // A file that cannot be opened raises an exception; the false result with a message is for
  // content that was read and refused.
  EXPECT_THROW(ImportUnitsCsvFile(folder.File("chybi.csv"), Overview(), message), EFOpenError);
}

}  // namespace
