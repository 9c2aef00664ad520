/*
 * Checks how the owner texts of the cadastre viewer become owner and address records. The first
 * fixture works on records alone: comma-separated texts are split into name, street, town and
 * state, and rows of joint owners fill two partners. Its message sink shows whether a text was
 * reported as unexpected. The second fixture imports single owners against a test server, because
 * their import asks the registry by name and falls back on the text. There the server's answer has
 * to be set before the row is imported.
 */
#include "services/cadastre/viewer/OwnerRecords.h"

#include "core/data/KXDataClassObject.h"
#include "appraisal/document/records/CommonRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/webdesk/WebDeskRecords.h"
#include "tests/services/cadastre/KatastrVerificationFixture.h"
#include "tests/support/MessageSink.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using wsdpreply::Element;
using wsdpreply::Text;

using PersonItems = std::map<std::string, std::string>;

// The person items of the record as they came out; items not named are not compared.
void ExpectPerson(TKXDataObject& person, const PersonItems& items, const std::string& what) {
  // An expected empty string demands that the item is empty, which is stricter than leaving the
  // item out of the map.
  for (const auto& [item, value] : items) EXPECT_STREQ(person.GetString(item.c_str()).c_str(), value.c_str()) << what << " " << item;
}

class ViewerOwnerRecordsTest : public ::testing::Test {
 protected:
  TKXDataClassObject owner{&DC_LV_VLASTNIK};
  // The nested address record of the first partner; the second one is a separate item, "Vlastnik
  // 2".
  TKXDataObject& Person() { return *owner.GetDataObject("Vlastnik"); }
  MessageSink boxes;
};

// The comma-separated parts decide the reading. Five parts are name, street, town part, postcode
// with town, and state. With four, the last part decides: "62800 Brno" starts with a number, so
// "Líšeň" is a part of that town and the state becomes "ČR"; "Rakousko" does not, so it is the
// state and "Wien" the town. With two, the second part goes whole into the town.
TEST_F(ViewerOwnerRecordsTest, ARecordIsReadByItsNumberOfParts) {
  struct Case {
    const char* text;
    PersonItems items;
    // Whether exactly one message box is expected. A reported record is still filled as far as it
    // can be read, so such cases list items too.
    bool told;
  } const cases[] = {
      {"Novák Jan, Dlouhá 12, Smíchov, 15000 Praha, Slovensko"_cp,
       {{"Prijmeni", "Novák"_cp}, {"Jmeno", "Jan"}, {"Ulice", "Dlouhá"_cp}, {"CP", "12"}, {"CO", ""},
        {"PSC", "15000"}, {"Mesto", "Praha - Smíchov"_cp}, {"Stat", "Slovensko"}},
       false},
      {"Novák Jan Ing., Dlouhá 12/3, 11000 Praha"_cp,
       {{"Prijmeni", "Novák"_cp}, {"Jmeno", "Jan"}, {"Titul pred", "Ing."}, {"Ulice", "Dlouhá"_cp}, {"CP", "12"},
        {"CO", "3"}, {"PSC", "11000"}, {"Mesto", "Praha"}},
       false},
      {"Novák Jan, Dlouhá 12, Líšeň, 62800 Brno"_cp, {{"PSC", "62800"}, {"Mesto", "Brno - Líšeň"_cp}, {"Stat", "ČR"_cp}},
       false},
      {"Novák Jan, Dlouhá 12, Wien, Rakousko"_cp, {{"PSC", ""}, {"Mesto", "Wien"}, {"Stat", "Rakousko"}}, false},
      {"Novák Jan, č. p. 15, 39601 Humpolec"_cp, {{"Ulice", ""}, {"CP", "15"}, {"Mesto", "Humpolec"}}, false},
      {"Novák Jan, Zrušen pobyt na území ČR"_cp,
       {{"Prijmeni", "Novák"_cp}, {"Jmeno", "Jan"}, {"Mesto", "Zrušen pobyt na území ČR"_cp}, {"Ulice", ""}},
       false},
      {"Novák Jan, Dlouhá 12, Praha"_cp, {{"Prijmeni", "Novák"_cp}, {"Ulice", "Dlouhá"_cp}, {"CP", "12"}}, true},
      {"Novák Jan"_cp, {{"Prijmeni", "Novák"_cp}, {"Jmeno", "Jan"}}, true},
      {"Novák Jan, Dlouhá 12, a, b, c, d, e, f"_cp, {{"Jmeno", "Jan"}, {"Ulice", "Dlouhá"_cp}, {"Stat", "ČR"_cp}}, true},
  };
  for (const Case& c : cases) {
    // A new record for each case, so that an item expected to be empty cannot be spoiled by the
    // case before.
    TKXDataClassObject person(&DC_ADRESA);
    // The sink keeps the boxes of all earlier cases, so only the growth of its count belongs to
    // this one.
    const std::size_t before = boxes.Shown().size();
    ParseOwnerRecord(c.text, person);
    ExpectPerson(person, c.items, c.text);
    // This has to be an ASSERT: with no box shown, the back() below would read from an empty list.
    ASSERT_EQ(boxes.Shown().size(), before + (c.told ? 1 : 0)) << c.text;
    if (c.told) {
      EXPECT_EQ(boxes.Shown().back().text, "Neočekávaný formát záznamu vlastníka: \r\n"_cp + std::string(c.text) + "\r\n");
      EXPECT_EQ(boxes.Shown().back().caption, "Zpráva programu Taxaro"_cp);
    }
  }
}

