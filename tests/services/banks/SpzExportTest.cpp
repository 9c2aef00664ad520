/*
 * Runs the SPZ export on small appraisals and reads back what it leaves on disk or in a ZIP
 * archive: file names, values looked up by key, the identification XML behind the trailer and the
 * questions put to the user. The fixture first gives the appraisal a folder, date, number and
 * personal number, from which the expected file name follows; a test then adds deeds, units,
 * parcels or a protocol and exports. Answers to message boxes and the save dialog's choice have to
 * be set before the call, because the export asks for them while it runs. Two tests build the
 * identification XML directly, without writing a file.
 */
#include "SpzFixture.h"

#include "FakeBankServices.h"
#include "services/banks/csob/mortgage/xml/IdentKnTree.h"
#include "services/banks/hs/spz/SpzExport.h"
#include "services/banks/hs/spz/SpzIdentificationXml.h"
#include "core/export/KXXSDExporter.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/zip/ZipReader.h"
#include "platform/zip/ZipWriter.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

using banktest::SpzLines;
using banktest::SpzValue;

namespace {

// Keeps everything one export touches: the folder it writes into, the caught message boxes, the
// exporter behind the identification and the fake bank services. A fresh instance serves each
// test, so files and answers do not carry over from one to the next.
class SpzExportTest : public banktest::SpzAppraisalTest {
 protected:
  void SetUp() override {
    SpzAppraisalTest::SetUp();
    InitIdentKnTree();
    // Answers the exporter's question about an element with the occurrence the element itself
    // declares, so no user has to decide during a test.
    exporter.OnEditOccurance = [](TKXXSDExporter*, const XSD::Element* element, TKXDataObject*) {
      return int(element->occurrence);
    };
    services.exporter = &exporter;
    // The appraisal's own file need not exist; its path matters because the tests expect the SPZ
    // files in the same folder.
    review->SetFileName((folder.Path() + "/odhad.pos").c_str());
    Title().SetString("Datum vyhotoveni", "1.2.2024");
    Title().SetString("Cislo odhadu", "7/24");
    OptionGroup(ogBanky)->SetString("HS.Osobni cislo", "P9");
  }

  // Dereferenced without a check, so the appraisal must already hold this object when a test calls
  // it.
  TKXDataObject& Deeds() { return *Root().GetDataObject("Listy vlastnictvi"); }

  // A title deed with what the identification requires of it.
  TKXDataObject& AddDeed(const char* number) {
    // The record is returned by reference, so a test can add owners or buildings to it or replace
    // one of these defaults, as the test of the main file does with the region's name.
    TKXDataObject& deed = banktest::AppendRecord(Deeds(), "Listy vlastnictvi");
    deed.SetString("Nazev", number);
    deed.SetString("Kraj code", "CZ063");
    deed.SetString("Kraj TXT", "Kraj Vysocina");
    deed.SetString("Okres code", "CZ0632");
    deed.SetString("Okres TXT", "Jihlava");
    deed.SetDword("Obec code", 586846);
    deed.SetString("Obec TXT", "Jihlava");
    deed.SetDword("KU code", 663671);
    deed.SetString("KU TXT", "Jihlava");
    return deed;
  }

  // Follows from the values in SetUp; changing the date, number or personal number there changes
  // this name and the archive entry names spelled out below.
  std::string MainFile() { return folder.File("ZP_P9@2024_7_24.spz"); }

  // Passes on the export's own result, but also fails the test for an error box, so a quiet export
  // that reports an error cannot go unnoticed. The path written goes to the fileName member.
  bool Export(bool quiet = true, TZipWriter* archive = nullptr) {
    const bool written = ExportSpzAppraisal(*review, fileName, archive, quiet);
    for (const MessageBoxRequest& box : boxes.Shown()) ADD_FAILURE_IF_ERROR(box);
    return written;
  }

  // A plain function in spite of its macro-like name. Only boxes captioned "Chyba" count as
  // errors; the overwrite question has the caption "Upozornění" and passes.
  static void ADD_FAILURE_IF_ERROR(const MessageBoxRequest& box) {
    if (box.caption == "Chyba") ADD_FAILURE() << box.text;
  }

