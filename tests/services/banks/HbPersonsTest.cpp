/*
 * Checks how owners from a title deed become numbered persons in the export record, how an owner
 * already listed is found again, and how the finished list reads as XML. A test fills owner
 * records, passes them to AddHbPerson with the next free number, then reads the "Osoby" list back
 * directly, through FindHbPerson or through ExportFragment. The order of calls matters: lookups
 * see just the persons added before them, and the caller supplies the starting number, so the
 * result of one call decides what the next may use. A joint property needs its two spouses
 * numbered before itself.
 */
#include "HbExportXmlFixture.h"

#include "services/banks/csob/mortgage/xml/HbExportClasses.h"
#include "services/banks/csob/mortgage/xml/HbPersons.h"
#include "services/banks/csob/mortgage/xml/HbXsdTrees.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Holds the two sides of the conversion: source owners in a list of their own and the export
// record whose "Osoby" list receives the persons. GoogleTest builds a new fixture for each test,
// so numbers and the flag don't carry over.
class HbPersons : public hbxmltest::HbExportXmlTest {
 protected:
  HbPersons() : exportRecord(&DC_XMLHBExport) {}

  // A title-deed owner of the type, its first (and second) person's number.
  TKXDataClassObject& Owner(std::uint32_t type, const char* number, const char* secondNumber = "") {
    // The smart pointer lets go of the record after Insert has returned, so an exception thrown
    // there would still free it. From then on the fixture holds it through the list alone.
    auto owner = std::make_unique<TKXDataClassObject>(&DC_LV_VLASTNIK);
    owner->SetDword("TypVlastnictviCode", type);
    owner->SetString("Vlastnik.ICO", number);
    owner->SetString("Vlastnik 2.ICO", secondNumber);
    owners.Insert(owner.get());
    return *owner.release();
  }

  TKXList& Persons() { return *exportRecord.GetList("Osoby"); }
  // Positions count from 0 in the order of adding and are independent of "Idx": a person added
  // first with number 4 is at position 0. The position must name an existing record.
  TKXDataObject& Person(std::uint16_t position) { return *dynamic_cast<TKXDataObject*>(Persons().GetItem(position)); }

  TKXList owners;
  TKXDataClassObject exportRecord;
  bool unknown = false;
};

TEST(HbPersonNumbers, StripSlashesDropsEverySlashOnly) {
  EXPECT_EQ(StripSlashes("700101/1234"), "7001011234");
  // Leading, doubled and trailing slashes go too, not just the one inside a birth number.
  EXPECT_EQ(StripSlashes("/1/2//3/"), "123");
  EXPECT_EQ(StripSlashes(""), "");
  EXPECT_EQ(StripSlashes("a b-c"), "a b-c");
}

TEST_F(HbPersons, NaturalAndLegalPersonsCopyTheirOwnersItems) {
  TKXDataClassObject& natural = Owner(0, "700101/1234");
  natural.SetString("Id", "9001");
  natural.SetString("Vlastnik.Titul pred", "Ing.");
  natural.SetString("Vlastnik.Jmeno", "Jan");
  natural.SetString("Vlastnik.Prijmeni", "Novák"_cp);
  // A company name on a natural person is bait: the person made from this owner must have an empty
  // "Spolecnost".
  natural.SetString("Vlastnik.Spolecnost", "nepatří sem"_cp);
  natural.SetString("Vlastnik.Ulice", "Dlouhá"_cp);
  natural.SetString("Vlastnik.CP", "12");
  natural.SetString("Vlastnik.CO", "3a");
  natural.SetString("Vlastnik.Mesto", "Brno");
  natural.SetString("Vlastnik.PSC", "60200");
  natural.SetString("Vlastnik.Stat", "CZ");
  // The result is the last number used, not the next free one. A single person started at 4 takes
  // 4 and returns 4, so the following owner is started at 5.
  EXPECT_EQ(AddHbPerson(Persons(), natural, 4, unknown), 4u);
  TKXDataObject& person = Person(0);
  EXPECT_EQ(person.GetDword("Typ vlastnictvi code"), 0u);
  EXPECT_EQ(person.GetDword("Idx"), 4u);
  // Several items change name on the way: "Id" becomes "IdKN", "CO" becomes "Cislo orientacni",
  // "Mesto" becomes "Obec" and "ICO" becomes "RCICO" without its slash. The first element spells
  // out std::pair so that the bare braces after it take the same type.
  for (const auto& [item, value] : {std::pair{"IdKN", "9001"}, {"Titul pred", "Ing."}, {"Jmeno", "Jan"},
                                    {"Prijmeni", "Novák"_cp}, {"Spolecnost", ""}, {"Ulice", "Dlouhá"_cp}, {"CP", "12"},
                                    {"Cislo orientacni", "3a"}, {"Obec", "Brno"}, {"PSC", "60200"}, {"Stat", "CZ"},
                                    {"RCICO", "7001011234"}, {"Cast obce", ""}, {"Okres", ""}})
    EXPECT_STREQ(person.GetString(item).c_str(), value) << item;

  TKXDataClassObject& legal = Owner(1, "12345678");
  legal.SetString("Vlastnik.Jmeno", "Jan");
  legal.SetString("Vlastnik.Spolecnost", "Stavby a.s.");
  EXPECT_EQ(AddHbPerson(Persons(), legal, 5, unknown), 5u);
  EXPECT_STREQ(Person(1).GetString("Spolecnost").c_str(), "Stavby a.s.");
  EXPECT_STREQ(Person(1).GetString("Jmeno").c_str(), "") << "a company has no name items";
  EXPECT_FALSE(unknown);
}

