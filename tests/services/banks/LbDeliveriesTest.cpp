/*
 * Delivers appraisals and protocols to the bank's mailbox through fake services and checks what
 * was written, attached, mailed and reported. SendLbAppraisal gathers the report, the XML document
 * and the attachments in a folder of the user's cache and mails them together; SendLbProtocol
 * writes one PDF beside the saved appraisal and mails it alone. The fixture turns the cache into a
 * temporary folder, connects the ZAZI exporter to the services and adds a protocol record. The
 * fakes record calls and mails and can be told to fail, while the message sink keeps the boxes
 * shown, so a test can tell at which step a delivery stopped.
 */
#include "services/banks/lb/LbDeliveries.h"

#include "core/data/KXFile.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250.h"
#include "services/banks/common/BankDeliveryFolder.h"
#include "tests/services/banks/FakeBankServices.h"
#include "tests/services/banks/ZaziExportFixture.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using banktest::AppendRecord;
using banktest::FakeBankServices;
using banktest::ZaziExportTest;

// The files of an attachment list ("a;b;").
std::vector<std::string> LbAttachedFiles(const AnsiString& list) {
  // For "a;b;" the ends found are 1 and 3 and start moves from 0 to 2 to 4, which is the length,
  // so the closing semicolon adds no empty entry. An empty entry between two semicolons is kept.
  std::vector<std::string> files;
  for (std::size_t start = 0; start < list.size();) {
    std::size_t end = list.find(';', start);
    // A last entry without a semicolon runs to the end of the list; start then passes the length
    // and the loop ends.
    if (end == AnsiString::npos) end = list.size();
    files.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return files;
}

// The house of the ZAZI fixture delivered to Max banka, with the user's cache in the test's
// own folder.
class LbDeliveryTest : public ZaziExportTest {
 protected:
  void SetUp() override {
    // Stays without a value if the variable was not set, so that TearDown can tell that case from
    // an empty value and remove the variable again. The new value is in place before the base
    // set-up runs.
    if (const char* cache = std::getenv("XDG_CACHE_HOME")) previousCache_ = cache;
    ::setenv("XDG_CACHE_HOME", (home.Path() + "/cache").c_str(), 1);
    ZaziExportTest::SetUp();
    // Without an exporter the delivery stops at the XML document with a message, as a test below
    // shows by setting it to null.
    services.exporter = &exporter;
    protocol = &AppendRecord(Root(), "Protokoly");
  }
  // Undoes SetUp in reverse: the base is torn down while the cache still points to the test's
  // folder, and only then does the variable get its former value back.
  void TearDown() override {
    ZaziExportTest::TearDown();
    if (previousCache_)
      ::setenv("XDG_CACHE_HOME", previousCache_->c_str(), 1);
    else
      ::unsetenv("XDG_CACHE_HOME");
  }

  // Fills everything the mail's names are made of. The personal number comes from the bank options
  // and the rest from the title page. Company and names are given in UTF-8 and stored in code page
  // 1250; the personal number is passed on as it is and should stay ASCII.
  void SetClient(const char* personal, std::uint16_t type, const char* company, const char* first, const char* last) {
    OptionGroup(ogBanky)->SetString("ZAZI.Osobni cislo", personal);
    Title().SetWord("Typ nemovitosti", type);
    Title().SetString("Objednatel.Spolecnost", cp1250::FromUtf8(company));
    Title().SetString("Objednatel.Jmeno", cp1250::FromUtf8(first));
    Title().SetString("Objednatel.Prijmeni", cp1250::FromUtf8(last));
  }
  // A file of the kind under the name in a new document of the appraisal.
  void Attach(std::uint8_t kind, const char* name, const std::string& content) {
    TKXDataObject& document = AppendRecord(*Root().GetDataObject("Podklady"), "Podklady");
    TKXDataObject& entry = AppendRecord(document, "Soubory");
    entry.SetByte("Druh podkladu", kind);
    TMemoryStream bytes;
    bytes.WriteBuffer(content.data(), content.size());
    // The entry already has a file object, so only its bytes and name are set. With both empty it
    // stands for an entry without a file.
    TKXFile*& file = entry.GetFile("Soubor1");
    file->SetStream(&bytes);
    file->ChangeName(name);
  }
  // Having a file name is what makes the appraisal count as saved for the protocol, and the folder
  // of that name is where the PDF goes.
  void Save() { review->SetFileName(TKXString(appraisalDir.File("odhad.pos").c_str())); }

  std::string DeliveryFolder() const {
    // Qt is asked at each call and on Linux takes the path from XDG_CACHE_HOME, so the result is
    // the test's own folder only between SetUp and TearDown. It ends with a slash, so file names
    // can be appended directly.
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString() + "/" + kLbDeliveryFolder + "/";
  }
  std::string ShownText(std::size_t i) const { return cp1250::ToUtf8(boxes.Shown().at(i).text); }

  // Kept apart from appraisalDir, so that a test can count the files beside the appraisal without
  // meeting those of the cache.
  TempDir home;
  TempDir appraisalDir;
  FakeBankServices services;
  MessageSink boxes;
  TKXDataObject* protocol = nullptr;

 private:
  std::optional<std::string> previousCache_;
};

TEST_F(LbDeliveryTest, TheBaseNameAndSubjectNameAppraiserPropertyAndClient) {
  const struct {
    const char* personal;
    std::uint16_t type;
    const char* company;
    const char* first;
    const char* last;
    const char* base;
    const char* subject;
  } rows[] = {
      {"9", 131, "", "Eva", "Malá", "9 SOV Malá", "9, restaurace, Eva Malá"},
      {"1234", 21, "ABC s.r.o.", "Jan", "Novák", "1234 BYT ABC s.r.o.", "1234, byt, ABC s.r.o."},
      {"1234", 11, "", "Jan", "Novák", "1234 RD Novák", "1234, bez nebytových prostor, Jan Novák"},
      {"5", 61, "X", "", "", "5 PV X", "5, Pozemek pro rezidenční výstavbu, X"},
      // A group without a code leaves two blanks; a type out of the list leaves its name out.
      {"5", 104, "X", "", "", "5  X", "5, , X"},
      // A name cannot take the files out of the folder.
      {"../1", 21, "A/B\\..", "", "", ".._1 BYT A_B_..", "../1, byt, A/B\\.."},
  };
  for (const auto& row : rows) {
    SetClient(row.personal, row.type, row.company, row.first, row.last);
    // A company takes the place of the person: "ABC s.r.o." hides Jan Novák in both texts. Without
    // one, the base name has the surname alone and the subject the full name. The base name
    // becomes a file name, so its slashes and backslashes turn into underscores, "../1" into
    // ".._1"; the subject names no file and keeps them.
    EXPECT_EQ(cp1250::ToUtf8(LbAppraisalBaseName(Root())), row.base) << row.base;
    EXPECT_EQ(cp1250::ToUtf8(LbAppraisalSubject(Root())), row.subject) << row.base;
  }
}

TEST_F(LbDeliveryTest, TheAppraisalIsMailedWithReportZaziDocumentAndTheBanksKindsOfAttachments) {
  SetType(131, 3);
  SetClient("9", 131, "", "Eva", "Malá");
  // Kinds 20 to 23 are sent and 24 is not. Only files really sent take a number: smlouva.pdf gets
  // 1, the two foto.jpg 2 and 3, the entry without a file none, and plan.png 4. The number also
  // keeps the two files of the same name apart.
  Attach(20, "smlouva.pdf", "s");
  Attach(24, "jine.pdf", "j");
  Attach(21, "foto.jpg", "f1");
  Attach(22, "foto.jpg", "f2");
  Attach(23, "", "");
  Attach(23, "plan.png", "p");
  SendLbAppraisal(*review);

  ASSERT_EQ(services.mails.size(), 1u) << (boxes.Shown().empty() ? "" : ShownText(0));
  const TBankMail& mail = services.mails[0];
  const std::string folder = DeliveryFolder();
  const std::string base = folder + cp1250::FromUtf8("9 SOV Malá");
  // The order counts: first the report, then the XML document, then the attachments as they stand
  // in the appraisal.
  const std::vector<std::string> expected = {base + ".pdf",
                                             base + ".xml",
                                             folder + "00000001_smlouva.pdf",
                                             folder + "00000002_foto.jpg",
                                             folder + "00000003_foto.jpg",
                                             folder + "00000004_plan.png"};
  EXPECT_EQ(LbAttachedFiles(mail.attachments), expected);
  EXPECT_EQ(mail.attachments.back(), ';');
  // Reading both back shows that neither foto.jpg overwrote the other.
  EXPECT_EQ(ReadFileBytes(expected[3]), "f1");
  EXPECT_EQ(ReadFileBytes(expected[4]), "f2");
  // This name holds "á" in code page 1250 and has to be converted before the file system can find
  // it; the numbered files above have plain ASCII names.
  EXPECT_NE(ReadFileBytes(NativePath(expected[1])).find("<XSDVersion>1.0.6</XSDVersion>"), std::string::npos);
  EXPECT_EQ(cp1250::ToUtf8(mail.subject), "9, restaurace, Eva Malá");
  EXPECT_EQ(mail.recipient, LbAppraisalMailbox());
  EXPECT_TRUE(mail.copy.empty());
  EXPECT_EQ(cp1250::ToUtf8(mail.body), "Automatický e-mail z programu Taxaro");
  EXPECT_TRUE(boxes.Shown().empty());
  ASSERT_FALSE(services.calls.empty());
  // The progress window must be up before the report is built, which is the next call. The bar
  // separates its two texts.
  EXPECT_EQ(cp1250::ToUtf8(services.calls[0]), "progress Probíhá export odhadu ...|   probíhá sestavení PDF dokumentu ...");
  EXPECT_EQ(services.calls[1], "pdf " + base + ".pdf");
  EXPECT_EQ(services.progressShown, 1);
  EXPECT_FALSE(services.progressVisible);
}

// The report, the client's data and documents stay the user's own, and a delivery leaves
// nothing of the previous one behind to be mailed with it.
TEST_F(LbDeliveryTest, TheFilesLieInAPrivateFolderThatTheNextDeliveryEmpties) {
  const std::string folder = DeliveryFolder();
  std::filesystem::create_directories(folder);
  // The folder is made beforehand and open to others, so the delivery has to narrow the rights of
  // an existing folder and not just create a new one with the right ones.
  std::filesystem::permissions(folder, std::filesystem::perms(0755));
  Attach(20, "../../ven.pdf", "v");
  SendLbAppraisal(*review);
  ASSERT_EQ(services.mails.size(), 1u);
  EXPECT_EQ(FilePermissions(folder), std::filesystem::perms::owner_all);
  EXPECT_EQ(LbAttachedFiles(services.mails[0].attachments).back(), folder + "00000001_.._.._ven.pdf");

  const std::string earlier = folder + "earlier.xml";
  std::ofstream(earlier) << "<stale/>";
  SendLbAppraisal(*review);
  ASSERT_EQ(services.mails.size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(earlier));
  // The report, the XML document and the one attachment; the planted file is gone.
  EXPECT_EQ(FilesIn(folder).size(), 3u);
  // The next start takes away what the last delivery left.
  ClearRegisteredBankDeliveryFolders();
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(LbDeliveryTest, NothingIsMailedWithoutTheReportOrTheDocumentThisDeliveryWrote) {
  services.pdfWritten = false;
  SendLbAppraisal(*review);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(ShownText(0), "Nelze vytvořit výstup do PDF souboru");
  EXPECT_EQ(cp1250::ToUtf8(boxes.Shown()[0].caption), "Upozornění");
  EXPECT_EQ(services.calls.size(), 3u);  // progress, the report, hidden

  // A document the exporter refuses: its errors are told, no earlier file goes in its place.
  services.pdfWritten = true;
  // A successful delivery first, so that a document from it exists when the next one fails. After
  // ClearRegion the exporter refuses the appraisal, and the number of mails must stay at 1.
  SendLbAppraisal(*review);
  ASSERT_EQ(services.mails.size(), 1u);
  ClearRegion();
  SendLbAppraisal(*review);
  // The sink is not emptied between deliveries, so the count includes the earlier box and the new
  // one has index 1.
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(cp1250::ToUtf8(boxes.Shown()[1].caption), "Chyba");
  EXPECT_EQ(services.mails.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(LbAttachedFiles(services.mails[0].attachments)[1]));

  services.exporter = nullptr;
  SendLbAppraisal(*review);
  ASSERT_EQ(boxes.Shown().size(), 3u);
  EXPECT_EQ(ShownText(2), "Nelze vytvořit výstup do XML souboru.");
  EXPECT_EQ(services.mails.size(), 1u);
  EXPECT_FALSE(services.progressVisible);
}

TEST_F(LbDeliveryTest, AMailTheRouteRefusesIsReportedWithItsError) {
  // The route's error text is built into the message and closed with a full stop, which is why it
  // is given without one.
  services.mailResult = -1;
  services.mailError = "spojení odmítnuto"_cp;
  SendLbAppraisal(*review);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(ShownText(0), "Odeslání e-mailové zprávy se nezdařilo, z důvodů omezení daných systémem.\r\n\r\n"
                          "Nastala chyba: spojení odmítnuto.");
  EXPECT_EQ(boxes.Shown()[0].caption, "Chyba");
}

TEST_F(LbDeliveryTest, TheProtocolFileLiesBesideTheAppraisalUnderTheAppraisersYearAndNumber) {
  Save();
  const std::string folder = appraisalDir.Path() + "/";
  const struct {
    const char* personal;
    const char* date;
    const char* number;
    bool prefix;
    std::string name;
  } rows[] = {
      {"1234", "5.3.2021", "7", true, folder + "ZAZI_1234@2021_AKT7.pdf"},
      {"1234", "5.3.2021", "7", false, "1234@2021_AKT7.pdf"},
      {"1234", "21", "7", true, folder + "ZAZI_1234@21_AKT7.pdf"},
      {"1234", "5.3.2021", "/../2", true, folder + "ZAZI_1234@2021_AKT_.._2.pdf"},
  };
  for (const auto& row : rows) {
    OptionGroup(ogBanky)->SetString("ZAZI.Osobni cislo", row.personal);
    Title().SetString("Datum vyhotoveni", row.date);
    // The year is the end of the date: "5.3.2021" gives 2021, while "21" is used whole. Without
    // the prefix both the folder and "ZAZI_" are left out. Slashes in the protocol number become
    // underscores, so "/../2" ends as "_.._2" and the file stays beside the appraisal.
    EXPECT_EQ(LbProtocolPdfName(*review, row.number, ".pdf", row.prefix), row.name);
  }
}

TEST_F(LbDeliveryTest, TheProtocolIsMailedAloneUnderTheClientsName) {
  Save();
  protocol->SetString("Cislo protokolu", "7");
  TKXDataObject& document = AppendRecord(*protocol->GetDataObject("Prilohy"), "Podklady");
  AppendRecord(document, "Soubory").SetByte("Druh podkladu", 30);
  const struct {
    const char* company;
    const char* subject;
  } rows[] = {{"", "Jan Novák - Dohlídka - PDF soubor"},
              {"ABC s.r.o.", "ABC s.r.o. - Dohlídka - PDF soubor"},
              // A subject stays on one line whatever the client's name holds.
              {"ABC\r\ns.r.o.", "ABCs.r.o. - Dohlídka - PDF soubor"}};
  for (const auto& row : rows) {
    Title().SetString("Objednatel.Spolecnost", row.company);
    // Emptied for each row, so that the exact lists below hold only this delivery. The boxes are
    // not emptied, and the check at the end therefore covers all three rows.
    services.mails.clear();
    services.calls.clear();
    SendLbProtocol(*review, *protocol);
    const std::string pdf = appraisalDir.File("ZAZI_1234@2021_AKT7.pdf");
    // The exact order matters: progress comes first, and it is hidden again before the mail goes
    // out.
    const std::vector<std::string> calls = {"progress Probíhá sestavení dohlídky ..."_cp + std::string("|"), "prepare",
                                            "protocol " + pdf, "hide", "mail"};
    EXPECT_EQ(services.calls, calls);
    ASSERT_EQ(services.mails.size(), 1u);
    EXPECT_EQ(services.mails[0].attachments, pdf);
    EXPECT_EQ(cp1250::ToUtf8(services.mails[0].subject), row.subject);
    EXPECT_EQ(services.mails[0].recipient, LbAppraisalMailbox());
  }
  // The test sets only the kind, 30; the flag is put into the appraisal's own record by the
  // delivery.
  EXPECT_TRUE(dynamic_cast<TKXDataObject*>(document.GetList("Soubory")->GetItem(0))->GetBool("IsDruhFoto1"));
  EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(LbDeliveryTest, AnUnsavedAppraisalOrAFailedDocumentSendsNoProtocol) {
  SendLbProtocol(*review, *protocol);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(ShownText(0), "Vytvoření dohlídky se nezdařilo, protože odhad není uložen.");
  EXPECT_EQ(boxes.Shown()[0].caption, "Chyba");
  EXPECT_EQ(FilesIn(appraisalDir.Path()).size(), 0u);

  Save();
  services.protocolWritten = false;
  SendLbProtocol(*review, *protocol);
  // Still the one box of the unsaved case: a protocol that could not be written adds none here,
  // but it stops the mail and hides the progress.
  EXPECT_EQ(boxes.Shown().size(), 1u);
  EXPECT_TRUE(services.mails.empty());
  EXPECT_FALSE(services.progressVisible);
}

}  // namespace
