#include "services/banks/bh/BhDataClasses.h"
#include "services/banks/hs/RevExport.h"

#include "core/data/KXFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/zip/ZipReader.h"
#include "tests/services/banks/BankAppraisalFixture.h"
#include "tests/services/banks/FakeBankServices.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using banktest::AppendRecord;
using banktest::BankAppraisalTest;
using banktest::FakeBankServices;

std::string RevFileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// The entries of the archive at the path by name, in order, with their content.
std::vector<std::pair<std::string, std::string>> RevEntries(const std::string& path) {
  TZipReader archive(RevFileBytes(path));
  std::vector<std::pair<std::string, std::string>> entries;
  for (int i = 0; i < archive.EntryCount(); ++i)
    entries.emplace_back(archive.EntryName(i), archive.Extract(i, 1 << 20));
  return entries;
}

// A Horácká spořitelna appraisal 45/2024 of 05.02.2024 by appraiser 55, written to its file in
// the test's folder, which the document keeps open; the REV archive is to go to "rev.zip".
class RevExportTest : public BankAppraisalTest {
 protected:
  void SetUp() override {
    BankAppraisalTest::SetUp();
    // A document that is saved has its static record too.
    methodology->SetDataClasses(&banktest::bankTestRoot, &DC_SUPERVIZE_BH_V);
    review = std::make_unique<TKXReview>(methodology);
    Root().SetDword("Titulni strana.Metodika", 11);
    Title().SetString("Cislo odhadu", "45/2024");
    Title().SetString("Datum vyhotoveni", "05.02.2024");
    OptionGroup(ogBanky)->SetString("HS.Osobni cislo", "55");
    OptionGroup(ogAdresar)->SetString("Adresar", dir.Path().c_str());
    review->WriteToFile(TKXString(dir.File("odhad.pos").c_str()));
    services.chosenFile = Archive().c_str();
  }

  std::string Archive() const { return dir.File("rev.zip"); }
  std::string Beside(const std::string& suffix) const { return dir.File("ZP_55@2024_45_2024" + suffix); }
  std::string ShownText(std::size_t i) const { return cp1250::ToUtf8(boxes.Shown().at(i).text); }

  TempDir dir;
  FakeBankServices services;
  MessageSink boxes;
};

// The archive holds the XML, the SPZ file, both PDF documents and the appraisal file in that
// order under bare names; the files made for it stay beside the appraisal, and the document
// still holds its file for the next save.
TEST_F(RevExportTest, TheArchiveListsItsFiveEntriesInOrderWithTheAppraisalFileLast) {
  ASSERT_NE(review->GetFileStream(), nullptr);
  boxes.Answer(IDNO);
  ExportForRev(*review);
  const auto entries = RevEntries(Archive());
  std::vector<std::string> names;
  for (const auto& [name, content] : entries) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"ZP_55@2024_45_2024.xml", "ZP_55@2024_45_2024.spz",
                                             "ZP_55@2024_45_2024.pdf", "ZP_55@2024_45_2024_ZJ_OD_KL.pdf",
                                             "ZP_55@2024_45_2024.pos"}));
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_EQ(entries[0].second, "<Odhad/>");
  EXPECT_EQ(entries[1].second, "SPZ");
  EXPECT_EQ(entries[4].second, RevFileBytes(dir.File("odhad.pos")));
  EXPECT_GT(entries[4].second.size(), 4u);
  for (const char* suffix : {".xml", ".pdf", "_ZJ_OD_KL.pdf"})
    EXPECT_TRUE(std::filesystem::exists(Beside(suffix))) << suffix;
  EXPECT_NE(review->GetFileStream(), nullptr) << "the document lets go of its file";
  EXPECT_FALSE(review->IsReadOnly());
  EXPECT_NO_THROW(review->WriteToFile(TKXString()));
  EXPECT_EQ(services.pdfSimplified, (std::vector<bool>{false, true}));
  EXPECT_FALSE(Root().GetBool("Zjednoduseny odhad"));
  EXPECT_FALSE(services.progressVisible);
}

