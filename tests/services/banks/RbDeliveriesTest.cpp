/*
 * Checks how an appraisal and its protocols leave the program for the bank: the names derived from
 * the appraisal's data, the XML export, and the mails with their attachments. A test fills in the
 * title data, sets a methodology where it matters, gives the appraisal a file name and calls a
 * delivery function. The outcome is read from a fake service, which records calls, mails and
 * template sources and can be told to fail, and from a message sink, which keeps the boxes shown.
 */
#include "services/banks/common/BankFileNames.h"
#include "services/banks/rb/RbDeliveries.h"
#include "services/banks/rb/RbDeliveryNames.h"

#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/banks/BankAppraisalFixture.h"
#include "tests/services/banks/FakeBankServices.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using banktest::AppendRecord;
using banktest::BankAppraisalTest;
using banktest::FakeBankServices;

// Groups without a suffix must give empty texts, not null pointers, since the string comparison
// tells the two apart. Groups 4 and 5 share "_O" but differ in the hyphen form, so one column
// cannot be derived from the other.
TEST(RbDeliveryNamesTest, EachGroupHasItsSuffixes) {
  const struct {
    std::uint32_t group;
    const char* underscore;
    const char* hyphen;
  } rows[] = {{1, "_RD", "-RD"}, {2, "_B", "-BJ"}, {3, "", ""},   {4, "_O", "-RCH"}, {5, "_O", "-G"},
              {6, "_P", "-P"},   {7, "_BD", "-BD"}, {8, "", ""},  {15, "_P", "-P"},  {16, "_P", "-P"},
              {0, "", ""}};
  for (const auto& row : rows) {
    const TRbPropertySuffix suffix = RbPropertySuffix(row.group);
    EXPECT_STREQ(suffix.underscore, row.underscore) << row.group;
    EXPECT_STREQ(suffix.hyphen, row.hyphen) << row.group;
  }
}

class RbDeliveryTest : public BankAppraisalTest {
 protected:
  void SetUp() override {
    BankAppraisalTest::SetUp();
    // Points at a record held by the appraisal, so marks made during a delivery can be read back
    // through it.
    protocol = &AppendRecord(Root(), "Protokoly");
  }

  // An appraisal as the bank's examples have it, saved in the test's folder.
  void SetAppraisal(const char* number, const char* personal, std::uint16_t propertyType, std::uint32_t area) {
    Title().SetString("Cislo odhadu", number);
    // The personal number lives in the user's options, not in the appraisal, so
    // RbDeliveryName(Root()) depends on more than its argument.
    OptionGroup(ogUser)->SetString("Os cislo", personal);
    Title().SetWord("Typ nemovitosti", propertyType);
    Root().SetDword("Listy vlastnictvi.KU code", area);
  }
  // Having a file name is what makes the appraisal count as saved. The outputs go to the same
  // folder, and without a name a delivery stops with a message.
  void Save(const char* name = "odhad.pos") { review->SetFileName(TKXString(dir.File(name).c_str())); }
  void SetMethodology(std::uint32_t code) { Title().SetDword("Metodika", code); }

  std::string Folder() const { return dir.Path() + "/"; }

  TempDir dir;
  FakeBankServices services;
  MessageSink boxes;
  TKXDataObject* protocol = nullptr;
};

// In the first case "/" becomes "-", 123456 is cut to its last four digits, type 71 gives the
// suffix of group 7, and the area code closes the name. In the second, "_" in the number is
// replaced as well, which leaves it to join the parts, and the short personal number stays whole.
TEST_F(RbDeliveryTest, TheDeliveryNameJoinsNumberAppraiserGroupAndArea) {
  SetAppraisal("3/2024", "123456", 71, 711234);
  EXPECT_EQ(RbDeliveryName(Root()), "3-2024_N3456_BD_711234");
  SetAppraisal("12_5/3", "47", 11, 600);
  EXPECT_EQ(RbDeliveryName(Root()), "12-5-3_N47_RD_600");
  SetAppraisal("7_B", "12345", 21, 600);
  EXPECT_EQ(RbDeliveryName(Root()), "7-B_N2345_B_600");
  // Without a suffix the area follows the personal number directly.
  SetAppraisal("9", "1234", 31, 5);
  EXPECT_EQ(RbDeliveryName(Root()), "9_N1234_5");
}