// Titles are collected from the end of the text, so they come out in reverse and joined by a
// comma: "Ph.D. MBA" gives "MBA, Ph.D." and "Ing. Mgr." gives "Mgr., Ing.". "MBA" counts as a
// title without a full stop, and the unknown "str." with one goes behind the name. Of three
// remaining words the middle one may belong to either side: "Svobodová" joins the surname, "Petr"
// the first name.
TEST_F(ViewerOwnerRecordsTest, ANameIsSplitIntoTitlesSurnameAndFirstName) {
  struct Case {
    const char* text;
    PersonItems items;
  } const cases[] = {
      {"Dvořák Karel CSc."_cp, {{"Titul za", "CSc."}, {"Prijmeni", "Dvořák"_cp}, {"Jmeno", "Karel"}, {"Titul pred", ""}}},
      {"Svoboda Petr Ph.D. MBA", {{"Titul za", "MBA, Ph.D."}, {"Prijmeni", "Svoboda"}, {"Jmeno", "Petr"}}},
      {"Novák Jan Ing. Mgr."_cp, {{"Titul pred", "Mgr., Ing."}, {"Jmeno", "Jan"}}},
      {"Nováková Svobodová Jana"_cp, {{"Prijmeni", "Nováková Svobodová"_cp}, {"Jmeno", "Jana"}}},
      {"Novák Jan Petr"_cp, {{"Prijmeni", "Novák"_cp}, {"Jmeno", "Jan Petr"}}},
      {"Novák Jan str."_cp, {{"Titul za", "str."}, {"Jmeno", "Jan"}}},
      // A lone word stays the name, also when it looks like a title.
      {"Ing.", {{"Titul pred", ""}, {"Prijmeni", ""}, {"Jmeno", "Ing."}}},
      {"Novák"_cp, {{"Prijmeni", ""}, {"Jmeno", "Novák"_cp}}},
  };
  for (const Case& c : cases) {
    TKXDataClassObject person(&DC_ADRESA);
    SplitPersonName(c.text, person);
    ExpectPerson(person, c.items, c.text);
  }
  // An empty text must leave the record as it was, not clear the name already in it.
  TKXDataClassObject untouched(&DC_ADRESA);
  untouched.SetString("Jmeno", "Jan");
  SplitPersonName("", untouched);
  EXPECT_STREQ(untouched.GetString("Jmeno").c_str(), "Jan");
}

TEST_F(ViewerOwnerRecordsTest, StreetsTownsAndPostcodesAreTakenApart) {
  TKXDataClassObject person(&DC_ADRESA);
  ParseStreetLine("Na Příkopě 12/3a"_cp, person);
  ExpectPerson(person, {{"Ulice", "Na Příkopě"_cp}, {"CP", "12"}, {"CO", "3a"}}, "street");
  // Only the first word is taken as the postcode, so one written with a space is torn: "150" goes
  // to PSC and "00" stays in front of the town.
  ParseTownLine("150 00 Praha 5", person);
  ExpectPerson(person, {{"PSC", "150"}, {"Mesto", "00 Praha 5"}}, "split postcode");
  ParseTownLine("Praha 5", person);
  EXPECT_STREQ(person.GetString("Mesto").c_str(), "Praha 5");
  // Five and four leading digits count as a number, three do not. "150 00 Praha" is therefore
  // refused here, although ParseTownLine splits off its "150".
  for (const auto& [text, number] : std::vector<std::pair<const char*, bool>>{
           {"15000 Praha", true}, {"1500", true}, {"150 00 Praha", false}, {"Praha", false}, {"", false}})
    EXPECT_EQ(StartsWithNumber(text), number) << text;
}

