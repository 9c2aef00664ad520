/*
 * Exports a protocol to XML and checks both the document and the messages shown on the way. Most
 * tests set items on the fixture's appraisal and protocol, export them for one schema version with
 * ExportText, and read the resulting text through XPath; others call ExportProtocolXml for its
 * file handling or FillProtocolExport to look at the filled object before any XML exists. Settings
 * last until the end of a test, so the order of changes and exports matters. Where a message box
 * needs an answer, it is queued before the export runs. Several tests also check that the source
 * objects are unchanged, since conversions belong to the export's copy.
 */
#include "ProtocolExportFixture.h"

#include "core/export/xsd/SchemaOfTree.h"
#include "appraisal/identification/deeds/IdentificationHousekeeping.h"
#include "appraisal/review/model/Posudek.h"
#include "platform/rtl/text/Cp1250.h"
#include "tests/support/DataClassTesting.h"
#include "tests/support/XmlSchemaCheck.h"
#include "services/xmlexport/protocol/ProtocolExportClasses.h"
#include "services/xmlexport/protocol/ProtocolExtendedData.h"
#include "services/xmlexport/protocol/ProtocolXsdVersions.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using xmlexporttest::ProtocolExportTest;

namespace {

// The loops below export in each of these versions and build a schema for it, so a version added
// here needs a tree that FindProtocolXsdRoot can find.
constexpr const char* kProtocolVersions[] = {"2.0.4", "2.0.5", "2.0.11"};

std::vector<std::string> ProtocolNodes(const std::string& document, const std::string& path) {
  return XPathTexts(document, path);
}

bool HasProtocolNode(const std::string& document, const std::string& path) {
  return !ProtocolNodes(document, path).empty();
}

// Looks at the first match alone. The "(none)" makes a failed comparison show that the node is
// missing rather than empty.
std::string ProtocolNodeText(const std::string& document, const std::string& path) {
  const std::vector<std::string> texts = ProtocolNodes(document, path);
  return texts.empty() ? std::string("(none)") : texts.front();
}

// The order and the count are tied to the sections array and the loop bound of 6 in the first
// test, so a new section has to be added in all three places.
const char* const kProtocolSections[] = {"StavVystavby",       "ZhodnoceniRozpoctu", "PrehledKonstrukci",
                                         "StavebniMonitoring", "PojistnaUdalost",    "AktualizaceCeny"};

}  // namespace

// Three versions, four types and two encodings make 24 documents. Each must validate against the
// schema of its version and hold exactly the sections its type allows.
TEST_F(ProtocolExportTest, ProtocolsOfEveryTypeValidateInEveryVersionAndEncoding) {
  // The sections each type holds, in the order of kProtocolSections.
  const struct {
    std::uint8_t type;
    bool sections[6];
  } types[] = {
      {1, {true, true, true, false, false, true}},
      {2, {true, true, true, false, false, true}},
      {3, {true, true, true, true, false, true}},
      {4, {false, false, false, false, true, false}},
  };
  for (const char* version : kProtocolVersions) {
    // The schema depends on the version alone, so it is built once and used for the eight
    // documents of that version.
    const std::string schema = XSD::WriteSchemaOfTree(FindProtocolXsdRoot(version));
    for (const auto& expected : types) {
      protocol->SetByte("Typ protokolu", expected.type);
      for (XSD::Encoding_t encoding : {XSD::UTF8, XSD::WCP1250}) {
        const std::string document = ExportText(version, encoding);
        // An assertion rather than an expectation, because the XPath checks below are pointless
        // without a document. The exporter's errors tell why it is empty.
        ASSERT_FALSE(document.empty()) << version << " type " << int(expected.type) << ": "
                                       << services.exporter.GetErrors();
        std::string problems;
        EXPECT_TRUE(ValidatesAgainstSchema(document, schema, &problems)) << version << ": " << problems;
        for (int i = 0; i < 6; ++i)
          EXPECT_EQ(HasProtocolNode(document, std::string("/Protokol/") + kProtocolSections[i]), expected.sections[i])
              << version << " type " << int(expected.type) << " " << kProtocolSections[i];
        EXPECT_EQ(ProtocolNodeText(document, "/Protokol/DruhProtokolu"), std::to_string(expected.type));
        // The same text is expected from the UTF-8 and the 1250 document, so the encoding must not
        // change the characters read back.
        EXPECT_EQ(ProtocolNodeText(document, "/Protokol/Zhotovitel/Prijmeni"), "Novák");
      }
    }
  }
  // The default rows of a new protocol are its constructions.
  protocol->SetByte("Typ protokolu", 1);
  // The loop ended with type 4, which has no PrehledKonstrukci, so the type had to go back to 1
  // before this export.
  const std::string document = ExportText("2.0.11");
  EXPECT_GE(ProtocolNodes(document, "/Protokol/PrehledKonstrukci/Konstrukce").size(), 1u);
  EXPECT_EQ(ProtocolNodeText(document, "/Protokol/XSDVersion"), "2.0.11");
}