TEST_F(RbDeliveryTest, TheSubjectNamesBranchClientAndProperty) {
  SetAppraisal("1", "1", 71, 1);
  Title().SetString("RB Pobocka", "0101");
  Title().SetString("Objednatel.Spolecnost", "ABC");
  EXPECT_EQ(RbSubject(Root()), "0101-ABC-BD");
  // An empty company lets the surname take its place, and type 41 brings the hyphen form of group
  // 4, "-RCH", not the "_O" of the underscore form.
  Title().SetString("Objednatel.Spolecnost", "");
  Title().SetString("Objednatel.Prijmeni", "Novák"_cp);
  Title().SetWord("Typ nemovitosti", 41);
  EXPECT_EQ(RbSubject(Root()), "0101-Novák-RCH"_cp);
}

TEST_F(RbDeliveryTest, TheProtocolNameKeepsTheNumberAndTheFileNameCleansIt) {
  const struct {
    const char* number;
    const char* client;
    std::uint16_t type;
    const char* protocolNumber;
    const char* name;
    const char* file;
  } rows[] = {
      {"8/2023", "Dvořák", 21, "2", "8/2023_Dvořák-BJ protokol č. 2", "8_2023_Dvořák_BJ protokol č. 2.pdf"},
      {"5/2024", "A-Z s.r.o.", 11, "3", "5/2024_A-Z s.r.o.-RD protokol č. 3", "5_2024_A_Z s.r.o._RD protokol č. 3.pdf"},
  };
  for (const auto& row : rows) {
    Title().SetString("Cislo odhadu", row.number);
    // The name "Dvořák" only marks the row without a company; the surname is set in both rows, so
    // the second also shows that a company comes before it.
    Title().SetString("Objednatel.Spolecnost", AnsiString(row.client) == "Dvořák" ? "" : row.client);
    Title().SetString("Objednatel.Prijmeni", "Dvořák"_cp);
    Title().SetWord("Typ nemovitosti", row.type);
    protocol->SetString("Cislo protokolu", row.protocolNumber);
    // The display name keeps "/" and "-", while the file name turns them into "_", even inside
    // "A-Z" and in the suffix, where "-RD" becomes "_RD".
    EXPECT_EQ(RbProtocolName(Root(), *protocol), cp1250::FromUtf8(row.name));
    EXPECT_EQ(RbProtocolFileName(Root(), *protocol), cp1250::FromUtf8(row.file));
  }
}

TEST_F(RbDeliveryTest, TheXmlOutputWritesBesideTheAppraisalAndOffersTheFolder) {
  SetMethodology(31);
  Save("byt.pos");
  // Both answers must write the XML; only the yes adds the folder call after it. The sink is not
  // emptied between rounds, so the last box is the one to read.
  for (const int answer : {IDYES, IDNO}) {
    services.calls.clear();
    boxes.Answer(answer);
    ExportRbXml(*review);
    const std::string xml = dir.File("byt.xml");
    std::vector<std::string> expected = {"xml " + xml + " 2.0.28"};
    if (answer == IDYES) expected.push_back("folder " + Folder());
    EXPECT_EQ(services.calls, expected);
    ASSERT_FALSE(boxes.Shown().empty());
    EXPECT_EQ(boxes.Shown().back().text, "Generování XML souboru bylo úspěšně dokončeno."_cp + AnsiString("\r\n\r\n") +
                                             xml + ".\r\n\r\nPřejete si otevřít příslušnou složku?"_cp);
    EXPECT_EQ(boxes.Shown().back().caption, "Export souboru XML");
  }
}

TEST_F(RbDeliveryTest, TheXmlOutputRefusesAnUnsavedAppraisalAndSaysNothingMoreOnFailure) {
  ExportRstsXml(*review);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "Nelze vytvořit výstup. Odhad není uložen."_cp);
  EXPECT_TRUE(services.calls.empty());

  Save();
  // The count stays at the one box from the unsaved attempt: a failed write gets no further
  // message from the export.
  services.xmlWritten = false;
  ExportRstsXml(*review);
  EXPECT_EQ(boxes.Shown().size(), 1u);
}