  // Uses EXPECT because the ASSERT macros need a function returning void. When no document was
  // made, the empty string lets the caller's comparisons fail instead of dereferencing a null
  // stream.
  std::string Identification(TSpzIdentVariant variant) {
    std::unique_ptr<TMemoryStream> xml;
    EXPECT_EQ(BuildSpzIdentificationXml(*review, variant, xml), TSpzIdentResult::Document);
    return xml ? xml->Bytes() : std::string();
  }

  TempDir folder;
  MessageSink boxes;
  // Declared before the services, which hold a pointer to it: members are destroyed in reverse
  // order, so the exporter outlives that pointer.
  TKXXSDExporter exporter;
  banktest::FakeBankServices services;
  // Receives the path the export chose; a cancelled export leaves it as it was, which the
  // overwrite test checks with a marker value.
  AnsiString fileName;
};

// The identification of the fixture below: the first deed alone under the deeds' number, the
// owner with the cadastre's codes, the chosen building, unit and parcel with "0" for what the
// deed lacks, and the appraisal's figures.
constexpr const char* kSpzFixtureIdentification = R"(<?xml version="1.0" encoding="UTF-8"?>
<IdentifikaceNemovitosti xmlns="lv" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:schemaLocation="lv IdentKN.xsd">
  <ListyVlastnictvi>
    <ListVlastnictvi>
      <CisloLV>2048</CisloLV>
      <KodKraje>CZ063</KodKraje>
      <NazevKraje>Kraj Vysocina</NazevKraje>
      <KodOkresu>CZ0632</KodOkresu>
      <NazevOkresu>Jihlava</NazevOkresu>
      <KodObce>586846</KodObce>
      <NazevObce>Jihlava</NazevObce>
      <KodKU>663671</KodKU>
      <NazevKU>Jihlava</NazevKU>
      <Osoby>
        <Osoba>
          <IdKN>0</IdKN>
          <Validated>0</Validated>
          <TypVlastnictviCode>0</TypVlastnictviCode>
          <RCICO>7001011234</RCICO>
          <Nazev>Jan Novak</Nazev>
          <Adresa>Hlavni 1, 586 01 Jihlava</Adresa>
          <Podil1>1</Podil1>
          <Podil2>2</Podil2>
        </Osoba>
      </Osoby>
      <Stavby>
        <Stavba>
          <IdKN>0</IdKN>
          <IdLV>0</IdLV>
          <Validated>0</Validated>
          <CP>12</CP>
          <CastObce>0</CastObce>
          <CastObceCode>0</CastObceCode>
          <TypStavbyCode>1</TypStavbyCode>
        </Stavba>
      </Stavby>
      <Jednotky>
        <Jednotka>
          <IdKN>0</IdKN>
          <IdLV>0</IdLV>
          <Validated>0</Validated>
          <CisloStavby>0</CisloStavby>
          <CisloJednotky>3</CisloJednotky>
          <TypJednotkyCode>1</TypJednotkyCode>
          <Podil1>1</Podil1>
          <Podil2>1</Podil2>
          <PodilP1>1</PodilP1>
          <PodilP2>1</PodilP2>
        </Jednotka>
      </Jednotky>
      <Pozemky>
        <Pozemek>
          <IdKN>0</IdKN>
          <IdLV>0</IdLV>
          <Validated>0</Validated>
          <PCKmen>417</PCKmen>
          <Vymera>812</Vymera>
        </Pozemek>
      </Pozemky>
    </ListVlastnictvi>
  </ListyVlastnictvi>
  <ExtendedData>
    <ReprodukcniHodnotaCelkem>2500000</ReprodukcniHodnotaCelkem>
    <ReprodukcniHodnotaHlavniStavby>0</ReprodukcniHodnotaHlavniStavby>
    <Opotrebeni>0</Opotrebeni>
    <RatingRizika>2</RatingRizika>
    <ZapocitatelnaPlocha>121</ZapocitatelnaPlocha>
    <JednotkovaCenaZapPlochy>0</JednotkovaCenaZapPlochy>
    <HodnotaGarazi>0</HodnotaGarazi>
    <HodnotaVenkovnichUprav>0</HodnotaVenkovnichUprav>
    <ProcentoVenkovnichUprav>0</ProcentoVenkovnichUprav>
  </ExtendedData>
</IdentifikaceNemovitosti>
)";