// The save dialog, the progress texts in their order and the question that ends the export;
// Yes opens the archive's folder.
TEST_F(RevExportTest, TheDialogProgressAndClosingQuestionSayWhatTheExportDoes) {
  boxes.Answer(IDYES);
  ExportForRev(*review);
  ASSERT_EQ(services.saveDialog.size(), 3u);
  EXPECT_EQ(cp1250::ToUtf8(services.saveDialog[0]), "Export odhadu pro systém REV");
  EXPECT_EQ(services.saveDialog[1], "*.ZIP");
  EXPECT_EQ(cp1250::ToUtf8(services.saveDialog[2]), "Archiv (*.zip)|*.zip|Všechny soubory (*.*)|*.*");
  EXPECT_EQ(services.saveFolder, dir.Path());
  const std::vector<std::string> expected = {
      cp1250::FromUtf8("progress Probíhá export odhadu pro systém REV ...|"),
      "save " + Beside(""),
      cp1250::FromUtf8("extended    probíhá sestavení XML dokumentu ..."),
      "xml " + Beside(".xml") + " 2.0.18",
      cp1250::FromUtf8("extended    probíhá sestavení SPZ souboru ..."),
      "spz " + Beside(".spz"),
      cp1250::FromUtf8("extended    probíhá sestavení PDF dokumentu ..."),
      "pdf " + Beside(".pdf"),
      cp1250::FromUtf8("extended    probíhá sestavení zjednodušeného odhadu ..."),
      "pdf " + Beside("_ZJ_OD_KL.pdf"),
      "hide",
      "folder " + dir.Path() + "/",
  };
  EXPECT_EQ(services.calls, expected);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(ShownText(0), "Generování odhadu pro systém REV bylo úspěšně dokončeno.\r\n\r\n"
                          "Vygenerovaný soubor je uložen v souboru " + Archive() + ".\r\n\r\n"
                          "Přejete si otevřít příslušnou složku?");
  EXPECT_EQ(cp1250::ToUtf8(boxes.Shown()[0].caption), "Export odhadu pro systém REV");
  EXPECT_EQ(boxes.Shown()[0].flags, unsigned(MB_YESNO | MB_ICONQUESTION));
}

// Each failing step ends the export: its message (none for the SPZ file, whose export tells its
// own), no archive, the progress gone, and the switch of the simplified estimate off.
TEST_F(RevExportTest, AFailedStepLeavesNoArchive) {
  const struct {
    const char* step;
    bool xml, spz, pdf;
    const char* message;
  } cases[] = {
      {"xml", false, true, true, "Nelze vytvořit výstup do XML souboru."},
      {"spz", true, false, true, nullptr},
      {"pdf", true, true, false, "Nelze vytvořit výstup do PDF souboru"},
  };
  for (const auto& c : cases) {
    std::ofstream(Archive()) << "an older archive";
    services.xmlWritten = c.xml;
    services.spzWritten = c.spz;
    services.pdfWritten = c.pdf;
    const std::size_t before = boxes.Shown().size();
    ExportForRev(*review);
    EXPECT_FALSE(std::filesystem::exists(Archive())) << c.step;
    EXPECT_FALSE(services.progressVisible) << c.step;
    EXPECT_FALSE(Root().GetBool("Zjednoduseny odhad")) << c.step;
    if (!c.message) {
      EXPECT_EQ(boxes.Shown().size(), before) << c.step;
      continue;
    }
    ASSERT_EQ(boxes.Shown().size(), before + 1) << c.step;
    EXPECT_EQ(ShownText(before), c.message);
    EXPECT_EQ(cp1250::ToUtf8(boxes.Shown()[before].caption), "Upozornění");
    EXPECT_EQ(boxes.Shown()[before].flags, unsigned(MB_OK | MB_ICONINFORMATION));
  }
}

// The simplified estimate's PDF failing still switches the full report back on.
TEST_F(RevExportTest, AFailedSimplifiedEstimateLeavesTheFullReportOn) {
  struct TSecondPdfFails : FakeBankServices {
    bool CreateAppraisalPdf(TKXReview& appraisal, const AnsiString& path) override {
      return FakeBankServices::CreateAppraisalPdf(appraisal, path) && pdfSimplified.size() < 2;
    }
  };
  TSecondPdfFails failing;
  failing.chosenFile = Archive().c_str();
  ExportForRev(*review);
  EXPECT_EQ(failing.pdfSimplified, (std::vector<bool>{false, true}));
  EXPECT_FALSE(Root().GetBool("Zjednoduseny odhad"));
  EXPECT_FALSE(std::filesystem::exists(Archive()));
  EXPECT_TRUE(std::filesystem::exists(Beside(".pdf"))) << "the files already written stay";
}

// An SPZ entry the archive refuses (a second entry of one name) ends the export with the
// archive's own reason instead of escaping the command.
TEST_F(RevExportTest, AnSpzEntryTheArchiveRefusesIsTold) {
  struct TSpzOverTheXml : FakeBankServices {
    bool ExportSpzAppraisal(TKXReview& appraisal, AnsiString& fileName, TZipWriter& archive) override {
      fileName = AppraisalExportFileName(appraisal, "", ".xml", true);
      archive.Add(fileName, "SPZ");
      return true;
    }
  };
  TSpzOverTheXml refusing;
  refusing.chosenFile = Archive().c_str();
  ExportForRev(*review);
  EXPECT_FALSE(std::filesystem::exists(Archive()));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_FALSE(boxes.Shown()[0].text.empty());
  EXPECT_FALSE(refusing.progressVisible);
}

// Cancelling the dialog writes nothing; choosing an existing archive replaces it whole.
TEST_F(RevExportTest, CancellingWritesNothingAndAnOldArchiveIsReplacedWhole) {
  services.chosenFile.clear();
  ExportForRev(*review);
  EXPECT_FALSE(std::filesystem::exists(Archive()));
  EXPECT_FALSE(std::filesystem::exists(Beside(".xml")));
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_FALSE(services.progressVisible);

  TZipWriter old;
  old.Add("stare.txt", "old");
  old.Add("jine.txt", "old");
  old.SaveTo(Archive().c_str());
  services.chosenFile = Archive().c_str();
  boxes.Answer(IDNO);
  ExportForRev(*review);
  const auto entries = RevEntries(Archive());
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_EQ(entries[0].first, "ZP_55@2024_45_2024.xml");
}