// A row holds the owner text, two partner texts and the share. With partner texts, each partner
// gets the address of their own text; without them, the names are taken from both sides of the " a
// " in the owner text and the one address behind them goes to both.
TEST_F(ViewerOwnerRecordsTest, JointRowsTakeTheirPartnersFromTheirOwnRowsOrShareOneAddress) {
  ImportOwner({"SJM Novák Jan a Nováková Jana"_cp, "Novák Jan, Dlouhá 12, 11000 Praha"_cp,
               "Nováková Jana, Krátká 3, 62800 Brno"_cp, "1/2"},
              owner);
  EXPECT_EQ(owner.GetDword("TypVlastnictviCode"), 2u);
  EXPECT_EQ(owner.GetDword("TypVlastnictviCodeEx"), 2u);
  EXPECT_STREQ(owner.GetString("NazevSJM").c_str(), "SJM Novák Jan a Nováková Jana"_cp);
  ExpectPerson(Person(), {{"Ulice", "Dlouhá"_cp}, {"Mesto", "Praha"}}, "first partner");
  ExpectPerson(*owner.GetDataObject("Vlastnik 2"), {{"Prijmeni", "Nováková"_cp}, {"Mesto", "Brno"}}, "second");
  EXPECT_EQ(owner.GetQword("Podil 1"), 1u);
  EXPECT_EQ(owner.GetQword("Podil 2"), 2u);

  // A second record, since the first already holds two partners whose items could hide a missing
  // one.
  TKXDataClassObject shared(&DC_LV_VLASTNIK);
  ImportOwner({"MCP Novák Jan a Nováková Jana, Dlouhá 12, 11000 Praha"_cp, "", "", ""}, shared);
  EXPECT_EQ(shared.GetDword("TypVlastnictviCodeEx"), 7u);
  // The name ends before the first comma, so the shared address does not become part of it.
  EXPECT_STREQ(shared.GetString("Nazev").c_str(), "MCP Novák Jan a Nováková Jana"_cp);
  ExpectPerson(*shared.GetDataObject("Vlastnik"),
               {{"Prijmeni", "Novák"_cp}, {"Jmeno", "Jan"}, {"Ulice", "Dlouhá"_cp}, {"Mesto", "Praha"}}, "first");
  ExpectPerson(*shared.GetDataObject("Vlastnik 2"),
               {{"Prijmeni", "Nováková"_cp}, {"Jmeno", "Jana"}, {"Ulice", "Dlouhá"_cp}, {"Mesto", "Praha"}}, "second");
  EXPECT_EQ(shared.GetQword("Podil 1"), 1u) << "no share text: the whole";
  EXPECT_EQ(shared.GetQword("Podil 2"), 1u);
  EXPECT_TRUE(boxes.Shown().empty());
}

// Single owners are searched in the registry by name.
class ViewerOwnerImportTest : public KatastrVerificationTest {
 protected:
  // Each call adds a further entry to the deed's owners and returns that entry, so several imports
  // in one test do not overwrite each other.
  TKXDataObject& Imported(const TViewerOwnerRow& row) {
    TKXDataObject& owner = lvtest::Add(*deed, "Vlastnici", {});
    ImportOwner(row, owner);
    return owner;
  }
  // Apart from the id and the name all companies are alike, so the id alone tells which hit was
  // taken.
  static std::string Company(const char* id, const char* name) {
    return Element("os", Text("idOS", id) + Text("nazev", name) + Text("ico", "12345678") + Text("ulice", "Dlouhá") +
                             Text("cisloDomovni", "5") + Text("obecNazev", "Brno") + Text("psc", "60200") +
                             Text("vlastnikTyp", "OPO"));
  }
  void AnswerNames(const std::vector<std::string>& items) {
    server_->Answer("NajdiOSRequest", wsdpreply::Search("NajdiOSResponse", "OSList", items));
  }
};

