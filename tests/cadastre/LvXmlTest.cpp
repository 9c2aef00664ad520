/*
 * Runs XML extracts through the deed reader and compares what lands in the data objects, the
 * message and the recorded steps. The fixture holds a counter object, an empty deed and a fake
 * service that answers questions about owners; SetUp seeds the first two before Parse, because the
 * expected item numbers and back references come from them. Tests parse the sample extract, or a
 * text cut, edited or built in memory, and then reach into the deed's lists by name and position.
 * The last test takes the way through a file on disk instead.
 */
#include "cadastre/LvXml.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "identification/records/TitleDeedClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/identification/CadastreFakes.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::string ExtractFixture() { return ReadFileBytes(std::string(TAXARO_FIXTURES_DIR) + "/cadastre/lv-extract.xml"); }

// The position must lie below the list's count: the item is dereferenced and cast without a test.
// The reference points into the owner's own list, so it is usable only while the owner lives.
TKXDataObject& LvItem(TKXDataObject& owner, const char* list, std::uint16_t position) {
  return *static_cast<TKXDataObject*>(owner.GetList(list)->GetItem(position));
}

// Makes a std::string of the field, so that results can be compared with literals and joined by +
// in the phrase test.
std::string ItemText(TKXDataObject& item, const char* name) { return item.GetString(name).c_str(); }

// Records the steps the reader reports.
struct StepLog : TLvXmlProgress {
  std::vector<AnsiString> steps;
  void NextStep(const AnsiString& text) override { steps.push_back(text); }
};

class LvXmlTest : public ::testing::Test {
 protected:
  // With the counter at 10 the first item read gets number 11. The Id 3 is what a parcel later
  // shows in IdxLV.
  void SetUp() override { identification.SetDword("Last LV ID", 10); lv.SetDword("Id", 3); }

  // Fills the fixture's own deed and message. The tests call it once each and use a separate deed
  // where they need a further run.
  bool Parse(const std::string& bytes) { return ParseLvXml(identification, bytes, lv, message, &progress); }

  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  TKXDataClassObject lv{&DC_LV};
  AnsiString message;
  StepLog progress;
  // It is not handed to Parse, yet its requests list fills during the call, so it has to exist
  // before parsing starts.
  cadastretest::FakeServices services;
};

TEST_F(LvXmlTest, TheExtractFillsTheDeedAndNumbersItsItemsFromTheCounter) {
  ASSERT_TRUE(Parse(ExtractFixture())) << message;
  EXPECT_EQ(message, "");
  EXPECT_EQ(ItemText(lv, "Nazev"), "1234");
  EXPECT_EQ(ItemText(lv, "IdKN"), "LV-9001");
  EXPECT_EQ(ItemText(lv, "Vyhotoveni"), "15.12.2026 10:12:00");
  EXPECT_EQ(ItemText(lv, "Ciselne rady"),
            "Čísla budov a parcel jsou uvedena v číselných řadách katastrálního území Hlubočepy"_cp);
  EXPECT_EQ(lv.GetDword("KU code"), 600016u);
  EXPECT_EQ(ItemText(lv, "KU TXT"), "Hlubočepy"_cp);
  EXPECT_EQ(ItemText(lv, "Okres code"), "CZ0100");
  EXPECT_TRUE(lv.GetBool("IsFromXML"));

  // Owners, parcels, buildings, units, building rights, B1, C and E in that order from 11 on.
  struct Numbered {
    const char* list;
    std::uint16_t count;
  } const lists[] = {{"Vlastnici", 3}, {"Pozemky", 2}, {"Stavby", 1}, {"Jednotky", 1},
                     {"Prava stavby", 1}, {"Sekce B1", 1}, {"Sekce C", 1}, {"Sekce D", 0}, {"Sekce E", 1}};
  // Runs on across the lists without starting anew: owners take 11 to 13, parcels 14 and 15, then
  // one number each up to 21 for section E. The empty section D takes none.
  std::uint32_t expected = 11;
  for (const Numbered& list : lists) {
    // Asserted rather than expected, because the loop below dereferences items up to this count.
    ASSERT_EQ(lv.GetList(list.list)->GetCount(), list.count) << list.list;
    for (std::uint16_t i = 0; i < list.count; ++i) {
      EXPECT_EQ(LvItem(lv, list.list, i).GetDword("Index"), expected++) << list.list << " " << i;
    }
  }
  // The counter keeps the last number given, not the next free one. After the loop expected is 22,
  // so 21 must be stored.
  EXPECT_EQ(identification.GetDword("Last LV ID"), expected - 1);
  EXPECT_EQ(LvItem(lv, "Pozemky", 0).GetDword("IdxLV"), 3u);
  EXPECT_FALSE(progress.steps.empty());
}