// The expected document above is a raw literal with bare line feeds, while the export ends lines
// with CR LF. Pass only text with bare line feeds, as an existing CR LF would become CR CR LF.
std::string SpzWindowsLines(const std::string& text) {
  std::string lines;
  for (char c : text) lines += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return lines;
}

bool SpzHolds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

// The name is the kind, the building, an underscore and the number, so "BJ&", "Dům A-1" and "12/3"
// give "BJ&DUM A_1_12_3". Letters lose their accents and become upper case; spaces, dots and the
// kind's ampersand stay. The second row shows that "..\.." keeps its dots but loses the backslash,
// so no path separator is left, and the third that CR and LF each become one underscore.
TEST(SpzUnitNameTest, NamesAreUpperCaseAsciiAndStayInTheirFolder) {
  const struct {
    const char* kind;
    const char* building;
    const char* number;
    const char* name;
  } rows[] = {{"BJ&", "Dům A-1"_cp, "12/3", "BJ&DUM A_1_12_3"},
              {"GAR&", "..\\..", "x", "GAR&.._.._X"},
              {"NBJ&", "a\r\nb", "ř"_cp, "NBJ&A__B_R"}};
  for (const auto& row : rows) EXPECT_EQ(SpzUnitName(row.kind, row.building, row.number), row.name) << row.building;
}

TEST_F(SpzExportTest, TheMainFileCarriesTheLocationAndEndsWithTheIdentification) {
  // The place is the deed's, the street the identification's.
  AddDeed("1024").SetString("Kraj TXT", "Hl.m. Praha");
  // The street comes out with a trailing space even without anything after it, and the expected
  // value below includes that space.
  Deeds().SetString("Ulice", "Hlavní"_cp);
  ASSERT_TRUE(Export());
  EXPECT_EQ(fileName, MainFile());
  const std::string file = ReadFileBytes(MainFile());
  EXPECT_EQ(SpzValue(file, "fd_nem_ulica"), "Hlavní "_cp);
  EXPECT_EQ(SpzValue(file, "fd_nem_kraj"), "HLAVNÍ MĚSTO PRAHA"_cp);
  EXPECT_EQ(SpzValue(file, "fd_kat_okres"), "Jihlava");
  EXPECT_EQ(SpzValue(file, "fd_zp_cislo"), "P9@2024_7_24");
  EXPECT_EQ(SpzValue(file, "fd_hot_znalec"), "P9");
  // The trailer line ends with CR LF, then an empty line follows, then the XML. The whole sequence
  // is searched as one string, so a missing blank line or anything written in between fails here.
  const std::size_t end = file.find("<FT                >This is THE END!\r\n\r\n<?xml");
  // Has to stop the test, since substr with npos as its start would throw; the message shows the
  // last 400 bytes of the file.
  ASSERT_NE(end, std::string::npos) << file.substr(file.size() > 400 ? file.size() - 400 : 0);
  EXPECT_TRUE(SpzHolds(file.substr(end), "<CisloLV>1024</CisloLV>"));
}

// Plants values such as an earlier export might leave, in the extra data and in the unit
// overview's settings, which live outside the file being written. The export must clear both
// before filling them: otherwise construction code 7 or the foreign text would show up in this
// file, and unit prices would be read from the column OCS instead of OCB.
TEST_F(SpzExportTest, NothingOfTheLastExportReachesTheNext) {
  Extra().SetDword("KONSTRUKCE", 7);
  Extra().SetString("SOUHRN_BYT_DUM", "cizí"_cp);
  SpzUnitOverview().usualPriceColumn = "OCS";
  AddDeed("1");
  ASSERT_TRUE(Export());
  const std::string file = ReadFileBytes(MainFile());
  EXPECT_EQ(SpzValue(file, "grp_konstrukcia"), "");
  EXPECT_EQ(SpzValue(file, "fd_bj_dom"), "");
  EXPECT_EQ(SpzUnitOverview().usualPriceColumn, "OCB");
}

