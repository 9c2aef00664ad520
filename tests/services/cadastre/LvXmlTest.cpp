/*
 * Tests the reader that turns the XML of a land registry extract, in layout 1.0 or 3.0, into a
 * deed object whose items are read back by name. Each test takes fixture bytes or XML written in
 * place, sometimes cuts or replaces a piece, parses it into a DC_LV object and compares items,
 * warnings and the numbers drawn from "Last LV ID". Raw extracts are searched with plain UTF-8
 * literals, while parsed items and messages hold Windows-1250, so expected Czech texts go through
 * _cp or cp1250::FromUtf8. The Twin functions flatten a deed to text, which lets the two layouts
 * of one deed be compared in a single step.
 */
#include "services/cadastre/LvXml.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/identification/listing/ListingTexts.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/identification/texts/FcCaptions.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/identification/CadastreFakes.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace {

// The extracts of tests/fixtures/cadastre, written in the registry's layout with invented data:
// a family house of one person over two text blocks, a flat of a company with a pledge and an
// easement, two units of spouses, and the house owner's deed with the units of others under it.
std::string Extract(const char* name) {
  return ReadFileBytes(std::string(TAXARO_FIXTURES_DIR) + "/cadastre/" + name);
}

// Positions count from zero. Neither the list nor the item is checked before it is dereferenced,
// so the position must be below the list's count; tests that depend on a count ASSERT it first,
// which ends the test before this call could go past the end.
TKXDataObject& LvItem(TKXDataObject& owner, const char* list, std::uint16_t position) {
  return *static_cast<TKXDataObject*>(owner.GetList(list)->GetItem(position));
}

// The text comes back in the encoding the object holds, Windows-1250. Compare it with a _cp
// literal as soon as the expected text has a Czech letter; a plain literal will do for ASCII such
// as "112/4".
std::string ItemText(TKXDataObject& item, const char* name) { return item.GetString(name).c_str(); }

// Collects the "Id" of each item in list order, so comparisons with the result are sensitive to
// order. A null reference gives an empty vector, which turns an absent side of a right into a
// failed comparison instead of a crash.
std::vector<std::string> Ids(TKXDataObject* reference, const char* list) {
  std::vector<std::string> ids;
  for (std::uint16_t i = 0; reference && i < reference->GetList(list)->GetCount(); ++i)
    ids.push_back(ItemText(LvItem(*reference, list, i), "Id"));
  return ids;
}

// Records the steps the reader reports.
struct StepLog : TLvXmlProgress {
  std::vector<AnsiString> steps;
  void NextStep(const AnsiString& text) override { steps.push_back(text); }
};

// Googletest builds a new fixture object for each test, so the counter, the deed, the message and
// the recorded requests start afresh and tests can run in any order.
class LvXmlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The counter holds the last number given out. With 10 here the first numbered item of a
    // parsed deed gets 11, and a refused extract must leave the 10 in place.
    identification.SetDword("Last LV ID", 10);
    // The deed's own id, which its parcels carry in "IdxLV"; 3 lies outside the numbers handed out
    // from 11 on, so the two cannot be mistaken for each other.
    lv.SetDword("Id", 3);
  }

  // Fills the fixture's own deed and message and is the one way here that passes the step log.
  // Tests that read several extracts call ParseLvXml directly with a new deed for each, so that no
  // items of one extract are left in the next.
  bool Parse(const std::string& bytes) { return ParseLvXml(identification, bytes, lv, message, &progress); }

  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  TKXDataClassObject lv{&DC_LV};
  AnsiString message;
  StepLog progress;
  // Stands in for the outside registries for as long as the test runs. It has to exist even in
  // tests that do not mention it, because reading an extract with an owner's birth number, such as
  // lv-person.xml, sends a request.
  cadastretest::FakeServices services;
};

TEST_F(LvXmlTest, EveryTextBlockIsReadIntoOneDeedNumberedFromTheCounter) {
  ASSERT_TRUE(Parse(Extract("lv-person.xml"))) << message;
  EXPECT_EQ(message, "");
  EXPECT_EQ(ItemText(lv, "Nazev"), "321");
  EXPECT_EQ(ItemText(lv, "IdKN"), "7700101");
  EXPECT_EQ(ItemText(lv, "Vyhotoveni"), "01.12.2026 00:00") << "the day the data hold for, as the listing shows it";
  EXPECT_EQ(lv.GetDword("KU code"), 699901u);
  EXPECT_EQ(ItemText(lv, "KU TXT"), "Horní Lhotka"_cp);
  EXPECT_EQ(lv.GetDword("Obec code"), 599901u);
  EXPECT_EQ(ItemText(lv, "Okres code"), "CZ0999");
  EXPECT_TRUE(lv.GetBool("IsFromXML"));
  EXPECT_FALSE(progress.steps.empty());

  // The second block brings the garden, its soil ratings and the title; the empty entries of
  // B1, C and D are no rights.
  struct Counted {
    // The list's item name on the deed, used both to reach the list and to label a failure.
    const char* list;
    std::uint16_t count;
  } const lists[] = {{"Vlastnici", 1}, {"Pozemky", 2}, {"Stavby", 0}, {"Jednotky", 0}, {"Prava stavby", 0},
                     {"Sekce B1", 0},  {"Sekce C", 0},  {"Sekce D", 0}, {"Sekce E", 1}};
  // One set over all sections shows that they share a single counter: 1 owner, 2 parcels and 1
  // title make 4 items, numbered 11 to 14. If two items had the same number the set would hold
  // fewer than four and the comparison below would fail.
  std::set<std::uint32_t> numbers;
  for (const Counted& list : lists) {
    // This must be an ASSERT: the next loop reads as many items as expected, and with a shorter
    // list it would run past its end.
    ASSERT_EQ(lv.GetList(list.list)->GetCount(), list.count) << list.list;
    for (std::uint16_t i = 0; i < list.count; ++i) numbers.insert(LvItem(lv, list.list, i).GetDword("Index"));
  }
  EXPECT_EQ(numbers, (std::set<std::uint32_t>{11, 12, 13, 14}));
  // The counter is written back as the last number used, 14, not as the next free one, so the next
  // deed goes on from 15.
  EXPECT_EQ(identification.GetDword("Last LV ID"), 14u);
  // The parcel points to its deed by the "Id" set in SetUp, not by the registry's number 321 or id
  // 7700101.
  EXPECT_EQ(LvItem(lv, "Pozemky", 0).GetDword("IdxLV"), 3u);

  TKXDataObject& garden = LvItem(lv, "Pozemky", 1);
  EXPECT_EQ(ItemText(garden, "ParcelniCislo"), "112/4");
  EXPECT_EQ(garden.GetDword("CislovaniCode"), 1u);
  EXPECT_EQ(ItemText(garden, "DruhPozemku"), "zahrada");
  EXPECT_EQ(ItemText(garden, "ZpusobOchrany"), "zemědělský půdní fond"_cp);
  ASSERT_EQ(garden.GetList("Bonity")->GetCount(), 2);
  EXPECT_EQ(ItemText(LvItem(garden, "Bonity", 1), "BPEJ"), "32611");
  EXPECT_EQ(LvItem(garden, "Bonity", 1).GetDword("Vymera"), 255u);

  TKXDataObject& title = LvItem(lv, "Sekce E", 0);
  EXPECT_EQ(ItemText(title, "IdRizeni"), "V-812/2011-799");
  TKXDataObject& deed = *title.GetDataObject("Listina");
  // The three texts are put together without a separator, hence "darovacíPrávní" in the expected
  // text. This pins their wording and order in one comparison.
  EXPECT_EQ(ItemText(deed, "Nazev") + ItemText(deed, "PravniMoc") + ItemText(deed, "Podani"),
            "Smlouva darovacíPrávní účinky zápisu ke dni 14.03.2011. Zápis proveden dne 30.03.2011."_cp);
  ASSERT_EQ(title.GetList("Opravneni")->GetCount(), 1);
  EXPECT_EQ(ItemText(LvItem(title, "Opravneni", 0), "Vlastnik.Prijmeni"), "Lipová"_cp);
  // A natural person's birth number is kept in the same item as a company's identification number;
  // the test of the three kinds of owners reads both from there.
  EXPECT_EQ(ItemText(LvItem(title, "Opravneni", 0), "Vlastnik.ICO"), "715301/0011");
}

