/*
 * Files whole appraisals and protocols as the bank's XML and holds the output to golden files and
 * to the XSD. A test shapes the fixture's appraisal, queues the answer to the warnings dialog,
 * calls a writer and compares the written file. One test stops earlier, at the record built by
 * BuildHbAppraisalRecord, to see that the appraisal itself stays untouched. Type, appraisal kind
 * and options must be set before the writer runs, since they decide the shape of the document.
 */
#include "HbPodaniFixture.h"

#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/review/recapitulation/RecapitulationRows.h"

#include "services/banks/csob/mortgage/xml/HbFilingWriters.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/document/options/OptionGroups.h"
#include "tests/services/banks/FakeBankServices.h"

#include <fstream>
#include <algorithm>
#include <utility>
#include <vector>
#include <sstream>
#include <string>

namespace {

using hbxmltest::HbPodaniExport;

TEST_F(HbPodaniExport, AnExternalAppraisalIsFiledUnderTheRoot) {
  // The export asks what to do about its warnings; this answer lets it go on to write the file.
  services.warningAnswers = {TXmlWarningsAnswer::Send};
  ASSERT_TRUE(WriteHbAppraisalXml(*review, xml.c_str(), pdf.c_str(), ""))
      << (services.shownErrors.empty() ? "" : services.shownErrors[0]);
  const std::string text = Written();
  // These parts are looked for one by one so that a failure names the missing element; the golden
  // comparison below covers the whole document.
  for (const char* part : {"<hb:Podani ", "schemaVersion=\"2.4.0\"", "<hb:TypDokladu>500</hb:TypDokladu>",
                           "<hb:Brand>HB</hb:Brand>", "<hb:VerzeAplikaceRevision>44</hb:VerzeAplikaceRevision>",
                           "<od:ExterniOdhad>", "<od:CisloOdhadu>5/23/77</od:CisloOdhadu>",
                           "<od:KeDni>2024-03-01</od:KeDni>", "<od:IdOdhadce>4711</od:IdOdhadce>",
                           "<od:PolohaVObci key=\"2\" cis_p1=\"10\" />", "<od:Okoli key=\"2\" cis_p1=\"04\" />",
                           "<od:EnergetickeRiziko>ZHODNOCENO</od:EnergetickeRiziko>",
                           "<od:ObvCenaStav>4200000.00</od:ObvCenaStav>", "<od:Jmeno>odhad.pdf</od:Jmeno>",
                           "<od:CisloLV>1024</od:CisloLV>"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  // The macro must be a string literal, since it is joined to its neighbours at compile time.
  EXPECT_NE(text.find("xmlns:od=\"" TAXARO_TEST_HB_NAMESPACE "/odhad/\""), std::string::npos) << text;
  // Rows 0 and 4 of the network book: the building's water and its district heating.
  EXPECT_NE(text.find("<od:Sit key=\"1\" cis_p1=\"01\" />"), std::string::npos) << text;
  // The key is one above the row: row 4 is written as key 5.
  EXPECT_NE(text.find("<od:Sit key=\"5\" cis_p1=\"05\" />"), std::string::npos) << text;
  EXPECT_EQ(WrittenAsGolden(), Golden("ExterniRodinnyDum.xml"));
  std::string problems;
  EXPECT_TRUE(ValidatesAgainstPodaniXsd(text, problems)) << problems;
  // The schema holds the document to the bank's values: another brand or a protocol number in
  // the appraisal's place fails it.
  for (const auto& [from, to] : {std::pair{"<hb:Brand>HB<", "<hb:Brand>XX<"},
                                 std::pair{"<od:CisloOdhadu>5/23/77<", "<od:CisloOdhadu>5/23/77-P1<"}}) {
    // A new copy per round keeps the deviations apart, so each must fail validation by itself.
    // Both search texts occur in the parts checked above; a text that was not found would make
    // replace throw std::out_of_range.
    std::string spoiled = text;
    spoiled.replace(spoiled.find(from), std::string(from).size(), to);
    EXPECT_FALSE(ValidatesAgainstPodaniXsd(spoiled, problems)) << to;
  }
}

// The bank's technician files a unit with the workflow and the approving technician; land has
// no main building, no energy to judge and no yield.
TEST_F(HbPodaniExport, AnInternalUnitAndLandAreFiledUnderTheRoot) {
  const struct {
    // Goes to "Druh odhadu": 0 gives the internal document, 1 the external one.
    std::uint8_t kind;
    std::uint16_t type;
    const char* golden;
  } cases[] = {{0, 21, "InterniJednotka.xml"}, {1, 61, "ExterniPozemek.xml"}};
  Title().SetString("HB ID Workflow", "WF77");
  Root().SetDword("Rekapitulace.Supervizi schvali", 1);
  Root().GetBookCode("Rekapitulace.Supervizi schvali ID") = "312";
  for (const auto& c : cases) {
    // Both passes work on the same appraisal, so kind and type are set again for each, while the
    // workflow and approver set above stay in place for the land too.
    Root().SetByte("Druh odhadu", c.kind);
    SetType(c.type, 1);
    services.warningAnswers = {TXmlWarningsAnswer::Send};
    ASSERT_TRUE(WriteHbAppraisalXml(*review, xml.c_str(), pdf.c_str(), ""))
        << (services.shownErrors.empty() ? "" : services.shownErrors.back());
    EXPECT_EQ(WrittenAsGolden(), Golden(c.golden)) << c.golden;
    std::string problems;
    EXPECT_TRUE(ValidatesAgainstPodaniXsd(Written(), problems)) << c.golden << ": " << problems;
  }
}

// An apartment building valued with its unit overview: the building with its units and its
// parcel under the title deed's numbers.
TEST_F(HbPodaniExport, AnApartmentBuildingIsFiledWithItsUnits) {
  SetType(71, 1);
  // The number 40 ties the records together: this building on the deed, its link to parcel 5 and
  // the valuation added by AddBuilding all use it.
  TKXDataClassObject& building = AddItem(*deed, "Stavby", 40);
  building.SetByte("IsPomocnaIdent", 1);
  building.SetString("CP", "512");
  building.SetDword("TypStavbyCode", 0);
  building.SetDword("ZpusobVyuzitiCode", 3);
  building.SetBool("IsUsed", true);
  TKXDataClassObject& link = banktest::AppendRecord(TitleDeeds(), "Vazby");
  link.SetDword("IdxStavba", 40);
  link.SetDword("IdxParcela", 5);
  TKXDataClassObject& method = Data(AddBuilding(40));
  method.SetString("Opotrebeni.Rok", "1995");
  method.SetDouble("Opotrebeni.Opotrebeni", 25.0);
  method.SetDouble("Rozestavenost", 100.0);
  method.SetDword("Druh stavby", 0);
  method.SetDword("Konstrukcni charakteristika", 1);
  method.SetWord("Pocet PP", 1);
  method.SetWord("Pocet NP", 4);
  method.SetDword("Pocet bytovych jednotek", 2);
  method.SetDword("Pocet nebytovych jednotek", 0);
  Findings().SetByte("Technicky stav", 1);
  Findings().SetDword("Rekonstrukce", 0);
  TKXDataObject& overview = *Root().GetDataObject("Prehled jednotek");
  overview.SetDword("Typ seznamu jednotek", 2);
  // Two rows agree with the two flats stated on the building, and their entrance "512" is the
  // building's own number. They differ in the unit number alone.
  for (const char* number : {"1", "2"}) {
    TKXDataClassObject& row = banktest::AppendRecord(overview, "Jednotky");
    row.SetDword("IdxStavbaLV", 900);
    row.SetString("Cislo vchodu", "512");
    row.SetString("Cislo jednotky", number);
    row.SetDword("Zpusob urceni podilu", 0);
    row.SetDouble("Jednotkova cena", 40000.0);
    row.SetDword("Orientace", 2);
    row.SetDword("Podlazi bytu", 1);
    row.SetDword("Typ bytu", 2);
    row.SetDouble("Opotrebeni.Opotrebeni", 10.0);
    // These are set to kNoValue rather than 0, because 0 would be a price or an area of its own.
    for (const char* none : {"Cena garaze", "Predzahradka vymera", "Predzahradka cena"})
      row.SetDouble(none, banktest::kNoValue);
    row.SetByte("Technicky stav J", 0);
    row.SetDword("Rekonstrukce J", 0);
    // The rooms of a unit sit in a list that is also called "Jednotky", nested in the unit's row
    // and separate from the overview's list of that name.
    TKXDataClassObject& room = banktest::AppendRecord(row, "Jednotky");
    room.SetString("Nazev", "Pokoj");
    room.SetByte("Typ_vymery", 0);
    // The area is stored as an expression, so it is given as text and not as a double.
    room.SetExpression("Plocha", TKXExpression("18"));
  }
  services.warningAnswers = {TXmlWarningsAnswer::Send};
  ASSERT_TRUE(WriteHbAppraisalXml(*review, xml.c_str(), pdf.c_str(), ""))
      << (services.shownErrors.empty() ? "" : services.shownErrors.back());
  EXPECT_EQ(WrittenAsGolden(), Golden("ExterniBytovyDum.xml"));
  std::string problems;
  EXPECT_TRUE(ValidatesAgainstPodaniXsd(Written(), problems)) << problems;
}

// The numbering of title deeds and parcels runs on a copy: the appraisal keeps its own. A unit
// in LV mode 0 is filed from its first title deed only, as the exports prepare it.
TEST_F(HbPodaniExport, TitleDeedsAreNumberedOnACopy) {
  // Numbers 7 and 8 are read again after the build: they must survive in the appraisal while the
  // built record gets its own numbering.
  deed->SetDword("Idx", 7);
  TKXDataClassObject& second = AddDeed(8);
  second.SetString("Nazev", "2048");
  AddItem(second, "Pozemky", 6).SetBool("IsUsed", true);
  auto record = BuildHbAppraisalRecord(*review, pdf.c_str(), "");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->GetList("ListyVlastnictvi")->GetCount(), 2);
  EXPECT_EQ(record->GetList("Pozemky")->GetCount(), 2);
  EXPECT_EQ(deed->GetDword("Idx"), 7u);
  EXPECT_EQ(second.GetDword("Idx"), 8u);

  // The second half switches to a unit in mode 0, with both deed references naming "1024". The
  // deed "2048" is still in the appraisal and must be missing from the built record.
  SetType(21, 1);
  TitleDeeds().SetByte("LV mode", 0);
  deed->SetString("LVStavba", "1024");
  deed->SetString("LVPozemek", "1024");
  record = BuildHbAppraisalRecord(*review, pdf.c_str(), "");
  ASSERT_NE(record, nullptr);
  std::vector<std::string> filed;
  ForEachRow(record->GetList("ListyVlastnictvi"),
             [&](TKXDataObject& entry) { filed.emplace_back(entry.GetString("Nazev").c_str()); });
  // Calling front() on an empty vector is undefined, so the test has to stop here if nothing was
  // filed.
  ASSERT_FALSE(filed.empty());
  EXPECT_EQ(filed.front(), "1024");
  EXPECT_EQ(std::count(filed.begin(), filed.end(), "2048"), 0) << "the second deed is not the unit's";
  // The mode must also read as before, since preparing the unit may change the copy but not the
  // appraisal.
  EXPECT_EQ(TitleDeeds().GetByte("LV mode"), 0u);
}

// Both protocol kinds of the same appraisal, as the external appraiser and as the bank's
// technician file them.
TEST_F(HbPodaniExport, BothProtocolKindsAreFiledUnderTheRoot) {
  // The protocol is a record of its own, passed beside the appraisal; its writer takes no PDF
  // path.
  TKXDataClassObject protocol(&DC_PROTOKOLY_ITEM);
  protocol.SetString("Cislo protokolu", "12");
  protocol.SetString("Datum vyhotoveni P", "5.3.2024");
  protocol.SetString("Datum prohlidky P", "1.3.2024");
  protocol.SetString("HB Klientske cislo", "123/45");
  protocol.SetDouble("Obvykla cena", 2500000.0);
  protocol.SetByte("Stavebni povoleni", 1);
  for (const auto& [internal, golden] : {std::pair{false, "ExterniProtokol.xml"}, std::pair{true, "InterniProtokol.xml"}}) {
    // For protocols this bank option chooses between the external and internal document, where the
    // appraisals above use "Druh odhadu".
    OptionGroup(ogBanky)->SetBool("HB.IsInterni", internal);
    ASSERT_TRUE(WriteHbProtocolXml(*review, protocol, xml.c_str()))
        << (services.shownErrors.empty() ? "" : services.shownErrors.back());
    EXPECT_EQ(WrittenAsGolden(), Golden(golden)) << golden;
    std::string problems;
    EXPECT_TRUE(ValidatesAgainstPodaniXsd(Written(), problems)) << golden << ": " << problems;
  }
  // The loop ends with the option at true, so it is put back to external here.
  OptionGroup(ogBanky)->SetBool("HB.IsInterni", false);
}

}  // namespace