// Goes through three rounds on the same name: Yes overwrites, No with a chosen file writes there
// instead, and No with an empty choice, meaning a cancelled dialog, writes nothing and returns
// false. Passing false for quiet is what brings up the question.
TEST_F(SpzExportTest, AnExistingFileIsOverwrittenOnYesAndOtherwiseTheDialogDecides) {
  AddDeed("1");
  folder.Write("ZP_P9@2024_7_24.spz", "old");
  boxes.Answer(IDYES);
  ASSERT_TRUE(Export(false));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "Soubor " + MainFile() + " již existuje, chcete jej opravdu přepsat?"_cp);
  EXPECT_EQ(boxes.Shown()[0].caption, "Upozornění"_cp);
  EXPECT_EQ(boxes.Shown()[0].flags, unsigned(MB_YESNO | MB_ICONQUESTION));
  EXPECT_NE(ReadFileBytes(MainFile()), "old");

  // The first round replaced the content, so the marker is written again; finding it afterwards
  // proves that the No answer left the file untouched.
  folder.Write("ZP_P9@2024_7_24.spz", "old");
  boxes.Answer(IDNO);
  services.chosenFile = folder.File("vybrany.spz");
  ASSERT_TRUE(Export(false));
  EXPECT_EQ(services.saveDialog,
            (std::vector<AnsiString>{"Výstup do SPZ souboru"_cp, "SPZ", "Dokument ve formátu SPZ (*.spz)|*.spz"_cp}));
  // The dialog is offered the name that was refused, so the user can start from it.
  EXPECT_EQ(services.calls.back(), "save " + MainFile());
  EXPECT_EQ(fileName, folder.File("vybrany.spz"));
  EXPECT_EQ(ReadFileBytes(MainFile()), "old");
  EXPECT_NE(ReadFileBytes(folder.File("vybrany.spz")), "");

  boxes.Answer(IDNO);
  services.chosenFile.clear();
  // A marker that shows whether the cancelled export still assigns the path.
  fileName = "unchanged";
  EXPECT_FALSE(Export(false));
  EXPECT_EQ(fileName, "unchanged");
  EXPECT_EQ(ReadFileBytes(MainFile()), "old");
}