TEST_F(ProtocolExportTest, TheBuildingCodesTheCertificateAndTheExtendedValuesFollowTheVersion) {
  // The answer 1 gets a text as well, so the checks below can show that the text beside a 1 is
  // dropped while the one beside a 0 is kept.
  protocol->SetByte("Stavebni povoleni", 1);
  protocol->SetString("Stavebni povoleni txt", TKXString("bude doloženo"_cp));
  protocol->SetByte("Stavba plynule pokracuje", 0);
  protocol->SetString("Stavba plynule pokracuje txt", TKXString("stojí"_cp));
  protocol->SetDword("Energeticky prukaz", 3);
  // Ends with a slash so that element names can be appended directly.
  const std::string building = "/Protokol/IdentifikaceNemovitosti/ListyVlastnictvi/ListVlastnictvi/Stavby/Stavba/";
  const std::string v204 = ExportText("2.0.4");
  const std::string v205 = ExportText("2.0.5");
  const std::string v2011 = ExportText("2.0.11");
  // The usage code of a building starts with 2.0.5, while the certificate, the extended data and
  // the building permit start with 2.0.11. Writing one of them earlier would break the older
  // schemas.
  EXPECT_FALSE(HasProtocolNode(v204, building + "ZpusobVyuzitiCode"));
  EXPECT_EQ(ProtocolNodeText(v205, building + "ZpusobVyuzitiCode"), "3");
  EXPECT_EQ(ProtocolNodeText(v2011, building + "ZpusobVyuzitiCode"), "3");
  for (const std::string* older : {&v204, &v205}) {
    EXPECT_FALSE(HasProtocolNode(*older, "/Protokol/PENB"));
    EXPECT_FALSE(HasProtocolNode(*older, "/Protokol/ExtendedData"));
    EXPECT_FALSE(HasProtocolNode(*older, "/Protokol/StavVystavby/PovoleniStavby"));
  }
  EXPECT_EQ(ProtocolNodeText(v2011, "/Protokol/PENB/EnergetickyPrukazStavby"), "3");
  EXPECT_TRUE(HasProtocolNode(v2011, "/Protokol/ExtendedData"));
  EXPECT_EQ(ProtocolNodeText(v2011, "/Protokol/StavVystavby/PovoleniStavby"), "1");
  EXPECT_FALSE(HasProtocolNode(v2011, "/Protokol/StavVystavby/PovoleniStavbyPozn"));
  // A "no" keeps its explanation.
  EXPECT_EQ(ProtocolNodeText(v2011, "/Protokol/StavVystavby/StavbaPlynulePokracujePozn"), "stojí");
  // A family house is no unit: whether the unit can be registered is not asked.
  EXPECT_FALSE(HasProtocolNode(v2011, "/Protokol/StavVystavby/StavJednotkyUmoznujeZapis"));
  // The owner's birth number without its slash, in every version.
  for (const std::string* document : {&v204, &v205, &v2011})
    EXPECT_EQ(ProtocolNodeText(*document, "//Osoba/RCICO"), "8012311234");
}