TEST_F(HbPersons, AnOwnerOfAnUnknownTypeAddsNothingAndSetsTheFlag) {
  // With nothing added, the starting number comes back unchanged, so the number alone can't tell
  // this case from a single person added; the flag does.
  EXPECT_EQ(AddHbPerson(Persons(), Owner(7, "123"), 9, unknown), 9u);
  EXPECT_TRUE(unknown);
  EXPECT_EQ(Persons().GetCount(), 0);
}

TEST_F(HbPersons, OwnersAreFoundByTheirNumbersWithoutSlashes) {
  AddHbPerson(Persons(), Owner(1, "12345"), 1, unknown);
  AddHbPerson(Persons(), Owner(0, "700101/1234"), 2, unknown);
  struct Case {
    std::uint32_t type;
    const char* first;
    const char* second;
    // True looks up the owner's second number in place of the first.
    bool secondFlag;
    // Type to search for instead of the owner's own; -1 keeps the owner's type.
    std::int32_t lookedUpType;
    // The "Idx" of the match, not its position, or -1 for none. The company at position 0 is
    // therefore found as 1.
    std::int64_t found;
  };
  // The number and the type must both agree: "12345" finds the company for type 1 but nothing for
  // type 0. The row with type 2 looks for one spouse among natural persons, so it passes 0 as the
  // type and gets person 2. Slashes are ignored wherever they stand, as in "12/345".
  const Case cases[] = {
      {1, "", "123/45", true, -1, 1},          {1, "12/345", "", false, -1, 1},
      {0, "7001011234", "", false, -1, 2},     {0, "12345", "", false, -1, -1},
      {2, "7001011234", "", false, 0, 2},      {1, "99999", "", false, -1, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindHbPerson(Persons(), Owner(c.type, c.first, c.second), c.secondFlag, c.lookedUpType), c.found)
        << c.first << "/" << c.second;
}

// Two owners without numbers are two people, unless the cadastre names them alike.
TEST_F(HbPersons, EmptyNumbersNeverMatchButEqualCadastreIdsDo) {
  TKXDataClassObject& first = Owner(0, "");
  first.SetString("Id", "5001");
  AddHbPerson(Persons(), first, 1, unknown);
  TKXDataClassObject& other = Owner(0, "");
  other.SetString("Id", "5002");
  EXPECT_EQ(FindHbPerson(Persons(), other, false, -1), -1);
  TKXDataClassObject& unnamed = Owner(0, "");
  EXPECT_EQ(FindHbPerson(Persons(), unnamed, false, -1), -1) << "no number and no id";
  TKXDataClassObject& same = Owner(0, "");
  same.SetString("Id", "5001");
  EXPECT_EQ(FindHbPerson(Persons(), same, false, -1), 1);

  // Both numbers are empty, so the first spouse is matched by cadastre id 5001 and keeps number 1.
  // The second has neither number nor id and takes 2, the number passed in; the joint property
  // follows with 3. A reused person uses up no number.
  TKXDataClassObject& spouses = Owner(2, "", "");
  spouses.SetString("Id Vlastnik 1", "5001");
  EXPECT_EQ(AddHbPerson(Persons(), spouses, 2, unknown), 3u) << "the known spouse is reused, the other is new";
  EXPECT_EQ(Person(1).GetDword("Idx"), 2u);
  EXPECT_EQ(Person(2).GetDword("SJMIdx1"), 1u);
  EXPECT_EQ(Person(2).GetDword("SJMIdx2"), 2u);
}

TEST_F(HbPersons, SpousesTakeTheNumbersBelowTheirJointProperty) {
  TKXDataClassObject& spouses = Owner(2, "700101/1234", "705101/4321");
  spouses.SetString("Id Vlastnik 1", "11");
  spouses.SetString("Id Vlastnik 2", "12");
  spouses.SetString("IdSJM", "13");
  spouses.SetString("NazevSJM", "SJM Novák Jan a Nováková Jana"_cp);
  spouses.SetString("Vlastnik.Jmeno", "Jan");
  spouses.SetString("Vlastnik 2.Jmeno", "Jana");
  // Started at 3, the call adds three persons: the first spouse gets 3, the second 4 and the joint
  // property 5, which is also the result.
  EXPECT_EQ(AddHbPerson(Persons(), spouses, 3, unknown), 5u);
  ASSERT_EQ(Persons().GetCount(), 3);
  EXPECT_EQ(Person(0).GetDword("Idx"), 3u);
  EXPECT_STREQ(Person(0).GetString("Jmeno").c_str(), "Jan");
  EXPECT_STREQ(Person(0).GetString("IdKN").c_str(), "11");
  EXPECT_EQ(Person(1).GetDword("Idx"), 4u);
  EXPECT_STREQ(Person(1).GetString("Jmeno").c_str(), "Jana");
  EXPECT_STREQ(Person(1).GetString("RCICO").c_str(), "7051014321");
  TKXDataObject& joint = Person(2);
  EXPECT_EQ(joint.GetDword("Typ vlastnictvi code"), 2u);
  EXPECT_EQ(joint.GetDword("Idx"), 5u);
  EXPECT_STREQ(joint.GetString("IdKN").c_str(), "13");
  EXPECT_STREQ(joint.GetString("RC1").c_str(), "7001011234");
  EXPECT_STREQ(joint.GetString("RC2").c_str(), "7051014321");
  // The spouses' numbers are written back to the owner record as well, not just to the joint
  // person in the export list.
  EXPECT_EQ(spouses.GetDword("SJMIdx1"), 3u);
  EXPECT_EQ(spouses.GetDword("SJMIdx2"), 4u);

  // A joint property is found again only with both numbers in the same order.
  EXPECT_EQ(FindHbPerson(Persons(), Owner(2, "7001011234", "7051014321"), false, -1), 5);
  EXPECT_EQ(FindHbPerson(Persons(), Owner(2, "7051014321", "7001011234"), false, -1), -1);

  // A spouse listed already is reused: only the other one is added.
  TKXDataClassObject& again = Owner(2, "7001011234", "8001010000");
  // The first spouse is found as 3 from the earlier call, so 6 goes to the new spouse and 7 to the
  // new joint property.
  EXPECT_EQ(AddHbPerson(Persons(), again, 6, unknown), 7u);
  EXPECT_EQ(again.GetDword("SJMIdx1"), 3u);
  EXPECT_EQ(again.GetDword("SJMIdx2"), 6u);
}

TEST_F(HbPersons, GoldenFragmentOfANaturalPersonAndAJointProperty) {
  TKXDataClassObject& spouses = Owner(2, "700101/1234", "7051014321");
  spouses.SetString("Id Vlastnik 1", "11");
  spouses.SetString("IdSJM", "13");
  spouses.SetString("NazevSJM", "SJM Novák a Nováková"_cp);
  for (const char* who : {"Vlastnik", "Vlastnik 2"}) {
    const std::string prefix = std::string(who) + ".";
    // Wrapping the literal in std::string makes this compare text; two const char pointers would
    // compare addresses.
    spouses.SetString((prefix + "Jmeno").c_str(), who == std::string("Vlastnik") ? "Jan" : "Jana");
    spouses.SetString((prefix + "Prijmeni").c_str(), who == std::string("Vlastnik") ? "Novák"_cp : "Nováková"_cp);
    spouses.SetString((prefix + "Mesto").c_str(), "Brno");
    spouses.SetString((prefix + "PSC").c_str(), "60200");
  }
  spouses.SetString("Vlastnik.Titul pred", "Ing.");
  spouses.SetString("Vlastnik.Ulice", "Dlouhá"_cp);
  spouses.SetString("Vlastnik.CP", "12");
  AddHbPerson(Persons(), spouses, 1, unknown);
  TKXDataClassObject& company = Owner(1, "12345678");
  company.SetString("Vlastnik.Spolecnost", "Stavby a.s.");
  company.SetString("Vlastnik.Mesto", "Praha");
  AddHbPerson(Persons(), company, 4, unknown);
  // The owner type picks the element: OFO for a natural person, SJM for a joint property and OPO
  // for a company, with "Idx" as IdOs. Empty items leave no element, so the second spouse has no
  // IdKN and the company no PSC. Stat is the exception: no owner here sets it, yet "ČR" is
  // written. The couple uses numbers 1 to 3, which is why the company was added with 4.
  EXPECT_EQ(ExportFragment(HbPersonsXsd(), exportRecord),
            "<test>\r\n"
            "  <od:Osoby>\r\n"
            "    <od:Osoba IdOs=\"1\">\r\n"
            "      <od:OFO>\r\n"
            "        <od:JmenoOsoby>\r\n"
            "          <od:Titul>Ing.</od:Titul>\r\n"
            "          <od:Jmeno>Jan</od:Jmeno>\r\n"
            "          <od:Prijmeni>Novák</od:Prijmeni>\r\n"
            "        </od:JmenoOsoby>\r\n"
            "        <od:Ident>7001011234</od:Ident>\r\n"
            "        <od:IdKN>11</od:IdKN>\r\n"
            "        <od:Adresa>\r\n"
            "          <od:Ulice>Dlouhá</od:Ulice>\r\n"
            "          <od:CisloDomovni>12</od:CisloDomovni>\r\n"
            "          <od:Obec>Brno</od:Obec>\r\n"
            "          <od:PSC>60200</od:PSC>\r\n"
            "          <od:Stat>ČR</od:Stat>\r\n"
            "        </od:Adresa>\r\n"
            "      </od:OFO>\r\n"
            "    </od:Osoba>\r\n"
            "    <od:Osoba IdOs=\"2\">\r\n"
            "      <od:OFO>\r\n"
            "        <od:JmenoOsoby>\r\n"
            "          <od:Jmeno>Jana</od:Jmeno>\r\n"
            "          <od:Prijmeni>Nováková</od:Prijmeni>\r\n"
            "        </od:JmenoOsoby>\r\n"
            "        <od:Ident>7051014321</od:Ident>\r\n"
            "        <od:Adresa>\r\n"
            "          <od:Obec>Brno</od:Obec>\r\n"
            "          <od:PSC>60200</od:PSC>\r\n"
            "          <od:Stat>ČR</od:Stat>\r\n"
            "        </od:Adresa>\r\n"
            "      </od:OFO>\r\n"
            "    </od:Osoba>\r\n"
            "    <od:Osoba IdOs=\"3\">\r\n"
            "      <od:SJM IdOs1=\"1\" IdOs2=\"2\">\r\n"
            "        <od:NazevSJM>SJM Novák a Nováková</od:NazevSJM>\r\n"
            "        <od:IdKN>13</od:IdKN>\r\n"
            "      </od:SJM>\r\n"
            "    </od:Osoba>\r\n"
            "    <od:Osoba IdOs=\"4\">\r\n"
            "      <od:OPO>\r\n"
            "        <od:Spolecnost>Stavby a.s.</od:Spolecnost>\r\n"
            "        <od:IC>12345678</od:IC>\r\n"
            "        <od:Adresa>\r\n"
            "          <od:Obec>Praha</od:Obec>\r\n"
            "          <od:Stat>ČR</od:Stat>\r\n"
            "        </od:Adresa>\r\n"
            "      </od:OPO>\r\n"
            "    </od:Osoba>\r\n"
            "  </od:Osoby>\r\n"
            "</test>\r\n");
}

}  // namespace