// A house that is part of its parcel gets no entry of its own in "Stavby". The parcel carries it
// instead: the flag, the registry id, a ready description and one reference in "StavbySoucasti",
// from which the house's number and part of the municipality can be read.
TEST_F(LvXmlTest, AHouseThatIsPartOfItsParcelIsNamedByTheParcelAlone) {
  ASSERT_TRUE(Parse(Extract("lv-person.xml"))) << message;
  TKXDataObject& plot = LvItem(lv, "Pozemky", 0);
  EXPECT_EQ(ItemText(plot, "ParcelniCislo"), "st. 48");
  EXPECT_EQ(ItemText(plot, "DruhPozemku"), "zastavěná plocha a nádvoří"_cp);
  EXPECT_EQ(plot.GetDword("Vymera"), 183u);
  EXPECT_TRUE(plot.GetBool("StavbaJeSoucasti"));
  EXPECT_EQ(ItemText(plot, "IdStavba"), "2200101");
  EXPECT_EQ(plot.GetDword("StavbaIdx"), kEmptyDword) << "no building of the deed";
  EXPECT_EQ(ItemText(plot, "StavbaPopis"), "Horní Lhotka, č.p. 27"_cp);
  ASSERT_EQ(Ids(&plot, "StavbySoucasti"), (std::vector<std::string>{"2200101"}));
  TKXDataObject& house = LvItem(plot, "StavbySoucasti", 0);
  EXPECT_EQ(ItemText(house, "CP"), "27");
  EXPECT_EQ(ItemText(house, "CastObce"), "Horní Lhotka"_cp);
  EXPECT_EQ(house.GetDword("TypStavbyCode"), 0u) << "č.p.";
  // The reference also runs the other way: the house in the parcel's list names by registry id the
  // parcel it stands on.
  EXPECT_EQ(Ids(&house, "NaPozemcich"), (std::vector<std::string>{"3300101"}));
}

TEST_F(LvXmlTest, OwnersLandWithTheirKindNamesNumbersAndSharesWhereTheWindowsReadThem) {
  // One row for each kind of owner: 0 is a natural person, 1 a company and 2 spouses who own
  // together. The kind decides which items the name lands in, so each row names the item to look
  // at and the text expected there.
  struct Case {
    const char* file;
    std::uint32_t kind;
    const char* name;          // "Nazev", what the owners' column shows
    const char* number;        // "Vlastnik.ICO"
    const char* namedItem;     // where the name's own part lands
    const char* namedText;
  } const cases[] = {
      {"lv-person.xml", 0, nullptr, "715301/0011", "Vlastnik.Jmeno", "Bohdana"},
      {"lv-spouses.xml", 2, "SJM Jeřábek Kamil a Jeřábková Irena", "", "Vlastnik 2.Prijmeni", "Jeřábková"},
      {"lv-company.xml", 1, "Modrý dvůr s.r.o.", "99887701", "Vlastnik.Spolecnost", "Modrý dvůr s.r.o."},
  };
  for (const Case& c : cases) {
    // A new deed for each file keeps the count of one owner true. The counter in identification is
    // shared and keeps rising over the rows, which does no harm because no row looks at numbers.
    TKXDataClassObject deed{&DC_LV};
    AnsiString told;
    ASSERT_TRUE(ParseLvXml(identification, Extract(c.file), deed, told)) << c.file << ": " << told;
    ASSERT_EQ(deed.GetList("Vlastnici")->GetCount(), 1) << c.file;
    TKXDataObject& owner = LvItem(deed, "Vlastnici", 0);
    EXPECT_EQ(owner.GetDword("TypVlastnictviCode"), c.kind) << c.file;
    EXPECT_EQ(owner.GetDword("TypVztahuCode"), 0u) << c.file;
    EXPECT_EQ(ItemText(owner, "TypVztahu"), "Vlastnické právo"_cp) << c.file;
    EXPECT_FALSE(ItemText(owner, "Nazev").empty()) << c.file;
    // A null name means that the row expects just some text, which the line above checks. The
    // table holds UTF-8 pointers, so they are converted here at run time, where _cp could not be
    // used.
    if (c.name) EXPECT_EQ(ItemText(owner, "Nazev"), cp1250::FromUtf8(c.name)) << c.file;
    EXPECT_EQ(ItemText(owner, "Vlastnik.ICO"), c.number) << c.file;
    EXPECT_EQ(ItemText(owner, c.namedItem), cp1250::FromUtf8(c.namedText)) << c.file;
    // The share is held as numerator and denominator in two items, so sole ownership reads 1 and
    // 1.
    EXPECT_EQ(owner.GetQword("Podil 1"), 1u) << c.file;
    EXPECT_EQ(owner.GetQword("Podil 2"), 1u) << c.file;
  }
  TKXDataClassObject spouses{&DC_LV};
  AnsiString told;
  ASSERT_TRUE(ParseLvXml(identification, Extract("lv-spouses.xml"), spouses, told));
  // Spouses are one owner with two persons in it: the first under "Vlastnik.", the second under
  // "Vlastnik 2.", each with a registry id. This is why the count of owners above is 1 for this
  // file too.
  TKXDataObject& pair = LvItem(spouses, "Vlastnici", 0);
  EXPECT_EQ(ItemText(pair, "NazevSJM"), "SJM Jeřábek Kamil a Jeřábková Irena"_cp);
  EXPECT_EQ(ItemText(pair, "Vlastnik.Titul pred"), "Mgr.");
  EXPECT_EQ(ItemText(pair, "Vlastnik 2.Mesto"), "Dolní Brod"_cp);
  EXPECT_EQ(ItemText(pair, "Id Vlastnik 2"), "4400303");
}