TEST_F(ProtocolExportTest, PricesAppraiserNumberAndReproductionValueFollowTheirRules) {
  protocol->SetByte("Typ protokolu", 1);
  // The negative price must go out as 0.00 and the 2 below as 0, although the protocol keeps both
  // values.
  protocol->SetDouble("Obvykla cena pozemku B", -5);
  protocol->SetByte("Rozpocet zmenen", 2);
  Root().SetDword("Titulni strana.Metodika", 25);
  OptionGroup(ogBanky)->SetString("CMSS.Osobni cislo", TKXString("CM-42"));
  Root().SetDword("Titulni strana.Typ stavby", 2);
  // The two reproduction values differ on purpose: with building type 2 the BS value must be
  // exported, and picking the SS one would show as 1.00.
  Root().SetDouble("Rekapitulace.Reprodukcni poj BS", 5200000);
  Root().SetDouble("Rekapitulace.Reprodukcni poj SS", 1);
  Root().SetDouble("Rekapitulace.Kupni cena", 3900000);
  const std::string document = ExportText("2.0.11");
  ASSERT_FALSE(document.empty()) << services.exporter.GetErrors();
  EXPECT_EQ(ProtocolNodeText(document, "/Protokol/AktualizaceCeny/CenaPozemkuBudouci"), "0.00");
  EXPECT_EQ(ProtocolNodeText(document, "/Protokol/AktualizaceCeny/KupniCena"), "3900000.00");
  EXPECT_EQ(ProtocolNodeText(document, "/Protokol/ZhodnoceniRozpoctu/RozpocetZmenen"), "0");
  EXPECT_EQ(ProtocolNodeText(document, "/Protokol/ExterniOdhadceId"), "CM-42");
  EXPECT_EQ(ProtocolNodeText(document, "/Protokol/TypProtokolu"), "1");
  EXPECT_EQ(ProtocolNodeText(document, "/Protokol/ExtendedData/ReprodukcniHodnotaCelkem"), "5200000.00");
  // Only the export's copy changed.
  EXPECT_EQ(protocol->GetDouble("Obvykla cena pozemku B"), -5);
  EXPECT_EQ(protocol->GetByte("Rozpocet zmenen"), 2);
}

TEST_F(ProtocolExportTest, TheAppraiserNumberComesFromTheBankOfTheMethodology) {
  TKXDataObject& banks = *OptionGroup(ogBanky);
  // Each bank has a different number, so the exported one shows whose option was read. The 77
  // expected for other methodologies is none of these three.
  banks.SetString("HS.Osobni cislo", TKXString("HS-1"));
  banks.SetString("zEvid.Osobni cislo", TKXString("ZE-6"));
  banks.SetString("CMSS.Osobni cislo", TKXString("CM-25"));
  // The internal option counts for methodology 11, where it changes the type from 1 to 2. With 41
  // it is switched on too, and the type stays 1.
  const struct {
    std::uint32_t methodology;
    bool internalOption;
    const char* number;
    const char* type;
  } cases[] = {
      {11, false, "HS-1", "1"}, {11, true, "HS-1", "2"},  {61, false, "ZE-6", "1"},
      {25, false, "CM-25", "1"}, {41, true, "77", "1"},
      // The banks that know the appraiser's number only in the appraisal's XML.
      {31, false, "77", "1"},   {1001, false, "77", "1"}, {1061, false, "77", "1"},
  };
  for (const auto& c : cases) {
    Root().SetDword("Titulni strana.Metodika", c.methodology);
    // Set in each round, also to false, because the option group keeps the value of the previous
    // case.
    banks.SetBool("HS.IsInterni", c.internalOption);
    const std::string document = ExportText("2.0.5");
    ASSERT_FALSE(document.empty()) << c.methodology << ": " << services.exporter.GetErrors();
    EXPECT_EQ(ProtocolNodeText(document, "/Protokol/ExterniOdhadceId"), c.number) << c.methodology;
    EXPECT_EQ(ProtocolNodeText(document, "/Protokol/TypProtokolu"), c.type) << c.methodology;
  }
}

TEST_F(ProtocolExportTest, ARequiredPriceWithoutValueIsReportedInsteadOfWrittenAsZero) {
  protocol->SetByte("Typ protokolu", 1);
  // NaN stands for a price that was not filled in. A zero would be a valid value and would hide
  // the gap.
  protocol->SetDouble("Obvykla cena", std::nan(""));
  boxes.Answer(IDOK);
  EXPECT_TRUE(ExportText("2.0.11").empty());
  ASSERT_FALSE(boxes.Shown().empty());
  EXPECT_EQ(boxes.Shown().back().caption, "Chyba");
  // The message names the item by the label the user knows, not by its internal name.
  EXPECT_NE(boxes.Shown().back().text.find("Obvyklá cena - Stav ke dni dohlídky"_cp), std::string::npos);
  EXPECT_TRUE(std::isnan(protocol->GetDouble("Obvykla cena")));
  // An export that fails must leave no file behind.
  EXPECT_FALSE(std::ifstream(dir.File("protokol.xml")).good());
}

