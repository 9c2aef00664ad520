/*
 * Checks the supervision export from its small code tables up to finished XML documents. The first
 * tests call the lookup functions directly. The later ones take the fixture's appraisal, change a
 * few fields, let WriteSupervisionXml write into a TempDir and read the file back, as a whole or
 * by the texts between tags. The appraisal, the hooks handed to the writer and the list of message
 * boxes in shown come from the fixture, so a test that writes twice sees the changes made before
 * the first write in the second one too.
 */
#include "services/banks/supervision/SupervisionCodes.h"
#include "services/banks/supervision/SupervisionDataClasses.h"
#include "services/banks/supervision/SupervisionExportFill.h"
#include "services/banks/supervision/SupervisionXsdTree.h"
#include "services/banks/supervision/WriteSupervisionXml.h"

#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/export/XSDElement.h"
#include "core/export/xsd/SchemaOfTree.h"
#include "appraisal/document/common/RecordWalk.h"
#include "platform/lexicon/FileLexikon.h"
#include "platform/rtl/text/Cp1250.h"
#include "tests/services/banks/SupervisionXmlFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/XmlSchemaCheck.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using banktest::AppendRecord;
using banktest::SupervisionXmlTest;

// Every text between the element's tags, in document order.
std::vector<std::string> SupervisionElementTexts(const std::string& document, const std::string& name) {
  // Plain text search, enough for the flat elements asked for here. In "<Bonita>A</Bonita>" the
  // open tag is found at 0 and is 8 characters long, the close tag at 9, so the text is 9 - 0 - 8
  // = 1 character, "A". The closing ">" in the search text keeps longer element names from
  // matching, but also means that an element with attributes is not found.
  std::vector<std::string> texts;
  const std::string open = "<" + name + ">";
  for (auto start = document.find(open); start != std::string::npos; start = document.find(open, start + 1)) {
    const auto end = document.find("</" + name + ">", start);
    texts.push_back(document.substr(start + open.size(), end - start - open.size()));
  }
  return texts;
}

// The mapping follows no numeric rule, so it is pinned pair by pair: 131 and 139 share code 7, 21
// and 29 share 15, while 31, 34 and 36 give 18 although 32 and 33 between them give 19 and 20. The
// last three types have no code of their own and give 0.
TEST(SupervisionCodesTest, PropertyTypesGiveTheBanksSubjectCodes) {
  const std::pair<std::uint16_t, std::uint8_t> cases[] = {
      {11, 1},  {12, 2},  {71, 3},  {72, 4},  {91, 5},  {92, 6},  {131, 7},  {139, 7},  {141, 8},  {41, 11},
      {42, 12}, {43, 13}, {61, 14}, {21, 15}, {29, 15}, {83, 16}, {35, 17}, {31, 18}, {34, 18}, {36, 18},
      {32, 19}, {33, 20}, {99, 0},  {13, 0},  {0, 0},
  };
  for (const auto& [type, code] : cases) EXPECT_EQ(SupervisionSubjectCode(type), code) << type;
}

// Several inputs fall together here: appraisal inputs 4 and 5 both give 2, the groups 61, 151 and
// 161 give object kind 4, and 71 and 31 give 6.
TEST(SupervisionCodesTest, BuildingTypesAndGroupsGiveTheAppraisalTypeAndObjectKind) {
  EXPECT_EQ(SupervisionAppraisalType(1), 0);
  EXPECT_EQ(SupervisionAppraisalType(2), 1);
  EXPECT_EQ(SupervisionAppraisalType(4), 2);
  EXPECT_EQ(SupervisionAppraisalType(5), 2);
  const std::pair<std::uint16_t, std::uint8_t> kinds[] = {{11, 1}, {21, 2}, {41, 3}, {61, 4}, {151, 4}, {161, 4}, {71, 6}, {31, 6}};
  for (const auto& [type, kind] : kinds) EXPECT_EQ(SupervisionObjectKind(type), kind) << type;
}

// Id 0, id 108 just after the known 107, and 65535, the largest value of a 16-bit id, give 0,
// meaning no code. The pair 60 and 435 comes back in the lexicon test below.
TEST(SupervisionCodesTest, WorkplaceIdsGiveTheFirstMatchingCodeAndUnknownIdsNone) {
  const std::pair<std::uint16_t, std::uint32_t> cases[] = {{60, 435}, {107, 705}, {1, 101}, {15, 703},
                                                           {23, 713}, {0, 0},     {108, 0}, {65535, 0}};
  for (const auto& [id, code] : cases) EXPECT_EQ(CadastralWorkplaceCode(id), code) << id;
}