TEST_F(RbDeliveryTest, TheAppraisalIsMailedWithItsPdfAndXmlUnderTheDeliveryName) {
  SetAppraisal("3/2024", "123456", 71, 711234);
  Title().SetString("RB Pobocka", "0101");
  // The line break must vanish, as a mail subject is a single line: the two halves become
  // "ABCDEF".
  Title().SetString("Objednatel.Spolecnost", "ABC\r\nDEF");
  for (const std::uint32_t methodology : {31u, 32u}) {
    SetMethodology(methodology);
    Save();
    services.mails.clear();
    SendRbAppraisal(*review);
    ASSERT_EQ(services.mails.size(), 1u) << methodology;
    const TBankMail& mail = services.mails[0];
    const std::string base = Folder() + "3-2024_N3456_BD_711234";
    EXPECT_EQ(mail.attachments, base + ".pdf;" + base + ".xml;");
    // Methodology 32 takes the delivery name as its subject, 31 the one made of branch, client and
    // property.
    EXPECT_EQ(mail.subject, methodology == 32 ? "3-2024_N3456_BD_711234" : "0101-ABCDEF-BD");
    EXPECT_EQ(mail.recipient, RbAppraisalMailbox(methodology));
    EXPECT_EQ(mail.body, "Automatický e-mail z programu Taxaro"_cp);
    EXPECT_TRUE(boxes.Shown().empty());
  }
}

// The delivery name keeps "\" and the protocol's file name cleans only "/" and "-": what the
// appraisal's texts hold must not take the files out of the appraisal's folder.
TEST_F(RbDeliveryTest, NamesFromTheAppraisalStayInItsFolder) {
  SetMethodology(31);
  Save();
  // The backslashes become "_" in the file's name, so the dots are left as plain characters: the
  // number ends up as ".._.._x".
  SetAppraisal("..\\..\\x", "1", 11, 1);
  Title().SetString("Objednatel.Spolecnost", "A\\..\\B");
  protocol->SetString("Cislo protokolu", "\\..\\1");
  SendRbAppraisal(*review);
  SendRbProtocol(*review, *protocol);
  ASSERT_EQ(services.mails.size(), 2u);
  for (const TBankMail& mail : services.mails) {
    // The list closes each name with ";", the last one too, which is what lets the loop step past
    // the end. A name must begin with the folder and have no slash of either kind after it.
    for (std::size_t start = 0; start < mail.attachments.size();) {
      const std::size_t end = mail.attachments.find(';', start);
      const std::string file = mail.attachments.substr(start, end - start);
      EXPECT_EQ(file.rfind(Folder(), 0), 0u) << file;
      EXPECT_EQ(file.find_first_of("/\\", Folder().size()), std::string::npos) << file;
      start = end + 1;
    }
  }
  EXPECT_EQ(services.mails[0].attachments, Folder() + ".._.._x_N1_RD_1.pdf;" + Folder() + ".._.._x_N1_RD_1.xml;");
}

TEST_F(RbDeliveryTest, AFailedFileStopsTheAppraisalBeforeTheMail) {
  SetMethodology(31);
  SendRbAppraisal(*review);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "Nelze vytvořit výstup ve formátu PDF. Odhad není uložen."_cp);

  Save();
  // The appraisal now has its file name, so the run gets as far as the PDF writer and stops there
  // with a different message.
  services.pdfWritten = false;
  SendRbAppraisal(*review);
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[1].text, "Nelze vytvořit výstup do PDF souboru"_cp);
  EXPECT_EQ(boxes.Shown()[1].caption, "Upozornění"_cp);

  // The writer has told why; an earlier XML must not go out with the new report.
  services.pdfWritten = true;
  services.xmlWritten = false;
  SendRbAppraisal(*review);
  EXPECT_EQ(boxes.Shown().size(), 2u);
  EXPECT_TRUE(services.mails.empty());
}

TEST_F(RbDeliveryTest, AMailTheRouteRefusesIsReportedWithItsError) {
  SetMethodology(31);
  Save();
  services.mailResult = -1;
  services.mailError = "spojení odmítnuto"_cp;
  SendRbAppraisal(*review);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "Odeslání e-mailové zprávy se nezdařilo, z důvodů omezení daných systémem."_cp +
                                       AnsiString("\r\n\r\nNastala chyba: ") + "spojení odmítnuto."_cp);
  EXPECT_EQ(boxes.Shown()[0].caption, "Chyba");
}