// A birth number in the extract is what triggers a request to the registry. Both owners of the
// first extract lack one, so no request is made; the owner of the second has 715301/0011 and
// causes exactly one. Both extracts must be read whatever the registry answers.
TEST_F(LvXmlTest, OwnersWithANumberAreCompletedFromTheRegistryWithoutAsking) {
  services.answers[11].refusal = "Subjekt nenalezen.";
  ASSERT_TRUE(Parse(Extract("lv-house-owner.xml"))) << message;
  EXPECT_EQ(lv.GetList("Vlastnici")->GetCount(), 2) << "the owners of the units under the house are others'";
  EXPECT_EQ(ItemText(LvItem(lv, "Vlastnici", 1), "Vlastnik.Titul za"), "Ph.D.");
  EXPECT_EQ(LvItem(lv, "Vlastnici", 1).GetQword("Podil 2"), 2u);
  // Neither has a birth number in this extract: the registry is not asked.
  EXPECT_TRUE(services.requests.empty());

  TKXDataClassObject person{&DC_LV};
  AnsiString told;
  ASSERT_TRUE(ParseLvXml(identification, Extract("lv-person.xml"), person, told));
  // The fake gathers requests over the whole test. As the list was empty after the first extract,
  // the single request here belongs to the second.
  EXPECT_EQ(services.requests.size(), 1u);
}

// The opposite case to a house that is part of its parcel: the house is an entry of the deed in
// its own right. House and parcel then point to each other by the numbers given out in this
// reading, beside the registry ids they carry.
TEST_F(LvXmlTest, TheHouseOwnersDeedTakesTheHouseButNotTheUnitsOfOtherDeeds) {
  ASSERT_TRUE(Parse(Extract("lv-house-owner.xml"))) << message;
  EXPECT_EQ(lv.GetList("Jednotky")->GetCount(), 0);
  ASSERT_EQ(lv.GetList("Stavby")->GetCount(), 1);
  TKXDataObject& house = LvItem(lv, "Stavby", 0);
  TKXDataObject& plot = LvItem(lv, "Pozemky", 0);
  EXPECT_EQ(ItemText(house, "Id"), "2200640");
  EXPECT_EQ(ItemText(house, "ZpusobVyuziti"), "Bytový dům"_cp);
  EXPECT_FALSE(house.GetBool("JeSoucasti")) << "the house stands on the parcel on its own";
  // The house's "IdxParcela" holds the parcel's "Index", and the parcel's "StavbaIdx" below holds
  // the house's. Comparing with the items themselves, not with fixed numbers, keeps the test
  // independent of the order in which the sections are numbered.
  EXPECT_EQ(house.GetDword("IdxParcela"), plot.GetDword("Index"));
  EXPECT_FALSE(plot.GetBool("StavbaJeSoucasti"));
  EXPECT_EQ(ItemText(plot, "IdStavba"), "2200640");
  EXPECT_EQ(plot.GetDword("StavbaIdx"), house.GetDword("Index"));
  // The list holds the house although the parcel's "StavbaJeSoucasti" is false. A filled list
  // therefore does not mean that the house is part of the parcel; that is for the flag to say.
  EXPECT_EQ(Ids(&plot, "StavbySoucasti"), (std::vector<std::string>{"2200640"}));
}

// The company's deed holds a flat but not the house or land under it. Those appear as references
// inside the unit, with the registry id and the number of the deed they lie on, and rights name
// their persons and properties through the same kind of references.
TEST_F(LvXmlTest, AUnitNamesItsBuildingAndLandAndTheRightsNameTheirPersonsAndProperties) {
  ASSERT_TRUE(Parse(Extract("lv-company.xml"))) << message;
  ASSERT_EQ(lv.GetList("Jednotky")->GetCount(), 1);
  TKXDataObject& flat = LvItem(lv, "Jednotky", 0);
  EXPECT_EQ(ItemText(flat, "Id"), "1100701");
  EXPECT_EQ(ItemText(flat, "CisloStavby"), "640");
  EXPECT_EQ(ItemText(flat, "CisloJednotky"), "7");
  EXPECT_EQ(ItemText(flat, "ZpusobVyuziti"), "Byt");
  EXPECT_EQ(flat.GetDword("TypJednotkyCode"), 4u);
  // The unit's share has its own pair of items, "SPodil 1" over "SPodil 2", here 612/10000, and is
  // not to be mixed up with the owner's "Podil 1" and "Podil 2".
  EXPECT_EQ(flat.GetQword("SPodil 1"), 612u);
  EXPECT_EQ(flat.GetQword("SPodil 2"), 10000u);
  EXPECT_EQ(ItemText(flat, "IdStavba"), "2200640");
  EXPECT_EQ(flat.GetDword("StavbaIdx"), kEmptyDword) << "the house stands on another deed";
  ASSERT_EQ(Ids(&flat, "Budovy"), (std::vector<std::string>{"2200640"}));
  TKXDataObject& house = LvItem(flat, "Budovy", 0);
  EXPECT_EQ(ItemText(house, "LV"), "1640");
  EXPECT_EQ(Ids(&house, "NaPozemcich"), (std::vector<std::string>{"3300640"}));
  ASSERT_EQ(Ids(&flat, "Pozemky"), (std::vector<std::string>{"3300640"}));
  // The parcel in the unit's list carries more than an id: the flag and the area are filled as
  // well, although the parcel is no entry of this deed.
  EXPECT_TRUE(LvItem(flat, "Pozemky", 0).GetBool("StavbaJeSoucasti"));
  EXPECT_EQ(LvItem(flat, "Pozemky", 0).GetDword("Vymera"), 712u);

  ASSERT_EQ(lv.GetList("Sekce B1")->GetCount(), 1);
  TKXDataObject& easement = LvItem(lv, "Sekce B1", 0);
  EXPECT_EQ(ItemText(easement, "TypPravnihoVztahu"), "Věcné břemeno chůze a jízdy"_cp);
  // The two sides of the easement are kept apart: the flat 1100701 of this deed benefits, the
  // parcel 3300699 bears it. Swapping the sides would turn a benefit into a burden, so both are
  // checked.
  EXPECT_EQ(Ids(easement.GetDataObject("OpravnenyProNemovitost"), "Jednotky"), (std::vector<std::string>{"1100701"}));
  EXPECT_EQ(Ids(easement.GetDataObject("PovinnyKNemovitosti"), "Pozemky"), (std::vector<std::string>{"3300699"}));
  EXPECT_EQ(ItemText(LvItem(*easement.GetDataObject("PovinnyKNemovitosti"), "Pozemky", 0), "ParcelniCislo"), "905/2");

  ASSERT_EQ(lv.GetList("Sekce C")->GetCount(), 1);
  TKXDataObject& pledge = LvItem(lv, "Sekce C", 0);
  EXPECT_EQ(ItemText(pledge, "PopisPravnihoVztahu"), "k zajištění pohledávky ve výši 2 400 000 Kč"_cp);
  EXPECT_EQ(ItemText(pledge, "PoradiKDatu"), "09.02.2021 10:12");
  // A right can have persons and properties on either side. In the pledge the bank is the entitled
  // person, while the company and its flat are the obliged person and property.
  TKXDataObject& bank = LvItem(*pledge.GetDataObject("OpravnenyProOsobu"), "Osoby", 0);
  EXPECT_EQ(ItemText(bank, "Vlastnik.ICO"), "67203915");
  EXPECT_EQ(ItemText(bank, "Vlastnik.Spolecnost"), "Vzorová hypoteční banka, a.s."_cp);
  EXPECT_EQ(Ids(pledge.GetDataObject("PovinnyKOsobe"), "Osoby"), (std::vector<std::string>{"4400201"}));
  EXPECT_EQ(Ids(pledge.GetDataObject("PovinnyKNemovitosti"), "Jednotky"), (std::vector<std::string>{"1100701"}));
  TKXDataObject& deed = LvItem(pledge, "Listiny", 0);
  EXPECT_EQ(ItemText(deed, "Id"), "6600721");
  EXPECT_EQ(ItemText(deed, "IdRizeni"), "V-355/2021-798");
  EXPECT_EQ(ItemText(deed, "PravniMoc") + ItemText(deed, "Podani"),
            "Právní účinky zápisu ke dni 09.02.2021. Zápis proveden dne 01.03.2021."_cp);
  EXPECT_EQ(lv.GetList("Sekce D")->GetCount(), 0) << "the empty entry of D is none";
}