TEST_F(ViewerOwnerImportTest, AnOwnerFoundByNameIsTheRegistrysCompany) {
  AnswerNames({Company("C1", "Alfa s.r.o.")});
  TKXDataObject& owner = Imported({"Alfa s.r.o., Dlouhá 5, 60200 Brno"_cp, "", "", "2/3"});
  // The search asks only for the text before the first comma; the address is not sent as part of
  // the name.
  EXPECT_NE(LastPosted().find("<m:nazev>Alfa s.r.o.<"), std::string::npos);
  EXPECT_EQ(owner.GetDword("TypVlastnictviCode"), 1u);
  EXPECT_EQ(owner.GetDword("TypVlastnictviCodeEx"), 1u);
  EXPECT_STREQ(owner.GetString("Id").c_str(), "C1");
  EXPECT_STREQ(owner.GetString("Vlastnik.ICO").c_str(), "12345678");
  EXPECT_STREQ(owner.GetString("Nazev").c_str(), "Alfa s.r.o.");
  EXPECT_STREQ(owner.GetString("Adresa").c_str(), "Dlouhá 5, 60200 Brno"_cp);
  EXPECT_TRUE(owner.GetBool("IsValidated"));
  EXPECT_FALSE(owner.GetBool("IsManual"));
  EXPECT_EQ(owner.GetQword("Podil 1"), 2u);
  EXPECT_EQ(owner.GetQword("Podil 2"), 3u);

  // All three names begin the owner text, so the order of the list decides and not the longest
  // match: "Alfa" wins over the full "Alfa s.r.o.".
  AnswerNames({Company("C1", "Alfa"), Company("C2", "Alfa s.r.o."), Company("C3", "Alfa s.r.o., Dlouhá")});
  TKXDataObject& among = Imported({"Alfa s.r.o., Dlouhá 5, 60200 Brno"_cp, "", "", ""});
  EXPECT_STREQ(among.GetString("Id").c_str(), "C1") << "the first whose name begins the owner text";
  // Among several hits only the chosen one's id is expected to arrive; the company number stays
  // empty although each answer carries one.
  EXPECT_STREQ(among.GetString("Vlastnik.ICO").c_str(), "");
  EXPECT_TRUE(among.GetBool("IsValidated"));
}

// Each case also brings a share that is no complete fraction. "x/2", "1/" and "3" must all end as
// the whole, 1/1, and not as a half-read value or a zero denominator.
TEST_F(ViewerOwnerImportTest, AnOwnerTheRegistryCannotNameIsAPersonEnteredFromTheText) {
  struct Case {
    const char* name;
    std::vector<std::string> hits;
    int status;
    const char* share;
  } const cases[] = {
      {"no hit", {}, 200, "x/2"},
      {"several hits, none matching", {Company("C1", "Beta"), Company("C2", "Gama")}, 200, "1/"},
      {"service failing", {}, 500, "3"},
  };
  for (const Case& c : cases) {
    // The answer is set anew in every round, because the server would otherwise still hold the one
    // of the case before.
    if (c.status == 200)
      AnswerNames(c.hits);
    else
      server_->Answer("NajdiOSRequest", wsdpreply::Fault("SOAP-ENV:Server", "x"), c.status);
    TKXDataObject& owner = Imported({"Novák Jan Ing., Dlouhá 12/3, 11000 Praha"_cp, "", "", c.share});
    // Type 0 with IsManual set marks the owner taken from the text; a registry hit gives type 1
    // with IsValidated set instead.
    EXPECT_EQ(owner.GetDword("TypVlastnictviCode"), 0u) << c.name;
    EXPECT_TRUE(owner.GetBool("IsManual")) << c.name;
    EXPECT_FALSE(owner.GetBool("IsValidated")) << c.name;
    EXPECT_STREQ(owner.GetString("Vlastnik.Prijmeni").c_str(), "Novák"_cp) << c.name;
    EXPECT_STREQ(owner.GetString("Vlastnik.Titul pred").c_str(), "Ing.") << c.name;
    EXPECT_STREQ(owner.GetString("Vlastnik.PSC").c_str(), "11000") << c.name;
    EXPECT_FALSE(owner.GetString("Nazev").IsEmpty()) << c.name;
    EXPECT_EQ(owner.GetQword("Podil 1"), 1u) << c.name;
    EXPECT_EQ(owner.GetQword("Podil 2"), 1u) << c.name;
  }
}

TEST_F(ViewerOwnerImportTest, TheLibrarysRowIsBoundedAndMissingTextsAreEmpty) {
  std::string longName(5000, 'x');
  // The item holds plain char pointers, hence the cast. The share points at a string literal, so
  // the conversion may only read it.
  TVlastnikItem item{longName.data(), nullptr, nullptr, const_cast<char*>("1/4"), 0};
  const TViewerOwnerRow row = ViewerOwnerRow(item);
  // The 5000 characters exceed the limit, and the text is cut to exactly that length rather than
  // refused.
  EXPECT_EQ(row.owner.size(), kViewerOwnerTextLimit);
  EXPECT_EQ(row.partner1, "");
  EXPECT_EQ(row.share, "1/4");
}

}  // namespace