// Type 173 with four units in three lists yields five entries: the main file, then one for each
// unit in the order flats, non-residential, garages. The counter runs across the lists, so the
// flats are 12/1 and 12/2 and the garage is 12/4, which is why the last entry ends in GAR&DUM
// A_1_12_4.
TEST_F(SpzExportTest, ADevelopmentProjectWritesAFilePerUnitIntoTheArchive) {
  AddDeed("1");
  SetType(173, 1);
  int units = 0;
  for (const char* list : {"Byty", "Byty", "Nebyty", "Garaze"}) {
    TKXDataObject& row = AddOverviewRow(list, 10.0, 100.0);
    row.SetString("Objekt", "Dům A-1"_cp);
    row.SetString("Cislo", ("12/" + std::to_string(++units)).c_str());
    // Differs from the 100 passed to AddOverviewRow, so the 500 expected below can only come from
    // this column.
    row.SetDouble("OCS", 500.0);
  }
  TZipWriter archive;
  ASSERT_TRUE(Export(true, &archive));
  TZipReader reader(archive.Bytes());
  ASSERT_EQ(reader.EntryCount(), 5);
  EXPECT_EQ(reader.EntryName(0), "ZP_P9@2024_7_24.spz");
  EXPECT_EQ(reader.EntryName(1), "ZP_P9@2024_7_24_BJ&DUM A_1_12_1.spz");
  EXPECT_EQ(reader.EntryName(4), "ZP_P9@2024_7_24_GAR&DUM A_1_12_4.spz");
  const std::string unit = reader.Extract(1, 1 << 20);
  EXPECT_EQ(SpzValue(unit, "fd_zp_cislo"), "P9@2024_7_24_BJ&DUM A_1_12_1");
  EXPECT_EQ(SpzValue(unit, "fd_ss_hodzais"), "500");
  std::vector<std::string> progress;
  // Keeps the progress messages apart from the other recorded service calls, so the first and last
  // steps can be checked whatever else was called in between.
  for (const std::string& call : services.calls)
    if (call.rfind("extended ", 0) == 0) progress.push_back(call);
  EXPECT_EQ(progress.front(), "extended    vytváří se SPZ soubor jednotky 1/4"_cp);
  EXPECT_EQ(progress.back(), "extended    vytváří se SPZ soubor jednotky 4/4"_cp);
  const std::string main = reader.Extract(0, 1 << 20);
  // Two flats still count as 5, as the file has at least five flat rows and leaves the unused ones
  // blank.
  EXPECT_EQ(SpzValue(main, "ctr_pocet_bj"), "5");
  EXPECT_EQ(SpzValue(main, "ctr_fd_nbj_zad"), "0") << "a development project has no summary block";
  EXPECT_EQ(SpzValue(main, "pr_nbj_ocena2"), "500") << "the garage continues the non-residential rows";
}

// Two unit objects with two places each give 4 in the main file. Each unit also gets a file beside
// it, and the second one is checked only for starting with the header tag.
TEST_F(SpzExportTest, ASetOfUnitsCountsItsParkingPlaces) {
  AddDeed("1");
  SetType(83, 1);
  for (int i = 0; i < 2; ++i) Data(AddObject(buildings)).SetWord("Pocet stani", 2);
  ASSERT_TRUE(Export());
  const std::string file = ReadFileBytes(MainFile());
  EXPECT_EQ(SpzValue(file, "fd_bj_garaz"), "4");
  EXPECT_EQ(ReadFileBytes(folder.File("ZP_P9@2024_7_24_BJ&1_2.spz")).substr(0, 3), "<HD");
}

// The protocol has to win over the appraisal: its date 5.6.2024 replaces the title page's
// 1.2.2024. The price 1234.5 must become 1235, a case that tells rounding half away from zero from
// rounding to even, which would give 1234. The protocol's number 3 ends up as AKT3 behind the
// appraisal's number, in the file name and in the file alike.
TEST_F(SpzExportTest, AProtocolTakesItsOwnDateValuesAndCosts) {
  AddDeed("1");
  SetType(11, 1);
  TKXDataObject& protocol = banktest::AppendRecord(Root(), "Protokoly");
  protocol.SetByte("Typ protokolu", 2);
  protocol.SetString("Cislo protokolu", "3");
  protocol.SetString("Datum vyhotoveni P", "5.6.2024");
  protocol.SetDouble("Obvykla cena", 1234.5);
  protocol.SetDouble("Naklady", 777.0);
  ASSERT_TRUE(ExportSpzProtocol(*review, protocol, fileName, nullptr, true));
  EXPECT_EQ(fileName, folder.File("PROT_P9@2024_7_24AKT3.spz"));
  const std::string file = ReadFileBytes(fileName);
  EXPECT_EQ(SpzValue(file, "fd_zh_datum"), "5.6.2024");
  EXPECT_EQ(SpzValue(file, "fd_ss_hodzais"), "1235");
  EXPECT_EQ(SpzValue(file, "fd_vklad_min"), "777");
  EXPECT_EQ(SpzValue(file, "fd_zp_cislo"), "P9@2024_7_24AKT3");
}

