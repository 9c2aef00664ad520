/*
 * Checks how an appraisal review becomes the mortgage bank's export record and submission file.
 * SetUp fills one external unit appraisal and writes a small report file; a test then changes
 * fields of that shared review and calls Built() for a new record, whose codes, digests and
 * routing it compares with expected values. The export module is initialised in SetUp, before a
 * record is built. Two tests differ: one reads the root of the XSD tree directly, the other also
 * runs the file writer and expects it to leave nothing behind.
 */
#include "services/banks/csob/mortgage/xml/HbExportClasses.h"
#include "services/banks/csob/mortgage/xml/HbExportModule.h"
#include "services/banks/csob/mortgage/xml/HbFilingWriters.h"
#include "services/banks/csob/mortgage/xml/HbXsdTrees.h"

#include "TempDir.h"
#include "core/data/KXFile.h"
#include "core/export/xsd/ElementRecords.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/banks/BankAppraisalFixture.h"
#include "tests/services/banks/FakeBankServices.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// An external appraisal of a unit under the mortgage bank's methodology, with its report PDF.
class HbAppraisalXml : public banktest::BankAppraisalTest {
 protected:
  void SetUp() override {
    BankAppraisalTest::SetUp();
    InitHbExportModule();
    Root().SetDword("Titulni strana.Metodika", 21);
    Root().SetByte("Druh odhadu", 1);
    SetType(21, 1);
    Title().SetString("Cislo odhadu", "5/23/77");
    OptionGroup(ogBanky)->SetString("HB.Osobni cislo", "4711");
    // The stream is a temporary, so it is closed at the end of this statement and the report is
    // complete on disk before a test has it read.
    std::ofstream(pdf, std::ios::binary) << "%PDF report";
  }

  // Each call builds a new record from the review as it stands, so a test can change a field and
  // simply call again. The empty last argument means no separate certificate PDF.
  std::unique_ptr<TKXDataClassObject> Built() { return BuildHbAppraisalRecord(*review, pdf.c_str(), ""); }

  // Must stay declared above pdf, whose initialiser calls dir.File: members are initialised in
  // declaration order.
  TempDir dir;
  std::string pdf = dir.File("odhad.pdf");
};

TEST_F(HbAppraisalXml, TheBrandFollowsTheMethodology) {
  const struct {
    std::uint32_t methodology;
    const char* brand;
  } cases[] = {{21, "HB"}, {22, "CSOBHYPO"}, {23, "CSOBOST"}, {25, "CMSS"}, {24, ""}};
  for (const auto& c : cases) {
    Root().SetDword("Titulni strana.Metodika", c.methodology);
    EXPECT_EQ(Built()->GetString("Brand"), c.brand) << c.methodology;
  }
}

TEST_F(HbAppraisalXml, TheRootNamesTheBanksNamespaces) {
  const XSD::Element& podani = HbPodaniXsdRoot()[0];
  EXPECT_STREQ(podani.name, "hb:Podani");
  const auto* attributes = static_cast<const XSD::Element*>(podani.attributes);
  std::string hb, od, location, version;
  // The attribute list ends with an element whose name is null, which stops the loop.
  for (const XSD::Element* a = attributes; a->name; ++a) {
    if (std::strcmp(a->name, "xmlns:hb") == 0) hb = a->value;
    if (std::strcmp(a->name, "xmlns:od") == 0) od = a->value;
    if (std::strcmp(a->name, "xsi:schemaLocation") == 0) location = a->value;
    if (std::strcmp(a->name, "schemaVersion") == 0) version = a->value;
  }
  // The next expectations are built from hb, so an empty value would reduce them to bare suffixes;
  // the test stops here instead.
  ASSERT_FALSE(hb.empty());
  EXPECT_EQ(od, hb + "/odhad/");
  EXPECT_EQ(location, hb + " Podani.xsd");
  EXPECT_EQ(version, "2.4.0");
}

TEST_F(HbAppraisalXml, ThePlaceIsTranslatedIntoTheBanksCodes) {
  TKXDataObject& findings = *Root().GetDataObject("Nalez");
  findings.SetDword("Poloha v obci", 33);
  findings.SetByte("Druh polohy", 0x20 | 0x1);
  findings.SetDword("Druh pripojky", 8 | 16);
  // One byte feeds both access masks: 2 | 16 is expected as 0x2 on foot and 0x2 by car.
  findings.SetByte("Druh dopravy", 2 | 16);
  auto record = Built();
  EXPECT_EQ(record->GetBookCode("Poloha v obci"), "10");
  EXPECT_EQ(record->GetBookCode("Okoli nemovitosti"), "04");
  // A unit's networks: rows 0 and 4 of the bank's network book.
  EXPECT_EQ(record->GetDword("Ing site"), 0x11u);
  EXPECT_EQ(record->GetDword("Dostupnost pesky"), 0x2u);
  EXPECT_EQ(record->GetDword("Dostupnost autem"), 0x2u);
  // Unanswered access sets no flag.
  findings.SetByte("Druh dopravy", kEmptyByte);
  EXPECT_EQ(Built()->GetDword("Dostupnost pesky"), 0u);
  // A building reads the building table, and a future state its own connections.
  SetType(11, 2);
  // The other connections field still holds 8 | 16 from above, so the result 0x3 shows that this
  // one was read in its place.
  findings.SetDword("Druh pripojky BS", 1024 | 8192);
  EXPECT_EQ(Built()->GetDword("Ing site"), 0x3u);
}