TEST_F(LvXmlTest, UnusableTextIsRefusedWithAMessage) {
  const std::string extract = Extract("lv-company.xml");
  const std::string newer = Extract("lv-two-owners-3.0.xml");
  // The expected text is a fragment of the message, looked up with find, so the wording around it
  // may change without breaking a row. Rows cover both layouts, since each must refuse damaged
  // text and a missing deed.
  struct Case {
    const char* what;
    std::string bytes;
    const char* told;
  } const cases[] = {
      {"truncated", extract.substr(0, extract.size() / 2), "poškozené nebo neúplné"_cp},
      {"empty", "", "prázdný"_cp},
      {"another root", "<LV><cislo>1</cislo></LV>", "Program čte pouze výpis"_cp},
      {"no header", "<VypisZKatastruNemovitosti><LIST_TEXT><TEXTY/></LIST_TEXT></VypisZKatastruNemovitosti>",
       "ZAHLAVI_LV"},
      {"document type", "<!DOCTYPE VypisZKatastruNemovitosti [<!ENTITY x \"y\">]><VypisZKatastruNemovitosti/>",
       "obsahuje deklaraci typu dokumentu (DOCTYPE), kterou výpis z katastru nemovitostí nemá"_cp},
      {"document type alone", "<!DOCTYPE VypisZKatastruNemovitosti><VypisZKatastruNemovitosti/>",
       "deklaraci typu dokumentu (DOCTYPE)"_cp},
      {"3.0 truncated", newer.substr(0, newer.size() / 2), "poškozené nebo neúplné"_cp},
      {"3.0 without its namespace", "<vypisZKatastruNemovitosti><listyVlastnictvi/></vypisZKatastruNemovitosti>",
       "neuvádí jmenný prostor své verze, takže nelze poznat, ve které verzi je. Výpis ve verzi 3.0 má jmenný prostor "
       "urn:cz:gov:cuzk:iskn:sestavy:VypisZKatastruNemovitosti:3.0."_cp},
      {"a later version", "<vypisZKatastruNemovitosti xmlns=\"urn:cz:gov:cuzk:iskn:sestavy:VypisZKatastruNemovitosti:4.0\"/>",
       "Program čte výpis ve verzi 1.0 a 3.0."_cp},
      {"3.0 without a deed",
       "<vypisZKatastruNemovitosti xmlns=\"urn:cz:gov:cuzk:iskn:sestavy:VypisZKatastruNemovitosti:3.0\"><obecneUdaje/>"
       "<listyVlastnictvi/></vypisZKatastruNemovitosti>",
       "listVlastnictvi"},
  };
  for (const Case& c : cases) {
    TKXDataClassObject fresh{&DC_LV};
    AnsiString told;
    // A refusal shows in the returned false and in the reason left in the message; the checks that
    // follow hold the reader to having changed neither the deed nor the counter.
    EXPECT_FALSE(ParseLvXml(identification, c.bytes, fresh, told)) << c.what;
    EXPECT_NE(told.find(c.told), AnsiString::npos) << c.what << ": " << told;
    // Refused whole: nothing of it in the deed, no number handed out.
    EXPECT_EQ(fresh.GetList("Vlastnici")->GetCount(), 0) << c.what;
    EXPECT_EQ(ItemText(fresh, "Nazev"), "") << c.what;
    // The counter object is shared by all the rows, so a number taken in one of them would show in
    // that row and in those after it.
    EXPECT_EQ(identification.GetDword("Last LV ID"), 10u) << c.what;
  }
}