TEST_F(ProtocolExportTest, WithoutABuildingObjectTheWearIsLeftOut) {
  // A missing object and a missing appraisal both give null, so a caller has to check the result
  // before using it.
  EXPECT_EQ(FindFirstObjectMethod(review.get(), "Objects", "SG_OBJEKTY"), nullptr);
  EXPECT_EQ(FindFirstObjectMethod(nullptr, "Objects", "SG_OBJEKTY"), nullptr);
  // 255 acts as "no value" for this byte, so the element for the technical state must be left out
  // instead of being written as 255.
  Root().SetByte("Nalez.Technicky stav", 255);
  Root().SetDouble("Rekapitulace.JCZP Garaze", 150000);
  const std::string document = ExportText("2.0.11");
  ASSERT_FALSE(document.empty()) << services.exporter.GetErrors();
  EXPECT_FALSE(HasProtocolNode(document, "/Protokol/ExtendedData/Opotrebeni"));
  EXPECT_FALSE(HasProtocolNode(document, "/Protokol/ExtendedData/Vytapeni"));
  EXPECT_FALSE(HasProtocolNode(document, "/Protokol/ExtendedData/StavebneTechnickyStav"));
  // Shows that the extended data was written, so the three elements above are missing one by one
  // and not because the whole section is.
  EXPECT_EQ(ProtocolNodeText(document, "/Protokol/ExtendedData/HodnotaGarazi"), "150000.00");
}

TEST_F(ProtocolExportTest, TheAppraisalAndTheProtocolReadTheSameAfterTheExport) {
  // Set before the texts are taken, so that this change is not mistaken for one made by the
  // export.
  Root().SetBool("Titulni strana.Is pravo stavby", false);
  const AnsiString appraisalBefore = Written(Root());
  const AnsiString protocolBefore = Written(*protocol);
  // All versions run between the two snapshots, so a change made by any of the three exports would
  // be found.
  for (const char* version : kProtocolVersions) ASSERT_FALSE(ExportText(version).empty()) << version;
  // Comparing the result with true keeps a failure from printing both complete texts.
  EXPECT_EQ(Written(Root()) == appraisalBefore, true);
  EXPECT_EQ(Written(*protocol) == protocolBefore, true);
  // The deed keeps its internal codes.
  EXPECT_EQ(FirstBuilding().GetDword("ZpusobVyuzitiCode"), 3u);
}

TEST_F(ProtocolExportTest, TheProtocolsOwnIdentificationGivesTheDeeds) {
  AddDeed(*protocol->GetDataObject("IdentXML"), "987");
  const std::string deeds = "/Protokol/IdentifikaceNemovitosti/ListyVlastnictvi/ListVlastnictvi/CisloLV";
  // The protocol already holds deed 987, but until the flag below is set the appraisal's own deed
  // 123 is the one exported.
  EXPECT_EQ(ProtocolNodes(ExportText("2.0.5"), deeds), std::vector<std::string>{"123"});
  protocol->SetBool("Prot Identifikace", true);
  EXPECT_EQ(ProtocolNodes(ExportText("2.0.5"), deeds), std::vector<std::string>{"987"});
  // "LV mode" 0 takes the first deed alone, any other every one.
  AddDeed(*protocol->GetDataObject("IdentXML"), "988");
  protocol->SetByte("IdentXML.LV mode", 0);
  EXPECT_EQ(ProtocolNodes(ExportText("2.0.5"), deeds), std::vector<std::string>{"987"});
  protocol->SetByte("IdentXML.LV mode", 1);
  // The outer parentheses are needed because the comma inside the braces would otherwise split the
  // macro's arguments.
  EXPECT_EQ(ProtocolNodes(ExportText("2.0.5"), deeds), (std::vector<std::string>{"987", "988"}));
}