TEST_F(LvXmlTest, OwnersAreReadByRelationAndKindAndCompletedWithoutAsking) {
  // The answer is keyed by item number: 12 is the second owner when the counter starts at 10. It
  // must be set before Parse, since the questions are asked while the text is read.
  services.answers[12].refusal = "Subjekt nenalezen.";
  ASSERT_TRUE(Parse(ExtractFixture())) << message;
  TKXDataObject& single = LvItem(lv, "Vlastnici", 0);
  EXPECT_EQ(single.GetDword("TypVztahuCode"), 0u);
  EXPECT_EQ(single.GetDword("TypVlastnictviCode"), 0u);
  EXPECT_EQ(ItemText(single, "Vlastnik.Prijmeni"), "Novák"_cp);
  EXPECT_EQ(ItemText(single, "Vlastnik.ICO"), "600101/1234");
  // The share 1/2 is kept as two whole numbers, numerator first, so nothing is lost to rounding.
  EXPECT_EQ(single.GetQword("Podil 1"), 1u);
  EXPECT_EQ(single.GetQword("Podil 2"), 2u);
  EXPECT_TRUE(single.GetBool("IsValidated"));

  TKXDataObject& spouses = LvItem(lv, "Vlastnici", 1);
  EXPECT_EQ(spouses.GetDword("TypVlastnictviCode"), 2u);
  EXPECT_EQ(ItemText(spouses, "Vlastnik 2.Prijmeni"), "Svobodová"_cp);
  // A refusal does not fail the parse or drop the owner; it only leaves the flag unset.
  EXPECT_FALSE(spouses.GetBool("IsValidated")) << "the registry did not confirm them";

  TKXDataObject& municipality = LvItem(lv, "Vlastnici", 2);
  EXPECT_EQ(municipality.GetDword("TypVztahuCode"), 2u);
  EXPECT_EQ(municipality.GetDword("TypVlastnictviCode"), 1u);
  EXPECT_EQ(ItemText(municipality, "Vlastnik.Nazev"), "Městská část Praha 5"_cp);
  EXPECT_EQ(municipality.GetQword("Podil 1"), 1u);
  EXPECT_EQ(municipality.GetQword("Podil 2"), 1u);

  // Only owners with a number are asked about.
  EXPECT_EQ(services.requests, (std::vector<std::string>{"owner #11", "owner #12"}));
}