// Gaps in the content do not refuse the extract. The reader goes on, leaves the item empty or at
// its default and adds a sentence to the message; the test damages a good extract in several
// places at once to see each warning beside the others.
TEST_F(LvXmlTest, WhatTheFileLacksOrTheCodeListsDoNotKnowIsLeftEmptyWithAWarning) {
  std::string extract = Extract("lv-person.xml");
  // The length 18 covers the tag (10), "zahrada" (7) and the "<" of the closing tag (1), so the
  // element stays well formed. Should the fixture no longer hold the text, find gives npos and
  // replace throws, and the test cannot pass on an unchanged extract.
  extract.replace(extract.find("<DRUH_POZ>zahrada<"), 18, "<DRUH_POZ>vřesoviště<");
  // Here the length is 16 for the tag, 3 for "655" and 1 for the "<" that follows. The new value
  // begins with a digit on purpose: "4x2" must not be taken as an area of 4.
  extract.replace(extract.find("<VYMERA_PARCELY>655<"), 20, "<VYMERA_PARCELY>4x2<");
  const std::size_t names = extract.find("<prijmeni>Lipová</prijmeni><jmeno>Bohdana</jmeno><titul_pred>Ing.</titul_pred></OPSUB");
  extract.erase(extract.find("<prijmeni>Lipová</prijmeni>"), 27);
  extract.erase(names - 27, 27);
  ASSERT_TRUE(Parse(extract));
  EXPECT_NE(message.find("Neznámý kód druhu pozemku \"vřesoviště\"."_cp), AnsiString::npos) << message;
  EXPECT_NE(message.find("Výpis neuvádí jméno oprávněného 4400101."_cp), AnsiString::npos) << message;
  EXPECT_NE(message.find("Výměra parcely 112/4 ve výpisu není číslo (\"4x2\"), parcela je bez výměry."_cp),
            AnsiString::npos)
      << message;
  TKXDataObject& owner = LvItem(lv, "Vlastnici", 0);
  EXPECT_EQ(ItemText(owner, "Vlastnik.Prijmeni"), "");
  // The unknown kind of land is kept as the extract writes it, so the word is not lost to the
  // reader of the listing; just its code has no match.
  EXPECT_EQ(ItemText(LvItem(lv, "Pozemky", 1), "DruhPozemku"), "vřesoviště"_cp);
  // The expected code is read from a newly made parcel, which gives the default of the class
  // without writing its value here.
  EXPECT_EQ(LvItem(lv, "Pozemky", 1).GetDword("DruhPozemkuCode"), TKXDataClassObject(&DC_LV_POZEMEK).GetDword("DruhPozemkuCode"));
  // An unreadable area is the empty value, which differs from an area of zero.
  EXPECT_EQ(LvItem(lv, "Pozemky", 1).GetDword("Vymera"), kEmptyDword);
}

// With one owner in the extract a missing share can only be the whole, so 1/1 is filled in
// silently. With several, the rest cannot be divided without guessing: the share becomes 0/0 and a
// warning names the owner.
TEST_F(LvXmlTest, AShareTheExtractLeavesOutIsTheWholeForTheOnlyOwnerAndNeverGuessedAmongSeveral) {
  struct Case {
    const char* file;
    const char* share;  // the owner's share as the fixture writes it, taken out
    std::uint64_t numerator;
    std::uint64_t denominator;
    // Both outcomes are checked: a row with false requires that the sentence is absent, not merely
    // that the share is right.
    bool warned;
  } const cases[] = {
      {"lv-person.xml", "<PODIL><citatel>1</citatel><jmenovatel>1</jmenovatel></PODIL>", 1, 1, false},
      {"lv-two-owners.xml", "<PODIL><citatel>1</citatel><jmenovatel>2</jmenovatel></PODIL>", 0, 0, true},
      {"lv-two-owners-3.0.xml", "<ct:podil><ct:citatel>1</ct:citatel><ct:jmenovatel>2</ct:jmenovatel></ct:podil>", 0, 0,
       true},
      // Beside an appurtenant co-owner the reader leaves out, the owner it reads is not the only one.
      {"lv-simplified.xml", "<PODIL><citatel>5</citatel><jmenovatel>6</jmenovatel></PODIL>", 0, 0, true},
      {"lv-simplified-3.0.xml", "<ct:podil><ct:citatel>5</ct:citatel><ct:jmenovatel>6</ct:jmenovatel></ct:podil>", 0, 0,
       true},
  };
  for (const Case& c : cases) {
    std::string extract = Extract(c.file);
    // Cuts out the first occurrence alone, which is the share of the owner checked below at
    // position 0. The same text may stand again for another owner, as in two halves, and must stay
    // there. If the share is not found, erase throws.
    extract.erase(extract.find(c.share), std::string(c.share).size());
    TKXDataClassObject deed{&DC_LV};
    AnsiString told;
    ASSERT_TRUE(ParseLvXml(identification, extract, deed, told)) << c.file << ": " << told;
    TKXDataObject& owner = LvItem(deed, "Vlastnici", 0);
    EXPECT_EQ(owner.GetQword("Podil 1"), c.numerator) << c.file;
    EXPECT_EQ(owner.GetQword("Podil 2"), c.denominator) << c.file;
    // The sentence is searched for within the message because the simplified extracts also report
    // the co-owner that is left out. The owner's name is already in Windows-1250 and is joined as
    // it stands.
    EXPECT_EQ(told.find("Výpis neuvádí podíl oprávněného "_cp + ItemText(owner, "Nazev") + ".") != AnsiString::npos,
              c.warned)
        << c.file << ": " << told;
  }
}

TEST_F(LvXmlTest, NamesAreJoinedWithoutTheirMissingPartsAndASpouseWithoutSurnameIsWarnedOf) {
  for (const char* file : {"lv-two-owners.xml", "lv-two-owners-3.0.xml"}) {
    std::string extract = Extract(file);
    // Each file uses one of the two spellings of the element; searching for the other finds
    // nothing and does no harm. All occurrences are cut, and the search starts again from the
    // beginning because each cut shifts the text behind it.
    for (const char* surname : {"<bsm2_prijmeni>Dvořáková</bsm2_prijmeni>", "<ct:prijmeni>Dvořáková</ct:prijmeni>"})
      for (std::size_t at = extract.find(surname); at != std::string::npos; at = extract.find(surname))
        extract.erase(at, std::string(surname).size());
    TKXDataClassObject deed{&DC_LV};
    AnsiString told;
    ASSERT_TRUE(ParseLvXml(identification, extract, deed, told)) << file << ": " << told;
    TKXDataObject& spouses = LvItem(deed, "Vlastnici", 0);
    // The missing surname leaves no gap: "a Dvořáková Marta" becomes "a Marta" with a single
    // space. The joint name is the same in "NazevSJM" and in "Nazev".
    EXPECT_EQ(ItemText(spouses, "NazevSJM"), "SJM Dvořák Aleš a Marta"_cp) << file;
    EXPECT_EQ(ItemText(spouses, "Nazev"), "SJM Dvořák Aleš a Marta"_cp) << file;
    EXPECT_NE(told.find("Výpis neuvádí příjmení jednoho z manželů oprávněného 4405121."_cp), AnsiString::npos)
        << file << ": " << told;
  }
}

// What the listing, the report and the exports read of a deed, item by item, so that two deeds
// can be compared as a whole.
std::string TwinDeedItems(TKXDataObject& item, std::initializer_list<const char*> names) {
  std::string text;
  for (const char* name : names) {
    text += std::string(name) + "=";
    // The type held under each name decides how it is read, so callers can list names without
    // knowing types. A list adds just its count here; what it contains is compared through
    // TwinDeedList.
    switch (item.TestData(name)) {
      case dtDword: text += std::to_string(item.GetDword(name)); break;
      case dtQword: text += std::to_string(item.GetQword(name)); break;
      case dtBool: text += item.GetBool(name) ? "1" : "0"; break;
      case dtList: text += std::to_string(item.GetList(name)->GetCount()); break;
      default: text += ItemText(item, name);
    }
    text += "; ";
  }
  // Each object ends with a line break, so when two deeds differ googletest can show the lines
  // that do, not two long strings.
  return text + "\n";
}