TEST_F(ProtocolExportTest, AUnitWithoutDeedsExportsNoneAndReportsTheMissingList) {
  Root().SetWord("Titulni strana.Typ nemovitosti", 21);
  // Mode 0 asks for the first deed alone, and the list emptied below has none. The export must end
  // with a message about the missing list.
  Root().SetByte("Listy vlastnictvi.LV mode", 0);
  Root().GetList("Listy vlastnictvi.Listy vlastnictvi")->Clear(true);
  boxes.Answer(IDOK);
  EXPECT_TRUE(ExportText("2.0.11").empty());
  ASSERT_FALSE(boxes.Shown().empty());
  EXPECT_EQ(boxes.Shown().back().caption, "Chyba");
  EXPECT_NE(boxes.Shown().back().text.find("Listy vlastnictví"_cp), std::string::npos);
}

TEST_F(ProtocolExportTest, AVersionWithoutTreeIsShownAndTheChosenNameIsHandedBack) {
  const std::string path = dir.File("p.xml");
  // The first version has a trailing space: the lookup compares the whole text and does not trim
  // it, so even "2.0.11 " is refused.
  for (const char* version : {"2.0.11 ", "2.0.6", "2.1.23"}) {
    const std::size_t before = boxes.Shown().size();
    EXPECT_FALSE(ExportProtocolXml(review.get(), protocol.get(), true, TKXString(path.c_str()), TKXString(version)));
    // Exactly one more box per version: the refusal is neither silent nor reported twice.
    ASSERT_EQ(boxes.Shown().size(), before + 1);
    EXPECT_EQ(boxes.Shown().back().text, "Není k dispozici XSD definice pro verzi "_cp + std::string(version) + ".");
    EXPECT_EQ(boxes.Shown().back().caption, "Chyba");
  }
  EXPECT_FALSE(std::ifstream(path).good());

  // The temporary stream is closed at the end of this statement, so the old content is on disk
  // before the export runs.
  std::ofstream(path) << "stary";
  services.chosen = dir.File("jiny.xml");
  boxes.Answer(IDNO);
  AnsiString written;
  // With false here, the name in services.chosen is used instead of the path passed in, and it
  // comes back through written. The queued IDNO does not stop the export from succeeding.
  EXPECT_TRUE(ExportProtocolXml(review.get(), protocol.get(), false, TKXString(path.c_str()), TKXString("2.0.5"),
                                &written));
  EXPECT_EQ(written, dir.File("jiny.xml"));
  ExpectOfProtocolSchema(ReadFileBytes(written), "2.0.5");
  // The file under the name first proposed must keep its content, since the document went to the
  // other one.
  EXPECT_EQ(ReadFileBytes(path), "stary");
}

namespace {

// Neither the index nor the cast is checked, so the list must hold an item at that index and the
// item must be a data object. Assert the count first where it may be zero.
TKXDataObject& ProtocolListItem(TKXDataObject& record, const char* list, std::uint16_t index = 0) {
  return *static_cast<TKXDataObject*>(record.GetList(list)->GetItem(index));
}

// The item is created with the class the list declares and filled before it goes in; release()
// hands it over to the list. As fill is a plain function pointer, the lambdas passed here cannot
// capture anything.
void AppendProtocolDeedItem(TKXDataObject& deed, const char* list, void (*fill)(TKXDataObject&)) {
  auto item = std::make_unique<TKXDataClassObject>(deed.GetListClass(list));
  fill(*item);
  deed.GetList(list)->Insert(item.release());
}

}  // namespace