TEST_F(LvXmlTest, PropertiesTakeTheirCodesFromTheCodeLists) {
  ASSERT_TRUE(Parse(ExtractFixture())) << message;
  TKXDataObject& plot = LvItem(lv, "Pozemky", 0);
  EXPECT_EQ(ItemText(plot, "ParcelniCislo"), "st. 120/3");
  // The numbering code goes with the form of the number: 0 for "st. 120/3" with its prefix, 1 for
  // the plain "455" below.
  EXPECT_EQ(plot.GetDword("CislovaniCode"), 0u);
  EXPECT_EQ(plot.GetDword("Vymera"), 412u);
  EXPECT_EQ(ItemText(plot, "DruhPozemku"), "zastavěná plocha a nádvoří"_cp);
  EXPECT_TRUE(plot.GetBool("StavbaJeSoucasti"));
  EXPECT_EQ(ItemText(plot, "IdStavba"), "ST-1");

  TKXDataObject& field = LvItem(lv, "Pozemky", 1);
  EXPECT_EQ(ItemText(field, "ParcelniCislo"), "455");
  EXPECT_EQ(field.GetDword("CislovaniCode"), 1u);
  EXPECT_EQ(ItemText(field, "DruhPozemku"), "orná půda"_cp);
  // Guards the access to position 1, the second entry.
  ASSERT_EQ(field.GetList("Bonity")->GetCount(), 2);
  EXPECT_EQ(ItemText(LvItem(field, "Bonity", 1), "BPEJ"), "14100");
  EXPECT_EQ(LvItem(field, "Bonity", 1).GetDword("Vymera"), 500u);

  TKXDataObject& house = LvItem(lv, "Stavby", 0);
  EXPECT_EQ(house.GetDword("TypStavbyCode"), 0u);
  EXPECT_EQ(ItemText(house, "CP"), "8");
  EXPECT_EQ(ItemText(house, "CPAll"), "8");
  EXPECT_EQ(ItemText(house, "ZpusobVyuziti"), "Rodinný dům"_cp);
  EXPECT_TRUE(house.GetBool("JeSoucasti"));

  TKXDataObject& unit = LvItem(lv, "Jednotky", 0);
  EXPECT_EQ(ItemText(unit, "CisloStavby"), "8");
  EXPECT_EQ(ItemText(unit, "CisloJednotky"), "5");
  EXPECT_EQ(unit.GetQword("SPodil 1"), 3u);
  EXPECT_EQ(unit.GetQword("SPodil 2"), 10u);

  EXPECT_EQ(ItemText(LvItem(lv, "Prava stavby", 0), "Konec platnosti"), "31.12.2090");
}

TEST_F(LvXmlTest, DeedPhrasesAreStoredWholeSoThatTheyJoinAsTheRegisterWroteThem) {
  ASSERT_TRUE(Parse(ExtractFixture())) << message;
  TKXDataObject& pledge = LvItem(lv, "Sekce C", 0);
  EXPECT_EQ(ItemText(pledge, "TypPravnihoVztahu"), "Zástavní právo smluvní"_cp);
  TKXDataObject& pledgeDeed = LvItem(pledge, "Listiny", 0);
  // The two fields are joined with nothing between them, so the space between the sentences has to
  // be stored in one of them. Trimming the fields on reading would break this.
  EXPECT_EQ(ItemText(pledgeDeed, "PravniMoc") + ItemText(pledgeDeed, "Podani"),
            "Právní účinky zápisu ke dni 10.02.2020. Zápis proveden dne 03.03.2020."_cp);
  EXPECT_EQ(ItemText(pledgeDeed, "IdRizeni"), "V-1234/2020-101");

  TKXDataObject& title = LvItem(lv, "Sekce E", 0);
  // Here the deed is a single nested object, while section C keeps a list of them under "Listiny".
  TKXDataObject& deed = *title.GetDataObject("Listina");
  EXPECT_EQ(ItemText(deed, "Nazev"), "Smlouva kupní"_cp);
  EXPECT_EQ(ItemText(deed, "PravniMoc") + ItemText(deed, "Vykonavatelnost") + ItemText(deed, "PodaniZeDne") +
                ItemText(deed, "Zplatneni"),
            "Právní účinky vkladu práva ke dni 01.06.2010. Vykonatelnost ke dni 02.06.2010. Podání ze dne "
            "01.06.2010. Zplatnění ke dni 03.06.2010."_cp);
}