// Writes the list's name and then each item through the given function, in list order. The name
// keeps sections apart, so an item that moved to another list makes a difference. A null owner
// gives the heading alone, the same text as an empty list. Lambdas passed here must capture
// nothing, as the parameter is a plain function pointer.
std::string TwinDeedList(TKXDataObject* owner, const char* list, std::string (*items)(TKXDataObject&)) {
  std::string text = std::string(list) + ":\n";
  for (std::uint16_t i = 0; owner && i < owner->GetList(list)->GetCount(); ++i) text += items(LvItem(*owner, list, i));
  return text;
}

// Used for owners of the deed and for persons named in rights, so it is limited to what describes
// the person; TwinOwnerItems adds number, relation and share.
std::string TwinPersonItems(TKXDataObject& person) {
  return TwinDeedItems(person, {"Id", "TypVlastnictviCode", "Nazev", "NazevSJM", "Adresa", "Adresa 1", "Adresa 2",
                            "Vlastnik.Titul pred", "Vlastnik.Jmeno", "Vlastnik.Prijmeni", "Vlastnik 2.Titul pred",
                            "Vlastnik 2.Prijmeni", "Vlastnik.Spolecnost", "Vlastnik.ICO", "Id Vlastnik 1",
                            "Id Vlastnik 2", "IdSJM"});
}

std::string TwinOwnerItems(TKXDataObject& owner) {
  return TwinPersonItems(owner) + TwinDeedItems(owner, {"Index", "TypVztahu", "TypVztahuCode", "Podil 1", "Podil 2"});
}

// References to parcels, buildings and units all pass through here. The parcel number is written
// just where the object holds it as text, so the other kinds are not asked for an item they lack.
std::string TwinReferenceItems(TKXDataObject& reference) {
  return TwinDeedItems(reference, {"Id", "IdLV", "LV"}) +
         (reference.TestData("ParcelniCislo") == dtString ? TwinDeedItems(reference, {"ParcelniCislo"}) : std::string());
}

// "Bonity" comes twice on purpose: among the names it gives the count of soil ratings, and as a
// list it gives their codes and areas. Numbers such as "Index" and "StavbaIdx" are compared too,
// so both layouts must be numbered in the same order.
std::string TwinParcelItems(TKXDataObject& parcel) {
  return TwinDeedItems(parcel, {"Index", "Id", "IdLV", "LV", "ParcelniCislo", "CislovaniCode", "TypParcelyCode",
                            "TypParcely", "PuvodParcelyCode", "PuvodParcely", "Vymera",
                            "DruhPozemkuCode", "DruhPozemku", "ZpusobOchrany", "StavbaJeSoucasti", "IdStavba",
                            "StavbaIdx", "StavbaPopis", "Bonity"}) +
         TwinDeedList(&parcel, "StavbySoucasti", TwinReferenceItems) + TwinDeedList(&parcel, "Bonity", [](TKXDataObject& soil) {
           return TwinDeedItems(soil, {"BPEJ", "Vymera"});
         });
}

std::string TwinBuildingItems(TKXDataObject& building) {
  return TwinDeedItems(building, {"Index", "Id", "IdLV", "LV", "CastObce", "CP", "TypStavbyCode", "TypStavby",
                              "ZpusobVyuzitiCode", "ZpusobVyuziti", "IdParcela", "IdxParcela", "PozemekPopis"}) +
         TwinDeedList(&building, "NaPozemcich", TwinReferenceItems);
}

// The unit's parcels are written with area, kind of land and the flag on top of the plain
// reference, since the reader fills these in for them.
std::string TwinUnitItems(TKXDataObject& unit) {
  return TwinDeedItems(unit, {"Index", "Id", "IdLV", "LV", "CastObce", "CisloStavby", "CisloJednotky", "TypJednotkyCode",
                          "TypJednotky", "ZpusobVyuzitiCode", "ZpusobVyuziti", "SPodil 1", "SPodil 2", "IdStavba",
                          "IdParcela", "StavbaPopis", "PozemekPopis"}) +
         TwinDeedList(&unit, "Budovy", TwinReferenceItems) + TwinDeedList(&unit, "Pozemky", [](TKXDataObject& parcel) {
           return TwinReferenceItems(parcel) + TwinDeedItems(parcel, {"Vymera", "DruhPozemku", "StavbaJeSoucasti"});
         });
}

// The part common to the deed record of a title and those listed under a right; for the latter
// TwinRightItems writes the "Id" in front.
std::string TwinDeedRecordItems(TKXDataObject& deed) {
  return TwinDeedItems(deed, {"IdRizeni", "Nazev", "PravniMoc"});
}

std::string TwinBuildingRightItems(TKXDataObject& right) {
  return TwinDeedItems(right, {"Index", "Id", "IdLV", "LV", "Konec platnosti", "Ucely prava stavby", "PozemekId",
                               "IdParcela", "PCKmen", "StavbaJeSoucasti", "PozemekIdx", "Ucel prava stavby"}) +
         TwinDeedList(&right, "Pozemky", TwinReferenceItems);
}

// The persons' sides hold one list, "Osoby", and the properties' sides hold three. A side may be
// null, as TwinDeedList copes with that.
std::string TwinRightItems(TKXDataObject& right) {
  std::string text = TwinDeedItems(right, {"Index", "Id", "TypPravnihoVztahu", "PopisPravnihoVztahu", "PoradiKDatu"});
  for (const char* side : {"OpravnenyProOsobu", "PovinnyKOsobe"}) text += TwinDeedList(right.GetDataObject(side), "Osoby", TwinPersonItems);
  for (const char* side : {"OpravnenyProNemovitost", "PovinnyKNemovitosti"})
    for (const char* list : {"Pozemky", "Stavby", "Jednotky"}) text += TwinDeedList(right.GetDataObject(side), list, TwinReferenceItems);
  return text + TwinDeedList(&right, "Listiny", [](TKXDataObject& deed) { return TwinDeedItems(deed, {"Id"}) + TwinDeedRecordItems(deed); });
}

// The deed record is dereferenced unchecked, unlike the sides of a right, so each title compared
// here must have its "Listina".
std::string TwinTitleItems(TKXDataObject& title) {
  return TwinDeedItems(title, {"Index", "IdRizeni"}) + TwinDeedRecordItems(*title.GetDataObject("Listina")) +
         TwinDeedList(&title, "Opravneni", [](TKXDataObject& acquirer) {
           return TwinDeedItems(acquirer, {"Vlastnik.Titul pred", "Vlastnik.Jmeno", "Vlastnik.Prijmeni"});
         });
}