TEST_F(ProtocolExportTest, TheCopiedDeedsAreConvertedForTheXml) {
  // Goes in after the fixture's building, so it is item 1 of the copied list. Its type 4 must
  // become 7 in TypStavbyCodeEx with no TypStavbyCode, whereas the first building's 2 becomes 3 in
  // both.
  AppendProtocolDeedItem(*deed, "Stavby", [](TKXDataObject& b) {
    b.SetDword("TypStavbyCode", 4);
    b.SetString("CastObce", TKXString("Lesná"_cp));
  });
  FirstBuilding().SetDword("TypStavbyCode", 2);
  FirstBuilding().SetString("CastObce", TKXString("Lesná"_cp));
  // For the first building both the name and this code of the municipality part must be cleared in
  // the copy, the code to 4294967295.
  FirstBuilding().SetDword("CastObceCode", 411);
  // A parcel without an area must be copied with 0 instead of 4294967295.
  AppendProtocolDeedItem(*deed, "Pozemky", [](TKXDataObject& p) { p.SetDword("Vymera", 4294967295u); });
  AppendProtocolDeedItem(*deed, "Jednotky", [](TKXDataObject&) {});
  AppendProtocolDeedItem(*deed, "Prava stavby", [](TKXDataObject& right) {
    // One parcel with a subdivision and one without: the numbers must be joined as "123/4" and as
    // plain "123", with no slash left hanging.
    for (const char* subdivision : {"4", ""}) {
      auto parcel = std::make_unique<TKXDataClassObject>(right.GetListClass("Pozemky"));
      parcel->SetString("PCKmen", TKXString("123"));
      parcel->SetString("PCPoddeleni", TKXString(subdivision));
      right.GetList("Pozemky")->Insert(parcel.release());
    }
  });
  // A flat keeps its units; a family house without building right keeps neither.
  const struct {
    std::uint16_t propertyType;
    bool buildingRight;
    std::uint32_t units;
    std::uint32_t rights;
  } cases[] = {{21, true, 1, 1}, {11, false, 0, 0}};
  for (const auto& c : cases) {
    Root().SetWord("Titulni strana.Typ nemovitosti", c.propertyType);
    Root().SetByte("Listy vlastnictvi.LV mode", 1);
    Root().SetBool("Titulni strana.Is pravo stavby", c.buildingRight);
    // A new target for each case, so deeds from the first cannot be counted in the second.
    TKXDataClassObject target(&DC_XML_PROTOKOL);
    // Filling the object without writing XML lets the test read the converted items directly,
    // including those for which the document might have no element.
    ASSERT_NE(FillProtocolExport(review.get(), protocol.get(), TKXString("2.0.11"), target), nullptr);
    ASSERT_EQ(target.GetList("Listy vlastnictvi")->GetCount(), 1u);
    TKXDataObject& copy = ProtocolListItem(target, "Listy vlastnictvi");
    EXPECT_EQ(copy.GetString("Stat"), TKXString("CZ"));
    EXPECT_EQ(ProtocolListItem(copy, "Vlastnici").GetString("Vlastnik.ICO"), TKXString("8012311234"));
    TKXDataObject& withoutNumber = ProtocolListItem(copy, "Stavby", 0);
    EXPECT_EQ(withoutNumber.GetDword("TypStavbyCode"), 3u);
    EXPECT_EQ(withoutNumber.GetDword("TypStavbyCodeEx"), 3u);
    EXPECT_EQ(withoutNumber.GetString("CastObce"), TKXString());
    EXPECT_EQ(withoutNumber.GetDword("CastObceCode"), 4294967295u);
    TKXDataObject& withUnits = ProtocolListItem(copy, "Stavby", 1);
    EXPECT_EQ(withUnits.GetDword("TypStavbyCodeEx"), 7u);
    EXPECT_EQ(withUnits.GetDword("TypStavbyCode"), 4294967295u);
    EXPECT_EQ(ProtocolListItem(copy, "Pozemky").GetDword("Vymera"), 0u);
    EXPECT_EQ(copy.GetList("Jednotky")->GetCount(), c.units) << c.propertyType;
    ASSERT_EQ(copy.GetList("Prava stavby")->GetCount(), c.rights) << c.propertyType;
    // The family house has an empty list of rights, so reading its first item must be skipped.
    if (c.rights) {
      TKXDataObject& right = ProtocolListItem(copy, "Prava stavby");
      EXPECT_EQ(ProtocolListItem(right, "Pozemky", 0).GetString("ParcelniCislo"), TKXString("123/4"));
      EXPECT_EQ(ProtocolListItem(right, "Pozemky", 1).GetString("ParcelniCislo"), TKXString("123"));
    }
  }
  // The appraisal's deed is left as it was.
  EXPECT_EQ(FirstBuilding().GetDword("TypStavbyCode"), 2u);
  EXPECT_EQ(FirstBuilding().GetString("CastObce"), TKXString("Lesná"_cp));
}