namespace {

// The limits reach the export: a birth number of five digits fails with its label, an address
// without its municipality is left out with a warning.
TEST_F(HbPersons, LimitsOfAPersonFailOrDropWithTheirLabels) {
  TKXDataClassObject& owner = Owner(0, "12345");
  owner.SetString("Vlastnik.Jmeno", "Jan");
  owner.SetString("Vlastnik.Prijmeni", "Novák"_cp);
  // The street gives the address some content, so it is dropped for its missing municipality and
  // not for being empty altogether.
  owner.SetString("Vlastnik.Ulice", "Dlouhá"_cp);
  owner.SetString("Vlastnik.Mesto", "");
  AddHbPerson(Persons(), owner, 1, unknown);
  const std::string xml = ExportFragment(HbPersonsXsd(), exportRecord, false);
  EXPECT_NE(exporter.GetErrors().find("Identifikace vlastníka (IČO/RČ)"_cp), std::string::npos) << exporter.GetErrors();
  EXPECT_NE(exporter.GetWarnings().find("Adresa Vlastníka(FO)"_cp), std::string::npos) << exporter.GetWarnings();

  // Correcting the number in the export record removes the error while the municipality stays
  // empty. The second export thus shows that a dropped address doesn't stop the person from being
  // exported.
  Person(0).SetString("RCICO", "7001011234");
  const std::string valid = ExportFragment(HbPersonsXsd(), exportRecord);
  EXPECT_EQ(valid.find("<od:Adresa>"), std::string::npos) << valid;
}

}  // namespace