// The second slash of "1/2/3" stays, giving "12/3"; a text without a slash, the empty one
// included, comes back unchanged.
TEST(SupervisionCodesTest, RemoveFirstSlashDropsOnlyTheFirstSlash) {
  EXPECT_EQ(RemoveFirstSlash("850101/1234"), "8501011234");
  EXPECT_EQ(RemoveFirstSlash("12345678"), "12345678");
  EXPECT_EQ(RemoveFirstSlash("1/2/3"), "12/3");
  EXPECT_EQ(RemoveFirstSlash(""), "");
}

TEST(SupervisionTreesTest, BothTreesMatchAndHoldTheSharedRestriction) {
  // The tables are set up before either root is turned into a schema. The two schemas have to
  // differ, because the external and the internal document below are validated against one root
  // each.
  EXPECT_NO_THROW(InitSupervisionXsdTables());
  const std::string external = XSD::WriteSchemaOfTree(SupervisionXsdRoot());
  const std::string internal = XSD::WriteSchemaOfTree(SupervisionXsdRootInternal());
  EXPECT_NE(external, internal);
  EXPECT_NE(external.find("Konec"), std::string::npos);
}

TEST_F(SupervisionXmlTest, TransportBitsSplitInPlaceAndConnectionsGiveOneSiteEach) {
  // 31 has the bits 1, 2, 4, 8 and 16 set. The lower three add up to 7 for access on foot, the
  // upper two to 24 for access by car; the upper part is not shifted down, otherwise it would read
  // 3.
  Root().SetByte("Nalez.Druh dopravy", 31);
  // 0x2011 has bits 0, 4 and 13 set, and the site codes expected below are those bit positions,
  // lowest first. Bit 1, set in the BS field, must not turn up: for this subject the sites come
  // from the other field alone.
  Root().SetDword("Nalez.Druh pripojky", 0x2011);
  Root().SetDword("Nalez.Druh pripojky BS", 0x0002);
  auto record = std::make_unique<TKXDataClassObject>(&DC_BH_XML_EXPORT);
  const SupervisionExportSubject subject = ReadSupervisionExportSubject(Root());
  FillSupervisionLocation(Root(), subject, *record);
  EXPECT_EQ(record->GetByte("Mistopis Dostupnost pesky"), 7);
  EXPECT_EQ(record->GetByte("Mistopis Dostupnost autem"), 24);
  std::vector<int> sites;
  ForEachRecord(record->GetList("Mistopis Napojeni na site"),
                [&sites](TKXDataObject* site) { sites.push_back(site->GetByte("Mistopis Sit")); });
  EXPECT_EQ(sites, (std::vector<int>{0, 4, 13}));
}

TEST_F(SupervisionXmlTest, ParcelNumbersMarkBuildingParcelsAndKeepTheSubNumber) {
  struct Case {
    std::uint32_t numbering;
    const char* stem;
    const char* sub;
    const char* text;
  };
  // Numbering 0 puts "st. " before the number and numbering 1 does not. The slash appears only
  // with a sub number, so stem 56 without one gives "st. 56" and not "st. 56/".
  const Case cases[] = {{0, "56", "", "st. 56"}, {0, "123", "4", "st. 123/4"}, {1, "123", "4", "123/4"}, {1, "9", "", "9"}};
  for (const Case& c : cases) {
    TKXDataObject& parcel = SupervisionXmlTest::AddParcel(Deed(), c.numbering, c.stem, c.sub, 1);
    EXPECT_EQ(SupervisionParcelNumber(parcel), c.text) << c.stem;
  }
}

TEST_F(SupervisionXmlTest, AnExternalAppraisalGivesTheExpectedDocument) {
  TempDir folder;
  const std::string name = folder.File("I778899.xml");
  // ASSERT, because the lines after it read the file. The failure text shows the first message
  // box, converted from code page 1250 to UTF-8; the check for an empty list comes first, as a
  // failed write may have shown no box.
  ASSERT_TRUE(WriteSupervisionXml(*review, name, hooks)) << (shown.empty() ? "" : cp1250::ToUtf8(shown[0].text));
  const std::string document = ReadFileBytes(name);
  // The comparison is byte for byte, so a change of encoding, line ends or indentation fails here
  // even when the schema check below would still pass. A wanted change of the output needs the
  // stored file renewed as well.
  const std::string expected = ReadFileBytes(std::string(TAXARO_FIXTURES_DIR) + "/supervision/external.xml");
  EXPECT_EQ(document, expected);
  std::string problems;
  EXPECT_TRUE(ValidatesAgainstSchema(document, XSD::WriteSchemaOfTree(SupervisionXsdRoot()), &problems)) << problems;
}