TEST_F(LvXmlTest, UnusableTextIsRefusedWithAMessageAndUnknownCodesAreWarnedOf) {
  const std::string extract = ExtractFixture();
  struct Case {
    const char* what;
    std::string bytes;
    const char* told;
  } const cases[] = {
      {"truncated", extract.substr(0, extract.size() / 2), "poškozené nebo neúplné"_cp},
      {"empty", "", "prázdný"_cp},
      {"another root", "<LV xmlns=\"urn:rev\"><cislo>1</cislo></LV>", "Program čte pouze výpis"_cp},
      {"no namespace", "<VypisZKatastruNemovitosti/>", "Program čte pouze výpis"_cp},
      {"document type", "<!DOCTYPE VypisZKatastruNemovitosti [<!ENTITY x \"y\">]>"
                        "<VypisZKatastruNemovitosti xmlns=\"urn:v\"/>",
       "poškozené nebo neúplné"_cp},
  };
  for (const Case& c : cases) {
    // A new deed for each case, so that an owner count of 0 speaks of this text alone.
    TKXDataClassObject fresh{&DC_LV};
    AnsiString told;
    // The progress argument is left out, which shows that the reader also works without one.
    EXPECT_FALSE(ParseLvXml(identification, c.bytes, fresh, told)) << c.what;
    EXPECT_NE(told.find(c.told), AnsiString::npos) << c.what << ": " << told;
    // A refused text must not leave owners behind, even where half of the extract was there to
    // read.
    EXPECT_EQ(fresh.GetList("Vlastnici")->GetCount(), 0) << c.what;
  }

  std::string unknown = extract;
  // The 14 characters are the whole searched text, from the opening tag to the next "<", so only
  // the code changes from 2 to 99. If the sample lost this code, find would give npos and replace
  // would throw.
  unknown.replace(unknown.find("<drupoz_kod>2<"), 14, "<drupoz_kod>99<");
  ASSERT_TRUE(Parse(unknown));
  EXPECT_NE(message.find("Neznámý kód druhu pozemku \"99\"."_cp), AnsiString::npos) << message;
  // The parcel stays in the deed with an empty kind; the unknown code costs a warning, not the
  // parse.
  EXPECT_EQ(ItemText(LvItem(lv, "Pozemky", 1), "DruhPozemku"), "");
}

// The loop makes 60 parcels with 30 different unknown codes, 90 to 99 and 910 to 929. Code 90
// stands in 31 of them, which tests the suppression of repeats, while the 30 codes exceed the
// limit on the number of warnings.
TEST_F(LvXmlTest, WarningsAreToldOnceAndNotWithoutEnd) {
  std::string parcels;
  for (int i = 0; i < 30; ++i)
    parcels += "<Parcela><drupoz_kod>9" + std::to_string(i) + "</drupoz_kod></Parcela><Parcela><drupoz_kod>90</drupoz_kod></Parcela>";
  ASSERT_TRUE(Parse("<VypisZKatastruNemovitosti xmlns=\"urn:v\"><TelesoLV><Nemovitosti>" + parcels +
                    "</Nemovitosti></TelesoLV></VypisZKatastruNemovitosti>"));
  EXPECT_EQ(lv.GetList("Pozemky")->GetCount(), 60);
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 20) << message;
  // The second search starts one character after the first hit, so it can find only a repeat.
  EXPECT_EQ(message.find("\"90\"", message.find("\"90\"") + 1), AnsiString::npos) << "told twice";
  EXPECT_NE(message.find("Další upozornění byla vynechána."_cp), AnsiString::npos);
}

TEST_F(LvXmlTest, AFileIsReadWholeOrRefusedByName) {
  TempDir dir;
  const std::string path = dir.Write("extract.xml", ExtractFixture());
  EXPECT_TRUE(LoadLvXmlFile(identification, path, lv, message)) << message;
  EXPECT_EQ(ItemText(lv, "Nazev"), "1234");

  // A second deed keeps the failed load apart from the one filled above.
  TKXDataClassObject other{&DC_LV};
  const std::string missing = dir.Path() + "/missing.xml";
  EXPECT_FALSE(LoadLvXmlFile(identification, missing, other, message));
  EXPECT_EQ(message, "Soubor " + missing + " nejde otevřít. Soubor je buď poškozen nebo neexistuje."_cp);
}

}  // namespace