// One ownership record naming two people must come out as two persons. The second is a copy with
// her own name, but with a null address and a zero cadastre id. Buildings appear only when marked
// for the identification, and their type codes are translated differently for an appraisal and a
// protocol.
TEST_F(SpzExportTest, TheIdentificationCopiesSpousesAndKeepsChosenRows) {
  TKXDataObject& deed = AddDeed("1024");
  TKXDataObject& spouses = banktest::AppendRecord(deed, "Vlastnici");
  spouses.SetDword("TypVlastnictviCode", 2);
  spouses.SetString("Vlastnik.Jmeno", "Jan");
  spouses.SetString("Vlastnik.Prijmeni", "Novak");
  // The spaces and the slash must go, leaving 12345.
  spouses.SetString("Vlastnik.ICO", " 12/345 ");
  spouses.SetString("Vlastnik.Mesto", "Jihlava");
  spouses.SetString("Vlastnik 2.Jmeno", "Eva");
  spouses.SetString("Vlastnik 2.Prijmeni", "Novakova");
  spouses.SetQword("Podil 1", 1);
  spouses.SetQword("Podil 2", 1);
  for (std::uint32_t type : {2u, 4u}) {
    TKXDataObject& building = banktest::AppendRecord(deed, "Stavby");
    building.SetByte("IsPomocnaIdent", 1);
    building.SetDword("TypStavbyCode", type);
  }
  banktest::AppendRecord(deed, "Stavby").SetByte("IsPomocnaIdent", 0);
  const std::string appraisalXml = Identification(TSpzIdentVariant::Appraisal);
  const std::size_t second = appraisalXml.find("<Nazev>Eva Novakova</Nazev>");
  ASSERT_NE(second, std::string::npos) << appraisalXml;
  // Searches back from the second name to the start of her own record; cutting at the closing tag
  // then keeps the checks below from matching the first owner's fields.
  const std::string copy = appraisalXml.substr(appraisalXml.rfind("<Osoba>", second));
  EXPECT_TRUE(SpzHolds(copy.substr(0, copy.find("</Osoba>")), "<Adresa>null</Adresa>")) << copy;
  EXPECT_TRUE(SpzHolds(copy.substr(0, copy.find("</Osoba>")), "<IdKN>0</IdKN>")) << copy;
  EXPECT_TRUE(SpzHolds(appraisalXml, "<RCICO>12345</RCICO>")) << appraisalXml;
  EXPECT_TRUE(SpzHolds(appraisalXml, "<TypStavbyCode>3</TypStavbyCode>")) << appraisalXml;
  EXPECT_FALSE(SpzHolds(appraisalXml, "<TypStavbyCode>7</TypStavbyCode>")) << "no such building type here";
  // Looks for a third building after the first two, each search starting one character past the
  // previous hit.
  EXPECT_EQ(appraisalXml.find("<Stavba>", appraisalXml.find("<Stavba>", appraisalXml.find("<Stavba>") + 1) + 1),
            std::string::npos)
      << "the row not chosen for the identification is left out";
  EXPECT_TRUE(SpzHolds(Identification(TSpzIdentVariant::Protocol), "<TypStavbyCode>7</TypStavbyCode>"));
  // The split into two persons must happen on a copy, or every export would add another owner to
  // the appraisal.
  EXPECT_EQ(deed.GetList("Vlastnici")->GetCount(), 1) << "the appraisal's own deed is left alone";
}