TEST_F(HbAppraisalXml, TheKindOfAppraisalDecidesTypeAndRouting) {
  Title().SetString("HB ID Workflow", "WF12");
  auto external = Built();
  EXPECT_EQ(external->GetDword("TypVystupu"), 0u);
  EXPECT_EQ(external->GetDword("TypDokladu"), 500u);
  EXPECT_EQ(external->GetDword("SmerovaniChoice"), 0u);
  // Changing 1 to 0 turns the appraisal from external to internal: output type 0 becomes 1,
  // document type 500 becomes 100 and the routing choice 0 becomes 1.
  Root().SetByte("Druh odhadu", 0);
  auto internal = Built();
  EXPECT_EQ(internal->GetDword("TypVystupu"), 1u);
  EXPECT_EQ(internal->GetDword("TypDokladu"), 100u);
  EXPECT_EQ(internal->GetDword("SmerovaniChoice"), 1u);
  EXPECT_EQ(internal->GetString("ID Workflow"), "WF12");
}

TEST_F(HbAppraisalXml, TheReportIsNamedAndDigested) {
  auto record = Built();
  EXPECT_EQ(record->GetString("Odhad filename"), "odhad.pdf");
  EXPECT_EQ(record->GetString("Odhad filetype"), "PDF");
  // Only the length of the digest text is checked, not its value.
  EXPECT_EQ(std::string(record->GetString("Odhad hash").c_str()).size(), 40u);
  EXPECT_EQ(record->GetDataObject("Osobni udaje")->GetDword("Id odhadce"), 4711u);
}

// The energy certificate goes with methodology 21 only, from the attachment marked as the
// certificate: its embedded file, or for a scanned sheet the certificate's PDF beside the report.
TEST_F(HbAppraisalXml, TheEnergyCertificateIsDigestedFromItsAttachment) {
  Root().SetDword("Nalez.Energeticky prukaz", 1);
  TKXDataClassObject& attachment = banktest::AppendRecord(*Root().GetDataObject("Podklady"), "Podklady");
  attachment.SetBool("IsPENB", true);
  attachment.SetBool("Příloha"_cp, true);
  TKXDataClassObject& sheet = banktest::AppendRecord(attachment, "Soubory");
  sheet.SetByte("Druh podkladu", 22);
  const std::string embedded = dir.File("penb.pdf");
  std::ofstream(embedded, std::ios::binary) << "%PDF certificate";
  // GetFile returns a reference to the record's own pointer, so the new object is stored in the
  // record and not in a local copy.
  TKXFile*& file = sheet.GetFile("Soubor1");
  if (!file) file = new TKXFile();
  file->LoadFile(embedded);
  auto record = Built();
  EXPECT_EQ(record->GetString("PENB filename"), "penb.pdf");
  EXPECT_EQ(record->GetString("PENB filetype"), "PDF");
  EXPECT_EQ(std::string(record->GetString("PENB hash").c_str()).size(), 40u);

  // The embedded file stays in the sheet, so getting the other name below shows that the kind of
  // sheet decides which file is used.
  sheet.SetByte("Druh podkladu", 1);
  const std::string scanned = dir.File("prukaz.pdf");
  std::ofstream(scanned, std::ios::binary) << "%PDF scan";
  record = BuildHbAppraisalRecord(*review, pdf.c_str(), scanned.c_str());
  EXPECT_EQ(record->GetString("PENB filename"), "prukaz.pdf");

  Root().SetDword("Titulni strana.Metodika", 22);
  EXPECT_EQ(Built()->GetString("PENB filename"), "");
}

// A valued building without a method leaves nothing to write: no record, no file, no dialog.
TEST_F(HbAppraisalXml, ABuildingWithoutMethodStopsTheWriter) {
  SetType(81, 1);
  AddBuilding(1)->Methods().Clear(true);
  EXPECT_EQ(Built(), nullptr);
  // Has to exist before the writer runs, so that an error shown by the writer would be recorded in
  // shownErrors.
  banktest::FakeBankServices services;
  const std::string xml = dir.File("podani.xml");
  EXPECT_FALSE(WriteHbAppraisalXml(*review, xml.c_str(), pdf.c_str(), ""));
  EXPECT_FALSE(std::filesystem::exists(xml));
  EXPECT_TRUE(services.shownErrors.empty());
}

}  // namespace