// Joins the header items and all nine sections in a fixed order. Two deeds give equal text only if
// their sections hold the same items in the same sequence; an item that is to count in the
// comparison has to be named in one of the functions above.
std::string TwinWholeDeed(TKXDataObject& lv) {
  return TwinDeedItems(lv, {"IdKN", "Nazev", "LV", "KU code", "KU TXT", "Obec code", "Obec TXT", "Okres code", "Okres TXT",
                        "Vyhotoveni", "Ciselne rady", "IsFromXML"}) +
         TwinDeedList(&lv, "Vlastnici", TwinOwnerItems) + TwinDeedList(&lv, "Pozemky", TwinParcelItems) +
         TwinDeedList(&lv, "Stavby", TwinBuildingItems) + TwinDeedList(&lv, "Jednotky", TwinUnitItems) +
         TwinDeedList(&lv, "Prava stavby", TwinBuildingRightItems) + TwinDeedList(&lv, "Sekce B1", TwinRightItems) +
         TwinDeedList(&lv, "Sekce C", TwinRightItems) + TwinDeedList(&lv, "Sekce D", TwinRightItems) + TwinDeedList(&lv, "Sekce E", TwinTitleItems);
}

TEST_F(LvXmlTest, TheSameDeedInTheRegistrysLayouts10And30IsTheSameDeed) {
  TKXDataClassObject older{&DC_LV};
  TKXDataClassObject newer{&DC_LV};
  AnsiString toldOlder;
  AnsiString toldNewer;
  // Each reading has its own counter, because the text compared contains the numbers given out.
  // With a shared one the second deed would go on where the first ended, and each "Index" in it
  // would differ.
  TKXDataClassObject counterOlder{&DC_LISTY_VLASTNICTVI};
  TKXDataClassObject counterNewer{&DC_LISTY_VLASTNICTVI};
  ASSERT_TRUE(ParseLvXml(counterOlder, Extract("lv-two-owners.xml"), older, toldOlder)) << toldOlder;
  ASSERT_TRUE(ParseLvXml(counterNewer, Extract("lv-two-owners-3.0.xml"), newer, toldNewer)) << toldNewer;
  EXPECT_EQ(toldOlder, "");
  EXPECT_EQ(toldNewer, "");
  EXPECT_EQ(TwinWholeDeed(newer), TwinWholeDeed(older));
  // Equal counters show that both readings used up the same amount of numbers, including any not
  // visible in the compared items.
  EXPECT_EQ(counterNewer.GetDword("Last LV ID"), counterOlder.GetDword("Last LV ID"));

  // What the deed holds, once, in the program's terms.
  EXPECT_EQ(ItemText(newer, "Vyhotoveni"), "14.11.2026 00:00");
  ASSERT_EQ(newer.GetList("Vlastnici")->GetCount(), 2);
  EXPECT_EQ(ItemText(LvItem(newer, "Vlastnici", 0), "Nazev"), "SJM Dvořák Aleš a Dvořáková Marta"_cp);
  EXPECT_EQ(LvItem(newer, "Vlastnici", 1).GetQword("Podil 2"), 2u);
  ASSERT_EQ(newer.GetList("Pozemky")->GetCount(), 2);
  EXPECT_EQ(ItemText(LvItem(newer, "Pozemky", 0), "ParcelniCislo"), "st. 215");
  EXPECT_EQ(LvItem(newer, "Pozemky", 1).GetDword("Vymera"), 512u);
  ASSERT_EQ(newer.GetList("Stavby")->GetCount(), 1);
  EXPECT_EQ(ItemText(LvItem(newer, "Stavby", 0), "ZpusobVyuziti"), "Garáž"_cp);
  EXPECT_EQ(LvItem(newer, "Stavby", 0).GetDword("TypStavbyCode"), 2u) << "bez čp/če";
  ASSERT_EQ(newer.GetList("Jednotky")->GetCount(), 1);
  EXPECT_EQ(LvItem(newer, "Jednotky", 0).GetQword("SPodil 1"), 450u);
  ASSERT_EQ(newer.GetList("Prava stavby")->GetCount(), 1);
  EXPECT_EQ(ItemText(LvItem(newer, "Prava stavby", 0), "Konec platnosti"), "31.12.2099");
  EXPECT_EQ(ItemText(LvItem(newer, "Prava stavby", 0), "Ucely prava stavby"), "stavba garáže"_cp);
  ASSERT_EQ(newer.GetList("Sekce C")->GetCount(), 1);
  EXPECT_EQ(ItemText(LvItem(newer, "Sekce C", 0), "PoradiKDatu"), "09.02.2021 10:12");
}

// A deed of parcels of the simplified register alone, with an appurtenant co-owner beside its
// owner and a district named without its statistical code.
TEST_F(LvXmlTest, ParcelsOfTheSimplifiedRegisterAreParcelsOfTheDeedInBothLayouts) {
  // The texts of both layouts are gathered in the order of the files, 1.0 first, and compared
  // after the loop. An ASSERT that fails inside ends the test, so the comparison is reached only
  // with both filled.
  std::string deeds[2];
  int layout = 0;
  for (const char* file : {"lv-simplified.xml", "lv-simplified-3.0.xml"}) {
    // Adds the file's name to each failure in this round, as the checks below are the same for
    // both layouts.
    SCOPED_TRACE(file);
    TKXDataClassObject deed{&DC_LV};
    TKXDataClassObject counter{&DC_LISTY_VLASTNICTVI};
    AnsiString told;
    ASSERT_TRUE(ParseLvXml(counter, Extract(file), deed, told)) << told;
    // The whole message is compared, so leaving out the appurtenant co-owner must be the one thing
    // reported; the district without its code brings no warning.
    EXPECT_EQ(told, "Výpis uvádí přídatné spoluvlastnictví k nemovitosti, program je nenačítá."_cp);
    ASSERT_EQ(deed.GetList("Pozemky")->GetCount(), 2);
    struct Expected {
      const char* number;
      // The origin comes as a code and a text that must agree: 1 goes with "Pozemkový katastr", 0
      // with "Evidence nemovitostí".
      std::uint32_t origin;
      const char* originText;
      std::uint32_t area;
    } const parcels[] = {{"1203/1", 1, "Pozemkový katastr"_cp, 1520}, {"1210", 0, "Evidence nemovitostí"_cp, 845}};
    for (std::uint16_t i = 0; i < 2; ++i) {
      TKXDataObject& parcel = LvItem(deed, "Pozemky", i);
      EXPECT_EQ(ItemText(parcel, "ParcelniCislo"), parcels[i].number);
      EXPECT_EQ(parcel.GetDword("CislovaniCode"), 1u);
      EXPECT_EQ(parcel.GetDword("TypParcelyCode"), 1u) << "a parcel of the simplified register";
      EXPECT_EQ(ItemText(parcel, "TypParcely"), "Parcela ZE");
      EXPECT_EQ(parcel.GetDword("PuvodParcelyCode"), parcels[i].origin);
      EXPECT_EQ(ItemText(parcel, "PuvodParcely"), parcels[i].originText);
      EXPECT_EQ(parcel.GetDword("Vymera"), parcels[i].area);
      EXPECT_EQ(ItemText(parcel, "LV"), "711");
    }
    ASSERT_EQ(deed.GetList("Vlastnici")->GetCount(), 1) << "the appurtenant co-owner is left out, not read nameless";
    EXPECT_EQ(ItemText(LvItem(deed, "Vlastnici", 0), "Nazev"), "Radim Zelenka");
    // The owner keeps the 5/6 written in the extract. The share is not raised to the whole,
    // although he is the sole owner left in the list.
    EXPECT_EQ(LvItem(deed, "Vlastnici", 0).GetQword("Podil 1"), 5u);
    EXPECT_EQ(ItemText(deed, "Okres TXT"), "Plzeň-sever"_cp);
    EXPECT_EQ(ItemText(deed, "Okres code"), "");
    ASSERT_EQ(deed.GetList("Sekce E")->GetCount(), 1);
    EXPECT_EQ(DeedText(LvItem(deed, "Sekce E", 0).GetDataObject("Listina")),
              "Kupní smlouva Právní účinky zápisu ke dni 12.03.2019."_cp);
    deeds[layout++] = TwinWholeDeed(deed);
  }
  EXPECT_EQ(deeds[1], deeds[0]);
}