// Compares the document as one string, so a changed order, indent or default fails too. The inputs
// are picked to show conversions: the deeds' number 2048 replaces 1024, deed 9999 is dropped,
// building type 0 becomes 1, unit type 4 becomes 1, and the area 120.5 is rounded to 121. The unit
// has no shares set and comes out as 1/1.
TEST_F(SpzExportTest, TheIdentificationOfAFixtureAppraisalIsItsExpectedDocument) {
  SetType(11, 1);
  Deeds().SetByte("LV mode", 0);
  Deeds().SetString("Nazev", "2048");
  TKXDataObject& deed = AddDeed("1024");
  AddDeed("9999");
  TKXDataObject& owner = banktest::AppendRecord(deed, "Vlastnici");
  owner.SetDword("TypVlastnictviCode", 0);
  owner.SetString("Nazev", "Jan Novak");
  owner.SetString("Adresa", "Hlavni 1, 586 01 Jihlava");
  owner.SetString("Vlastnik.ICO", "7001011234");
  owner.SetQword("Podil 1", 1);
  owner.SetQword("Podil 2", 2);
  TKXDataObject& building = banktest::AppendRecord(deed, "Stavby");
  building.SetByte("IsPomocnaIdent", 1);
  building.SetDword("TypStavbyCode", 0);
  building.SetString("CP", "12");
  TKXDataObject& unit = banktest::AppendRecord(deed, "Jednotky");
  unit.SetByte("IsPomocnaIdent", 1);
  unit.SetString("CisloJednotky", "3");
  unit.SetDword("TypJednotkyCode", 4);
  TKXDataObject& parcel = banktest::AppendRecord(deed, "Pozemky");
  parcel.SetByte("IsPomocnaIdent", 1);
  parcel.SetString("PCKmen", "417");
  parcel.SetDword("Vymera", 812);
  Root().SetByte("Nalez.Technicky stav", 255);
  Root().SetByte("Rizika.Rating rizika", 2);
  Root().SetDouble("Rekapitulace.Reprodukcni poj SS", 2500000.0);
  Root().SetDouble("Rekapitulace.JCZP Plocha", 120.5);
  EXPECT_EQ(Identification(TSpzIdentVariant::Appraisal), SpzWindowsLines(kSpzFixtureIdentification));
}

// Checks the lists the export puts into the extra data as well as the file. Parcels are split by
// the built-up flag into "A, C" and "B", and the built-up one with an empty number is skipped
// rather than leaving a stray comma.
TEST_F(SpzExportTest, LandKeysListTheParcelsAndFitTheBuildingsIntoTheBanksField) {
  AddDeed("1");
  SetType(11, 1);
  TKXDataObject& land = AddLand(500.0);
  // Only the first element spells out std::pair; the list's type is deduced from it and the braces
  // after it rely on that.
  for (auto [number, built] : {std::pair{"A", false}, {"B", true}, {"C", false}, {"", true}}) {
    TKXDataObject& parcel = banktest::AppendRecord(land, "Pozemky");
    parcel.SetString("Parcelni cislo.PC", number);
    parcel.SetBool("Zastaveno", built);
  }
  // 55 characters first, then an entry of 7 that does not fit and one of 6 that does.
  for (auto [name, parcel] :
       {std::pair{std::string(48, 'x'), "12345"}, {std::string("abc"), "12"}, {std::string("ab"), "12"}}) {
    // With its "; " separator the second entry would bring the text to 55 + 2 + 7 = 64 characters,
    // the third to 55 + 2 + 6 = 63. Only the latter fits, so an entry that is too long is passed
    // over without ending the list.
    TKXDataObject& other = banktest::AppendRecord(land, "Ostatni stavby");
    other.SetString("Nazev", name.c_str());
    other.SetString("PC", parcel);
  }
  TKXDataObject& house = Data(AddObject(buildings));
  // The two floors of type 0 are counted in POCET_NP, one of the other two in POCET_PP and the
  // last in neither, so the file says 3 for four floors.
  for (std::uint8_t type : {0, 0, 2, 1}) banktest::AppendRecord(house, "Podlazi").SetByte("Typ", type);
  ASSERT_TRUE(Export());
  EXPECT_EQ(AnsiString(Extra().GetString("PARCELY")), "A, C");
  EXPECT_EQ(AnsiString(Extra().GetString("ZASTAVENO")), "B");
  EXPECT_EQ(AnsiString(Extra().GetString("STAVBY")), std::string(48, 'x') + ", 12345; ab, 12");
  EXPECT_EQ(Extra().GetWord("POCET_NP"), 2);
  EXPECT_EQ(Extra().GetWord("POCET_PP"), 1);
  const std::string file = ReadFileBytes(MainFile());
  EXPECT_EQ(SpzValue(file, "fd_podl_poc"), "3");
  EXPECT_EQ(SpzValue(file, "ctr_pocet_bj"), "5");
}