namespace {

// An integer element of the protocol that reads a text item of the deed's first owner, building,
// unit or parcel; in the versions given (all when none).
struct ProtocolTextInteger {
  const char* name;
  const char* path;
  // Null when the item belongs to the deed itself, as for CisloLV; otherwise the first record of
  // this list is used.
  const char* list;
  const char* item;
  std::vector<std::string> versions;
  // A wrong value of a required element that no optional element above catches ends the export.
  bool endsTheExport;
};

// The birth numbers are limited to the two older versions, and CisloLV is the one entry whose
// wrong value ends the export.
const ProtocolTextInteger kProtocolTextIntegers[] = {
    {"CisloLV", "//ListVlastnictvi/CisloLV", nullptr, "Nazev", {}, true},
    {"RCICO", "//Osoba/RCICO", "Vlastnici", "Vlastnik.ICO", {"2.0.4", "2.0.5"}, false},
    {"RC2", "//Osoba/RC2", "Vlastnici", "Vlastnik 2.ICO", {"2.0.4", "2.0.5"}, false},
    {"Adresa/CisloPopisne", "//Osoba/Adresa/CisloPopisne", "Vlastnici", "Vlastnik.CP", {}, false},
    {"Adresa/PSC", "//Osoba/Adresa/PSC", "Vlastnici", "Vlastnik.PSC", {}, false},
    {"CP", "//Stavba/CP", "Stavby", "CP", {}, false},
    {"CisloStavby", "//Jednotka/CisloStavby", "Jednotky", "CisloStavby", {}, false},
    {"CisloJednotky", "//Jednotka/CisloJednotky", "Jednotky", "CisloJednotky", {}, false},
    {"PCKmen", "//Pozemek/PCKmen", "Pozemky", "PCKmen", {}, false},
    {"PCPoddeleni", "//Pozemek/PCPoddeleni", "Pozemky", "PCPoddeleni", {}, false},
    {"PCDil", "//Pozemek/PCDil", "Pozemky", "PCDil", {}, false},
};

void SetProtocolTextInteger(TKXDataObject& deed, const ProtocolTextInteger& element, const char* text) {
  TKXDataObject& record = element.list ? ProtocolListItem(deed, element.list) : deed;
  record.SetString(element.item, TKXString(text));
}

}  // namespace

TEST_F(ProtocolExportTest, ATextThatIsNoWholeNumberIsLeftOutWithAWarningOrEndsTheExport) {
  // Type 21 keeps the units in the export. With 11, as the test above shows, they would be dropped
  // and the Jednotka paths would match nothing.
  Root().SetWord("Titulni strana.Typ nemovitosti", 21);
  AppendProtocolDeedItem(*deed, "Jednotky", [](TKXDataObject& unit) {
    unit.SetDword("Index", 2);
    unit.SetByte("IsPomocnaIdent", 0);
    unit.SetDword("StavbaIdx", 1);
    for (const char* share : {"SPodil 1", "SPodil 2", "SPodil P1", "SPodil P2"}) unit.SetQword(share, 1);
  });
  // Gives the Pozemek paths of the table a parcel to match, as the unit above does for Jednotka.
  AppendProtocolDeedItem(*deed, "Pozemky", [](TKXDataObject& parcel) {
    parcel.SetDword("Index", 3);
    parcel.SetByte("IsPomocnaIdent", 0);
  });
  const std::string path = dir.File("stary.xml");
  for (const char* version : kProtocolVersions) {
    for (const ProtocolTextInteger& element : kProtocolTextIntegers) {
      if (!element.versions.empty() &&
          std::find(element.versions.begin(), element.versions.end(), version) == element.versions.end())
        continue;
      // "7" is the valid control value. "12a" starts like a number, and "1.5" and "inf" are
      // readable as floating point, so a loose conversion would let them through; the empty text
      // tests a missing value.
      for (const std::string typed : {"7", "12a", "1.5", "inf", ""}) {
        SCOPED_TRACE(std::string(version) + " " + element.name + " \"" + typed + "\"");
        // Puts all elements back to a valid value first, so that just the one under test is wrong
        // and nothing remains from the previous round.
        for (const ProtocolTextInteger& other : kProtocolTextIntegers) SetProtocolTextInteger(*deed, other, "7");
        SetProtocolTextInteger(*deed, element, typed.c_str());
        const std::string message = "Chybně zadané číslo. Hodnota="_cp + typed;
        if (typed != "7" && element.endsTheExport) {
          // Written again before each failing export, so the check below proves that the failure
          // left the existing file untouched.
          std::ofstream(path) << "stary";
          const std::size_t shown = boxes.Shown().size();
          EXPECT_FALSE(ExportProtocolXml(review.get(), protocol.get(), true, TKXString(path.c_str()),
                                         TKXString(version)));
          EXPECT_EQ(ReadFileBytes(path), "stary");
          ASSERT_EQ(boxes.Shown().size(), shown + 1);
          EXPECT_EQ(boxes.Shown().back().caption, "Chyba");
          // An empty number is reported as a missing required item, whereas a text such as "12a"
          // is quoted after "Hodnota=".
          EXPECT_NE(boxes.Shown().back().text.find(typed.empty() ? "Chybí vyplněna povinná položka"_cp : message),
                    std::string::npos)
              << boxes.Shown().back().text;
          continue;
        }
        // The warnings add up over the whole test, so the new ones are found by comparing with the
        // count before the export.
        const std::size_t warned = services.warnings.size();
        const std::string document = ExportText(version);
        ASSERT_FALSE(document.empty()) << services.exporter.GetErrors();
        // A failed conversion must not reach the document as the text "nan".
        EXPECT_EQ(document.find(">nan<"), std::string::npos);
        const std::vector<std::string> written = ProtocolNodes(document, element.path);
        if (typed == "7") {
          EXPECT_EQ(written, std::vector<std::string>{"7"});
          continue;
        }
        EXPECT_TRUE(written.empty()) << written.front();
        // An empty optional item is simply left out. Just the texts that are present but wrong,
        // such as "12a", must give one warning each.
        if (typed.empty()) continue;
        ASSERT_EQ(services.warnings.size(), warned + 1);
        EXPECT_NE(services.warnings.back().find(message), std::string::npos) << services.warnings.back();
      }
    }
  }
}