// A unit's building names its parcel without the deed it lies on, which the unit's own list of
// parcels names: the building's parcel takes it from there.
TEST_F(LvXmlTest, AParcelNamedWithoutItsDeedTakesItWhereTheExtractNamesItElsewhere) {
  std::string extract = Extract("lv-two-owners-3.0.xml");
  const std::string sheet = "<ct:lv><ct:id>7709000</ct:id><ct:cislo>900</ct:cislo></ct:lv>";
  // The last mention of the deed is cut, the one at the building's parcel, and the earlier one in
  // the unit's own list stays for the reader to find. Using find here would cut the source and
  // leave the copy, and nothing would be filled in.
  extract.erase(extract.rfind(sheet), sheet.size());
  ASSERT_TRUE(Parse(extract)) << message;
  TKXDataObject& house = LvItem(LvItem(lv, "Jednotky", 0), "Budovy", 0);
  EXPECT_EQ(ItemText(LvItem(house, "NaPozemcich", 0), "LV"), "900");
  // The caption shown to the user is checked as well: it names the deed beside the parcel number,
  // which is what the filled-in number is needed for.
  EXPECT_EQ(FcParcelListCaption(house.GetList("NaPozemcich")), "st. 600, LV 900");
}

TEST_F(LvXmlTest, WarningsAreToldOnceAndNotWithoutEnd) {
  std::string parcels;
  // Each round adds one kind of land of its own and one "x0". That makes 60 parcels with 30
  // different unknown kinds, "x0" among them 31 times: enough to test both the repeats and the
  // limit.
  for (int i = 0; i < 30; ++i)
    parcels += "<PARCELA><DRUH_POZ>x" + std::to_string(i) + "</DRUH_POZ></PARCELA><PARCELA><DRUH_POZ>x0</DRUH_POZ></PARCELA>";
  ASSERT_TRUE(Parse("<VypisZKatastruNemovitosti><LIST_TEXT><TEXTY><ZAHLAVI_LV><CISLO_LV>5</CISLO_LV></ZAHLAVI_LV>"
                    "<POZEMKY>" + parcels + "</POZEMKY></TEXTY></LIST_TEXT></VypisZKatastruNemovitosti>"));
  // The limit applies to warnings alone; all 60 parcels are still read.
  EXPECT_EQ(lv.GetList("Pozemky")->GetCount(), 60);
  // Sentences are separated by line breaks with none at the end, so 20 breaks mean 21 lines, one
  // of which says that further warnings were left out.
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 20) << message;
  // Looks for a second "x0" starting one character after the first.
  EXPECT_EQ(message.find("\"x0\"", message.find("\"x0\"") + 1), AnsiString::npos) << "told twice";
  EXPECT_NE(message.find("Další upozornění byla vynechána."_cp), AnsiString::npos);
}

TEST_F(LvXmlTest, AnExtractWithoutOwnersOrPropertiesIsReadWithWordsOfWhatItLacks) {
  const std::string layouts[] = {
      "<VypisZKatastruNemovitosti><LIST_TEXT><TEXTY><ZAHLAVI_LV><CISLO_LV>5</CISLO_LV></ZAHLAVI_LV></TEXTY></LIST_TEXT>"
      "</VypisZKatastruNemovitosti>",
      "<vypisZKatastruNemovitosti xmlns=\"urn:cz:gov:cuzk:iskn:sestavy:VypisZKatastruNemovitosti:3.0\"><listyVlastnictvi>"
      "<listVlastnictvi><cislo>5</cislo></listVlastnictvi></listyVlastnictvi></vypisZKatastruNemovitosti>",
  };
  for (const std::string& extract : layouts) {
    TKXDataClassObject deed{&DC_LV};
    AnsiString told;
    ASSERT_TRUE(ParseLvXml(identification, extract, deed, told)) << told;
    EXPECT_EQ(ItemText(deed, "Nazev"), "5");
    // The full text is compared, which also fixes the order of the two sentences, the line break
    // between them and that none follows the last.
    EXPECT_EQ(told, "Výpis neuvádí žádného vlastníka.\nVýpis neobsahuje žádnou parcelu, stavbu, jednotku ani právo stavby."_cp);
  }
}

TEST_F(LvXmlTest, AFileIsReadWholeOrRefusedByName) {
  TempDir dir;
  const std::string path = dir.Write("extract.xml", Extract("lv-company.xml"));
  EXPECT_TRUE(LoadLvXmlFile(identification, path, lv, message)) << message;
  EXPECT_EQ(ItemText(lv, "Nazev"), "1702");

  TKXDataClassObject other{&DC_LV};
  // The name is built inside the test's own directory, where just extract.xml was written, so the
  // file is sure to be missing.
  const std::string missing = dir.Path() + "/missing.xml";
  EXPECT_FALSE(LoadLvXmlFile(identification, missing, other, message));
  // The earlier call used the same message, so a full match also shows that none of its text stays
  // in front of the new one. The path is put in unchanged, which lets the user see which file was
  // meant.
  EXPECT_EQ(message, "Soubor " + missing + " nejde otevřít. Soubor je buď poškozen nebo neexistuje."_cp);
}

}  // namespace