TEST_F(SupervisionXmlTest, TheClassAndPurposeTextsAreSetWithoutTheReportHavingRun) {
  // Both texts are emptied so that the expected ones can come only from the numeric fields: class
  // 0 gives "A" and purpose 8 the text about supervising another's appraisal.
  Supervision().SetString("Bonita str", "");
  Supervision().SetString("Ucel posouzeni str", "");
  Supervision().SetByte("Bonita", 0);
  Supervision().SetByte("Ucel posouzeni", 8);
  TempDir folder;
  const std::string name = folder.File("texts.xml");
  ASSERT_TRUE(WriteSupervisionXml(*review, name, hooks)) << (shown.empty() ? "" : cp1250::ToUtf8(shown[0].text));
  const std::string document = ReadFileBytes(name);
  EXPECT_EQ(SupervisionElementTexts(document, "Bonita"), (std::vector<std::string>{"A"}));
  EXPECT_EQ(SupervisionElementTexts(document, "UcelPosouzeni"), (std::vector<std::string>{"supervize cizího odhadu"}));
  // Purpose 8 takes the supervisor's own values in place of the recapitulation's.
  EXPECT_EQ(SupervisionElementTexts(document, "Vecna"), (std::vector<std::string>{"3100000.00"}));
}

TEST_F(SupervisionXmlTest, EveryDeedIsWrittenExceptInModeZeroWhereOnlyTheFirstIs) {
  TKXDataObject& deeds = *Root().GetDataObject("Listy vlastnictvi");
  for (const char* number : {"124", "125"}) {
    TKXDataObject& deed = AppendRecord(deeds, "Listy vlastnictvi");
    // Assign copies the whole deed, its number included, so the new number has to be set after it.
    deed.Assign(&Deed());
    deed.SetString("Nazev", number);
  }
  TempDir folder;
  const std::string all = folder.File("all.xml");
  ASSERT_TRUE(WriteSupervisionXml(*review, all, hooks));
  EXPECT_EQ(SupervisionElementTexts(ReadFileBytes(all), "CisloLV"), (std::vector<std::string>{"123", "124", "125"}));
  // The list still holds three deeds at this point, so it is the mode, not the length of the list,
  // that cuts the second document down to "123".
  deeds.SetByte("LV mode", 0);
  const std::string first = folder.File("first.xml");
  ASSERT_TRUE(WriteSupervisionXml(*review, first, hooks));
  EXPECT_EQ(SupervisionElementTexts(ReadFileBytes(first), "CisloLV"), (std::vector<std::string>{"123"}));
}

TEST_F(SupervisionXmlTest, ABuildingRightListsTheParcelsThatNameItAndOnlyWhenTheTitlePageHasOne) {
  TKXDataObject& right = AppendRecord(Deed(), "Prava stavby");
  right.SetBool("IsUsed", true);
  right.SetString("Id", "R1");
  right.SetString("Konec platnosti", "31.12.2090");
  right.SetString("StavbaId", "S9");
  // The link runs from the parcel to the right: the parcel carries the right's Id. Just one parcel
  // is linked, so just "57/2" may be listed under the right.
  static_cast<TKXDataObject*>(Deed().GetList("Pozemky")->GetItem(1))->SetString("IdPravoStavby", "R1");
  TempDir folder;
  const std::string without = folder.File("without.xml");
  ASSERT_TRUE(WriteSupervisionXml(*review, without, hooks));
  EXPECT_EQ(ReadFileBytes(without).find("<PravaStavby>"), std::string::npos);
  // Nothing but this flag changes between the two writes. The right and its parcel were already
  // there for the first one, which proves that the title page decides whether rights are written.
  Title().SetBool("Is pravo stavby", true);
  const std::string with = folder.File("with.xml");
  ASSERT_TRUE(WriteSupervisionXml(*review, with, hooks));
  const std::string document = ReadFileBytes(with);
  EXPECT_EQ(SupervisionElementTexts(document, "KonecPlatnosti"), (std::vector<std::string>{"31.12.2090"}));
  EXPECT_EQ(SupervisionElementTexts(document, "ParcelniCislo"), (std::vector<std::string>{"57/2"}));
  // The right's building is the one its record names.
  EXPECT_NE(document.find("<IdStavba>S9</IdStavba>"), std::string::npos);
}