// The version of the XML follows how the property is identified; an appraisal made before 2008
// names its entries in the older layout.
TEST_F(RevExportTest, TheXmlVersionAndTheOlderNamesFollowTheAppraisal) {
  EXPECT_STREQ(RevAppraisalXmlVersion(*review), "2.0.18");
  Title().SetString("Datum vyhotoveni", "05.02.2007");
  boxes.Answer(IDNO);
  ExportForRev(*review);
  const auto entries = RevEntries(Archive());
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_EQ(entries[0].first, "ZP_45_2024@55.xml");
  EXPECT_EQ(entries[4].first, "ZP_45_2024@55.pos");
}

// A never-saved appraisal has no folder for the files nor a file to pack: the user is told.
TEST_F(RevExportTest, ANeverSavedAppraisalIsRefused) {
  review = std::make_unique<TKXReview>(methodology);
  ExportForRev(*review);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(ShownText(0), "Export pro systém REV nelze provést, protože odhad není uložen.");
  EXPECT_TRUE(services.saveDialog.empty());
  EXPECT_FALSE(services.progressVisible);
}

// The protocol's archive: its XML, SPZ file and PDF under the names of its type, after the
// documents' kind flags were written; nothing is asked at the end.
TEST_F(RevExportTest, TheProtocolArchiveHoldsItsXmlSpzAndPdf) {
  TKXDataObject& protocol = AppendRecord(Root(), "Protokoly");
  protocol.SetByte("Typ protokolu", 2);
  protocol.SetString("Cislo protokolu", "3");
  TKXDataObject& documents = *protocol.GetDataObject("Prilohy");
  TKXDataObject& entry = AppendRecord(AppendRecord(documents, "Podklady"), "Soubory");
  entry.SetByte("Druh podkladu", 30);
  ExportProtocolForRev(*review, protocol);
  EXPECT_TRUE(entry.GetBool("IsDruhFoto1"));
  const auto entries = RevEntries(Archive());
  std::vector<std::string> names;
  for (const auto& [name, content] : entries) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"PROT_55@2024_45_2024AKT3.xml", "PROT_55@2024_45_2024AKT3.spz",
                                             "PROT_55@2024_45_2024AKT3.pdf"}));
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_EQ(services.saveDialog.at(0), cp1250::FromUtf8("Export odhadu pro systém REV"));
  EXPECT_NE(std::find(services.calls.begin(), services.calls.end(),
                      "protocol xml " + dir.File("PROT_55@2024_45_2024AKT3.xml") + " 2.0.11"),
            services.calls.end());
  EXPECT_NE(std::find(services.calls.begin(), services.calls.end(),
                      cp1250::FromUtf8("extended    vytváří se SPZ soubor ...")),
            services.calls.end());
  EXPECT_FALSE(services.progressVisible);
}

// The protocol's failures: the XML's and PDF's messages, the SPZ export's silence, no archive;
// a cancelled dialog has already marked the documents.
TEST_F(RevExportTest, AFailedProtocolStepLeavesNoArchive) {
  TKXDataObject& protocol = AppendRecord(Root(), "Protokoly");
  protocol.SetByte("Typ protokolu", 1);
  protocol.SetString("Cislo protokolu", "1");
  const struct {
    bool xml, spz, pdf;
    const char* message;
  } cases[] = {
      {false, true, true, "Nelze vytvořit výstup do XML souboru."},
      {true, false, true, nullptr},
      {true, true, false, "Nelze vytvořit výstup do PDF souboru"},
  };
  for (const auto& c : cases) {
    services.xmlWritten = c.xml;
    services.spzWritten = c.spz;
    services.protocolWritten = c.pdf;
    const std::size_t before = boxes.Shown().size();
    ExportProtocolForRev(*review, protocol);
    EXPECT_FALSE(std::filesystem::exists(Archive()));
    EXPECT_FALSE(services.progressVisible);
    ASSERT_EQ(boxes.Shown().size(), before + (c.message ? 1 : 0));
    if (c.message) EXPECT_EQ(ShownText(before), c.message);
  }
  TKXDataObject& entry = AppendRecord(AppendRecord(*protocol.GetDataObject("Prilohy"), "Podklady"), "Soubory");
  entry.SetByte("Druh podkladu", 4);
  entry.SetBool("IsDruhFoto4", true);
  services.chosenFile.clear();
  ExportProtocolForRev(*review, protocol);
  EXPECT_FALSE(entry.GetBool("IsDruhFoto4")) << "the flags of an earlier run are written anew";
  EXPECT_FALSE(std::filesystem::exists(Archive()));
}

}  // namespace