TEST_F(RbDeliveryTest, TheProtocolGoesFromTheTemplatesInTheBanksOrderOfSources) {
  SetMethodology(32);
  Title().SetString("Cislo odhadu", "8/2023");
  Title().SetString("Objednatel.Prijmeni", "Dvořák"_cp);
  Title().SetWord("Typ nemovitosti", 21);
  protocol->SetString("Cislo protokolu", "2");
  Save();
  SendRbProtocol(*review, *protocol);

  const std::string pdf = Folder() + cp1250::FromUtf8("8_2023_Dvořák_BJ protokol č. 2.pdf");
  ASSERT_EQ(services.templateSources.size(), 7u);
  EXPECT_EQ(services.templateSources[0], OptionGroup(ogOptions));
  EXPECT_EQ(services.templateSources[1], OptionGroup(ogBanky));
  EXPECT_EQ(services.templateSources[2], OptionGroup(ogPrint));
  // Source 3 is not compared itself; the context the fake recorded is checked against the review
  // instead. The order of the others is part of the expectation, from the options to the protocol
  // and last the whole appraisal.
  EXPECT_EQ(services.contextReview, review.get());
  EXPECT_EQ(services.templateSources[4], services.preparedData);
  EXPECT_EQ(services.templateSources[5], protocol);
  EXPECT_EQ(services.templateSources[6], &Root());
  ASSERT_EQ(services.mails.size(), 1u);
  EXPECT_EQ(services.mails[0].attachments, pdf + ";");
  EXPECT_EQ(services.mails[0].subject, "8/2023_Dvořák-BJ protokol č. 2"_cp);
  EXPECT_EQ(services.mails[0].recipient, RbAppraisalMailbox(32));
  EXPECT_EQ(services.progressShown, 1);
  EXPECT_FALSE(services.progressVisible);
}

TEST_F(RbDeliveryTest, TheProtocolsAttachmentsAreMarkedByKind) {
  Save();
  TKXDataObject& entry = AppendRecord(*protocol->GetDataObject("Prilohy"), "Podklady");
  // Kind 30 must raise the first photo flag and kind 4 none of the three. The flags are read back
  // from the protocol's own records, where the delivery leaves them.
  for (const std::uint8_t kind : {30, 4}) AppendRecord(entry, "Soubory").SetByte("Druh podkladu", kind);
  SendRbProtocol(*review, *protocol);
  TKXList* files = entry.GetList("Soubory");
  EXPECT_TRUE(dynamic_cast<TKXDataObject*>(files->GetItem(0))->GetBool("IsDruhFoto1"));
  for (const char* flag : {"IsDruhFoto1", "IsDruhFoto2", "IsDruhText"})
    EXPECT_FALSE(dynamic_cast<TKXDataObject*>(files->GetItem(1))->GetBool(flag)) << flag;
}

// Every way the protocol delivery can end leaves the progress window hidden.
TEST_F(RbDeliveryTest, TheProtocolsEndingsAreToldAndTheProgressWindowGoes) {
  // A null message means the ending is silent, which holds for a template without text and for a
  // mail result of 0; the result -1 is the one reported as an error.
  const struct {
    bool saved;
    TTemplatePdfResult result;
    int mailResult;
    const char* message;
  } rows[] = {
      {false, TTemplatePdfResult::Written, 1, "Nelze vytvořit výstup dohlídky ve formátu PDF. Odhad není uložen."},
      {true, TTemplatePdfResult::NoText, 1, nullptr},
      {true, TTemplatePdfResult::NotWritten, 1, "Do souboru "},
      {true, TTemplatePdfResult::Written, -1, "Odeslání e-mailové zprávy se nezdařilo"},
      {true, TTemplatePdfResult::Written, 0, nullptr},
  };
  for (const auto& row : rows) {
    review->SetFileName(row.saved ? TKXString(dir.File("odhad.pos").c_str()) : TKXString());
    services.templateResult = row.result;
    services.mailResult = row.mailResult;
    const std::size_t before = boxes.Shown().size();
    SendRbProtocol(*review, *protocol);
    EXPECT_FALSE(services.progressVisible);
    if (!row.message) {
      EXPECT_EQ(boxes.Shown().size(), before);
      continue;
    }
    ASSERT_EQ(boxes.Shown().size(), before + 1);
    // Only the beginning is compared, because a path or an error text may follow it.
    EXPECT_EQ(boxes.Shown().back().text.rfind(cp1250::FromUtf8(row.message), 0), 0u) << boxes.Shown().back().text;
  }
}

}  // namespace