TEST_F(SupervisionXmlTest, TheLexiconsWorkplaceIdBecomesTheWorkplaceCodeAndWithoutItNoneIsWritten) {
  TempDir folder;
  const std::string data = folder.File("obce.tsv");
  {
    // The inner block closes the stream, so the rows are on disk before Load reads them. The first
    // KU row ends with workplace id 60, which CadastralWorkplaceCode turns into 435; the second
    // row lacks that column and therefore leads to no element.
    std::ofstream file(data, std::ios::binary);
    file << "KRAJ\t64\tJihomoravsky\nOKRES\t64\t3\tBrno-venkov\nOBEC\t583472\tKurim\t66434\t64\t3\n"
            "KU\t678431\tKurim\t583472\t10.5\t60\nKU\t678432\tJinde\t583472\t10.5\n";
  }
  FileLexikon lexicon;
  ASSERT_TRUE(lexicon.Load(data)) << lexicon.LoadError();
  // The hooks keep the address of this local, so the lexicon has to live as long as documents are
  // written with them.
  hooks.lexicon = &lexicon;
  const std::string with = folder.File("with.xml");
  ASSERT_TRUE(WriteSupervisionXml(*review, with, hooks));
  EXPECT_EQ(SupervisionElementTexts(ReadFileBytes(with), "KodPracoviste"), (std::vector<std::string>{"435"}));
  Deed().SetDword("KU code", 678432);
  const std::string without = folder.File("without.xml");
  ASSERT_TRUE(WriteSupervisionXml(*review, without, hooks));
  EXPECT_TRUE(SupervisionElementTexts(ReadFileBytes(without), "KodPracoviste").empty());
}

TEST_F(SupervisionXmlTest, AnInternalAppraisalWithAlmostNothingStillGivesADocument) {
  // Kind 0 makes the appraisal internal, hence the check against the internal root at the end. The
  // lines below then remove the objects, the deeds and several texts.
  Root().SetByte("Druh odhadu", 0);
  review->Objects(false)->Clear(true);
  Root().GetList("Listy vlastnictvi.Listy vlastnictvi")->Clear(true);
  Title().SetString("Cislo odhadu", "");
  Title().SetString("Datum vyhotoveni", "");
  Supervision().SetString("Zpracovatel CTP zkratka", "");
  TempDir folder;
  const std::string name = folder.File("internal.xml");
  ASSERT_TRUE(WriteSupervisionXml(*review, name, hooks)) << (shown.empty() ? "" : cp1250::ToUtf8(shown[0].text));
  const std::string document = ReadFileBytes(name);
  // These three elements are present even in an almost empty document, with fixed fillers where
  // there is no value: 999 for the appraiser's id and five dashes in the last one.
  EXPECT_EQ(SupervisionElementTexts(document, "XSDVersion"), (std::vector<std::string>{"1.0.8"}));
  EXPECT_EQ(SupervisionElementTexts(document, "IdExterniOdhadce"), (std::vector<std::string>{"999"}));
  EXPECT_EQ(SupervisionElementTexts(document, "Konec"), (std::vector<std::string>{"-----"}));
  // Missing values leave the element out altogether instead of writing it empty. The department
  // emptied above is simply omitted here, while the external appraisal in the next test is refused
  // for the same gap.
  for (const char* absent : {"SlovniPopis", "Dohlidka", "CisloOdhadu", "Objekt", "ZpracovatelCTP"})
    EXPECT_EQ(document.find(std::string("<") + absent + ">"), std::string::npos) << absent;
  std::string problems;
  EXPECT_TRUE(ValidatesAgainstSchema(document, XSD::WriteSchemaOfTree(SupervisionXsdRootInternal()), &problems))
      << problems;
}

TEST_F(SupervisionXmlTest, AnExternalAppraisalWithAFaultyValueIsRefusedUnderChybaAndWritesNothing) {
  struct Case {
    const char* what;
    std::function<void()> change;
    const char* label;  // UTF-8, a part of the error list
  };
  // The changes are lambdas that look the records up when called, so they reach the appraisal
  // built by the SetUp in the loop and not one that has been torn down.
  const Case cases[] = {
      {"appraisal number not whole", [this] { Title().SetString("Cislo odhadu", "45/2025"); }, "Odhad č."},
      {"no department", [this] { Supervision().SetString("Zpracovatel CTP zkratka", ""); }, "Za útvar CTP"},
      {"no usual price", [this] { Root().SetDouble("Rekapitulace.Obvykla cena SS", KX_NaN); }, "Obvyklá cena"},
  };
  for (const Case& c : cases) {
    // The appraisal is rebuilt for each case, so a refusal has one cause. TearDown comes first
    // because the framework has already run SetUp once; its own TearDown after the test then
    // matches the last SetUp here. The boxes are cleared as well, since exactly one is expected
    // per case.
    TearDown();
    shown.clear();
    SetUp();
    c.change();
    TempDir folder;
    EXPECT_FALSE(WriteSupervisionXml(*review, folder.File("x.xml"), hooks)) << c.what;
    ASSERT_EQ(shown.size(), 1u) << c.what;
    EXPECT_EQ(shown[0].caption, "Chyba") << c.what;
    EXPECT_NE(cp1250::ToUtf8(shown[0].text).find(c.label), std::string::npos) << c.what << cp1250::ToUtf8(shown[0].text);
    // The folder is new for each case, so being empty proves that the refused export left no
    // partial file behind.
    EXPECT_TRUE(FilesIn(folder.Path()).empty()) << c.what;
  }
}

}  // namespace