// A new appraisal's deed has no number and stands in the placeholder place (Praha, k.ú.
// Běchovice): the protocol names its place missing, as any required value the appraisal lacks,
// rather than writing the placeholder place as the property's.
TEST_F(ProtocolExportTest, ANewAppraisalsDeedIsReportedWithoutItsPlace) {
  TKXDataObject& ident = *Root().GetDataObject("Listy vlastnictvi");
  // Empties the list first, so that the deed added by the next call is the one exported and not
  // the fixture's completed one.
  ident.GetList("Listy vlastnictvi")->Clear(true);
  EnsureOneLv(ident);
  boxes.Answer(IDOK);
  EXPECT_TRUE(ExportText("2.0.11").empty());
  ASSERT_FALSE(boxes.Shown().empty());
  const std::string errors = boxes.Shown().back().text;
  // All three labels must appear in the same last box. They are kept in UTF-8 and converted for
  // the search, because the message is in code page 1250; the message is converted back for the
  // failure output.
  for (const char* label : {"Nazev kraje", "Název obce", "Název KU"})
    EXPECT_NE(errors.find(cp1250::FromUtf8(label)), std::string::npos) << label << ": " << cp1250::ToUtf8(errors);
}

// Spouses typed by hand have no joint name of their own: the protocol names them as the
// cadastre's extract would.
TEST_F(ProtocolExportTest, HandTypedSpousesGoOutUnderTheirComposedJointName) {
  auto spouses = std::make_unique<TKXDataClassObject>(deed->GetListClass("Vlastnici"));
  // The names below are set for each spouse separately and no joint name is given, so the one
  // found in the document can only have been composed by the export.
  spouses->SetDword("TypVlastnictviCode", 2);
  spouses->SetQword("Podil 1", 1);
  spouses->SetQword("Podil 2", 2);
  spouses->SetString("Vlastnik.Jmeno", TKXString("Jan"));
  spouses->SetString("Vlastnik.Prijmeni", TKXString("Dvořák"_cp));
  spouses->SetString("Vlastnik.ICO", TKXString("750101/1234"));
  spouses->SetString("Vlastnik.Mesto", TKXString("Brno"));
  spouses->SetString("Vlastnik 2.Jmeno", TKXString("Eva"));
  spouses->SetString("Vlastnik 2.Prijmeni", TKXString("Dvořáková"_cp));
  spouses->SetString("Vlastnik 2.ICO", TKXString("755101/1234"));
  deed->GetList("Vlastnici")->Insert(spouses.release());
  const std::string document = ExportText("2.0.11");
  ASSERT_FALSE(document.empty()) << services.exporter.GetErrors();
  // The expected form puts the surname before the first name and joins the two spouses with " a "
  // after the prefix SJM. The whole document is searched, since the deed also has the fixture's
  // owner.
  EXPECT_NE(document.find("SJM Dvořák Jan a Dvořáková Eva"), std::string::npos) << document;
}
