/*
 * Runs the deliveries that send an appraisal or an inspection protocol to a bank by e-mail, with
 * fake services in place of the PDF and XML writers and the mail client. A delivery asks the
 * services for its files, attaches them to one mail and reports failures in message boxes; the
 * tests read the recorded calls, mails and boxes afterwards. An appraisal counts as saved once it
 * has a file name, and several cases depend on whether Save() ran first. Calls, mails and boxes
 * pile up in the fixture, so loops clear them or compare with the count before.
 */
#include "services/banks/mail/MailBankDeliveries.h"
#include "services/banks/air/AirDeliveries.h"
#include "services/banks/equa/EqDeliveries.h"
#include "services/banks/oberbank/ObDeliveries.h"
#include "services/banks/partners/PartnersDeliveries.h"
#include "services/banks/userdefined/UdDeliveries.h"
#include "services/banks/common/BankDeliveryFolder.h"

#include "core/data/KXFile.h"
#include "core/time/KXDateTime.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/banks/BankAppraisalFixture.h"
#include "tests/services/banks/FakeBankServices.h"
#include "tests/support/MessageSink.h"
#include "tests/support/TempDir.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using banktest::AppendRecord;
using banktest::BankAppraisalTest;

// The fake services of a delivery that also note whether each report was the simplified one,
// and may play the program's SMTP client, which marks a sent mail in "IsSend".
class MailBankServices : public banktest::FakeBankServices {
 public:
  bool CreateAppraisalPdf(TKXReview& appraisal, const AnsiString& path) override {
    // Read at the moment the PDF is made, since the delivery has the flag back at false when it
    // returns and a test could not see it afterwards.
    simplified.push_back(appraisal.GetRootData().GetBool("Zjednoduseny odhad"));
    return FakeBankServices::CreateAppraisalPdf(appraisal, path);
  }
  int SendMail(const TBankMail& mail, AnsiString& error) override {
    const int result = FakeBankServices::SendMail(mail, error);
    // Set after the fake has taken the mail, so a delivery that wants to know about this mail must
    // clear an older mark before sending and read the mark after it.
    if (smtpSends) OptionGroup(ogKomunikace)->SetBool("IsSend", true);
    return result;
  }

  // One entry per PDF in the order they were made; Partners, which makes a full and a simplified
  // one, gives false, true.
  std::vector<bool> simplified;
  bool smtpSends = false;
};

// A file that cannot be opened reads as an empty string, so a missing copy shows up as a
// difference in content.
std::string MailBankFileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// An appraisal of a house (type 11) for Jan Novák, number 12/21 of 15.03.2021, with the user's
// cache in the test's own folder.
class MailBankDeliveryTest : public BankAppraisalTest {
 protected:
  void SetUp() override {
    // Copied into a string at once, because the pointer from getenv may stop being valid when
    // setenv changes the variable.
    if (const char* cache = std::getenv("XDG_CACHE_HOME")) previousCache_ = cache;
    ::setenv("XDG_CACHE_HOME", (home.Path() + "/cache").c_str(), 1);
    // Comes after the cache variable is set, so that whatever the base fixture does already sees
    // the test's own folder, and before the lines below, which need the appraisal it provides.
    BankAppraisalTest::SetUp();
    protocol = &AppendRecord(Root(), "Protokoly");
    Title().SetString("Objednatel.Jmeno", "Jan");
    Title().SetString("Objednatel.Prijmeni", "Novák"_cp);
    Title().SetString("Cislo odhadu", "12/21");
    Title().SetString("Datum vyhotoveni", "15.03.2021");
    // These numbers reappear in the expected file names: 77 for Partners, 55 for Air Bank and 1234
    // for Equabank.
    OptionGroup(ogBanky)->SetString("Partners.Osobni cislo", "77");
    OptionGroup(ogBanky)->SetString("Airbank.Osobni cislo", "55");
    OptionGroup(ogBanky)->SetString("Equabank.Osobni cislo", "1234");
    OptionGroup(ogUserMetodiky)->SetString("Metodiky.#0.Email", "odhady@metodika.cz");
  }
  // The variable belongs to the whole process, so it gets its earlier value back, or is removed if
  // there was none; otherwise later tests would use a folder that is gone.
  void TearDown() override {
    BankAppraisalTest::TearDown();
    if (previousCache_)
      ::setenv("XDG_CACHE_HOME", previousCache_->c_str(), 1);
    else
      ::unsetenv("XDG_CACHE_HOME");
  }

  // Giving the appraisal a file name is enough for the deliveries to treat it as saved. Their
  // files then go to the same folder, and some take their name from it: a.pos leads to a_1.pdf.
  void Save() { review->SetFileName(TKXString(dir.File("a.pos").c_str())); }
  std::string ShownText(std::size_t i) const { return cp1250::ToUtf8(boxes.Shown().at(i).text); }
  // Qt derives this location from XDG_CACHE_HOME, so it lies inside the temporary home folder. The
  // closing slash lets callers append a file name directly.
  std::string PrivateFolder(const char* name) const {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString() + "/" + name + "/";
  }
  // The files the delivery asked the services for, in order.
  std::vector<std::string> Outputs() const {
    std::vector<std::string> outputs;
    // Other calls, such as "prepare", are recorded in the same list and have to be left out before
    // outputs are counted or compared.
    for (const std::string& call : services.calls)
      if (call.rfind("pdf ", 0) == 0 || call.rfind("xml ", 0) == 0) outputs.push_back(call);
    return outputs;
  }

  // Adds a new document record with a single file entry and returns that entry, so that a test can
  // look at its flags later. Empty content gives a file of zero bytes.
  static TKXDataObject& Attach(TKXDataObject& documents, std::uint8_t kind, const char* name,
                               const std::string& content) {
    TKXDataObject& document = AppendRecord(documents, "Podklady");
    TKXDataObject& entry = AppendRecord(document, "Soubory");
    entry.SetByte("Druh podkladu", kind);
    TMemoryStream bytes;
    bytes.WriteBuffer(content.data(), content.size());
    TKXFile*& file = entry.GetFile("Soubor1");
    file->SetStream(&bytes);
    file->ChangeName(name);
    return entry;
  }

  TempDir home;
  TempDir dir;
  MailBankServices services;
  MessageSink boxes;
  TKXDataObject* protocol = nullptr;

 private:
  std::optional<std::string> previousCache_;
};

TEST_F(MailBankDeliveryTest, EachBankWritesItsFilesInItsOrderAndVersion) {
  Save();
  const std::string pdf = "pdf " + dir.File("");
  const std::string xml = "xml " + dir.File("");
  const TKXDate today = Today().DecodeDate();
  // This name uses the day of the delivery instead of the appraisal's date, with the month not
  // padded: in March 2024 it would be "Jine_2024_3__ _a", where the last letter comes from a.pos.
  const std::string partners = "Jine_" + std::to_string(today.year) + "_" + std::to_string(today.month) + "__ _a";
  const struct {
    void (*send)(TKXReview&);
    // The order is part of the expectation: Oberbank and Partners make the PDF first, Air Bank and
    // Equabank the XML. An XML entry ends with the version of the format that the bank gets.
    std::vector<std::string> outputs;
    std::vector<bool> simplified;
  } cases[] = {
      {SendObAppraisal, {pdf + "a_1.pdf", xml + "a_1.xml 2.0.14"}, {false}},
      {SendPartnersAppraisal,
       {pdf + partners + ".pdf", pdf + partners + "_ZJ.pdf", xml + partners + ".xml 2.0.24"},
       {false, true}},
      {SendAirAppraisal, {xml + "55@2021_12_21.xml 2.0.26", pdf + "55@2021_12_21.pdf"}, {false}},
      {SendEqAppraisal, {xml + "EQ_1234@2021_12_21.xml 2.0.20", pdf + "EQ_1234@2021_12_21.pdf"}, {false}},
      {SendUdAppraisal, {"pdf " + PrivateFolder("ud-delivery") + "RD Novák.pdf"_cp}, {false}},
  };
  for (const auto& c : cases) {
    services.calls.clear();
    services.simplified.clear();
    services.mails.clear();
    c.send(*review);
    // The message is built only when the check fails, so ShownText(0) is not reached while the
    // list of boxes is empty.
    EXPECT_TRUE(boxes.Shown().empty()) << ShownText(0);
    EXPECT_EQ(Outputs(), c.outputs);
    EXPECT_EQ(services.simplified, c.simplified);
    EXPECT_FALSE(Root().GetBool("Zjednoduseny odhad"));
    ASSERT_EQ(services.mails.size(), 1u);
    std::string attachments;
    for (const std::string& output : c.outputs) {
      // Turns a recorded call into the attached path: the first four characters, "pdf " or "xml ",
      // go, and so does the version. "xml /t/a_1.xml 2.0.14" becomes "/t/a_1.xml". A PDF entry has
      // no version, so the search finds nothing and the path stays whole.
      const std::string path = output.substr(4);
      attachments += path.substr(0, path.find(" 2.0.")) + ";";
    }
    EXPECT_EQ(services.mails[0].attachments, attachments);
    EXPECT_EQ(services.mails[0].body, "Automatický e-mail z programu Taxaro"_cp);
    EXPECT_FALSE(services.progressVisible);
  }
}

TEST_F(MailBankDeliveryTest, RecipientsAndSubjects) {
  Save();
  // Credit type 2 is what makes the Equabank case below expect the NonMortgage mailbox.
  Title().SetDword("Typ uveru", 2);
  const struct {
    void (*send)(TKXReview&);
    AnsiString recipient;
    const char* subject;
  } cases[] = {
      {SendObAppraisal, ObAppraisalMailbox(), "bez nebytových prostor, Jan Novák"},
      {SendPartnersAppraisal, PartnersAppraisalMailbox(), "bez nebytových prostor, Jan Novák"},
      {SendUdAppraisal, "odhady@metodika.cz", "bez nebytových prostor, Jan Novák"},
      {SendAirAppraisal, AirAppraisalMailbox(), "Jan Novák - odhad pro Air Bank"},
      {SendEqAppraisal, EqMailboxAddress(TEqMailbox::NonMortgage), "Jan Novák - odhad pro Equabank"},
  };
  for (const auto& c : cases) {
    services.mails.clear();
    c.send(*review);
    ASSERT_EQ(services.mails.size(), 1u);
    EXPECT_EQ(services.mails[0].recipient, c.recipient);
    // The subjects in the table are UTF-8, while the mail holds code page 1250 text, so the
    // expected one is converted first.
    EXPECT_EQ(services.mails[0].subject, cp1250::FromUtf8(c.subject));
    EXPECT_TRUE(services.mails[0].copy.empty());
  }
  // A company names the orderer; a type without a name leaves the separator first.
  Title().SetString("Objednatel.Spolecnost", "ABC s.r.o.");
  Root().SetWord("Titulni strana.Typ nemovitosti", 21);
  EXPECT_EQ(MailBankAppraisalSubject(Root()), "byt, ABC s.r.o.");
  Root().SetWord("Titulni strana.Typ nemovitosti", 9);
  EXPECT_EQ(MailBankAppraisalSubject(Root()), ", ABC s.r.o.");
}

TEST_F(MailBankDeliveryTest, EquaMailboxByTheKindOfCredit) {
  // With credit 0 or 1 appraisals and protocols go to separate mailboxes; with 2 both go to the
  // same one.
  const struct {
    std::uint32_t credit;
    TEqMailbox appraisal;
    TEqMailbox protocol;
  } cases[] = {
      {0, TEqMailbox::Appraisal, TEqMailbox::Protocol},
      {1, TEqMailbox::Appraisal, TEqMailbox::Protocol},
      {2, TEqMailbox::NonMortgage, TEqMailbox::NonMortgage},
  };
  for (const auto& c : cases) {
    Title().SetDword("Typ uveru", c.credit);
    EXPECT_EQ(EqAppraisalMailboxOf(Root()), c.appraisal) << c.credit;
    EXPECT_EQ(EqProtocolMailboxOf(Root()), c.protocol) << c.credit;
  }
}

TEST_F(MailBankDeliveryTest, AFileNotWrittenStopsTheDeliveryWithItsBanksMessage) {
  Save();
  const struct {
    void (*send)(TKXReview&);
    bool xmlFails;
    // Null where the delivery must stop without a box, as Oberbank does when the XML fails.
    const char* message;
    // Outputs asked for, including the one that failed. It follows from each bank's order: Air
    // Bank stops after 1 when the XML fails, because the XML comes first, and after 2 when the PDF
    // does.
    std::size_t outputs;
  } cases[] = {
      {SendObAppraisal, true, nullptr, 2},
      {SendPartnersAppraisal, true, "Nelze vytvořit výstup do XML souboru.", 3},
      {SendAirAppraisal, true, "Nelze vytvořit výstup do XML souboru", 1},
      {SendEqAppraisal, true, "Nelze vytvořit výstup do XML souboru", 1},
      {SendObAppraisal, false, "Nelze vytvořit výstup do PDF souboru", 1},
      {SendPartnersAppraisal, false, "Nelze vytvořit výstup do PDF souboru", 1},
      {SendAirAppraisal, false, "Nelze vytvořit výstup do PDF souboru", 2},
      {SendEqAppraisal, false, "Nelze vytvořit výstup do PDF souboru", 2},
      {SendUdAppraisal, false, "Nelze vytvořit výstup do PDF souboru", 1},
  };
  for (const auto& c : cases) {
    services.calls.clear();
    // Exactly one of the two kinds fails in each case, so the message can be tied to that kind.
    services.xmlWritten = !c.xmlFails;
    services.pdfWritten = c.xmlFails;
    const std::size_t before = boxes.Shown().size();
    c.send(*review);
    EXPECT_EQ(Outputs().size(), c.outputs) << c.message;
    if (c.message) {
      ASSERT_EQ(boxes.Shown().size(), before + 1);
      EXPECT_EQ(ShownText(before), c.message);
      EXPECT_EQ(boxes.Shown()[before].caption, "Upozornění"_cp);
    } else {
      EXPECT_EQ(boxes.Shown().size(), before);
    }
    // No case may send anything, so the list is not cleared between them and a mail from an
    // earlier case would still be seen.
    EXPECT_TRUE(services.mails.empty());
    EXPECT_FALSE(services.progressVisible);
    // Matters most for Partners with a failing XML: the simplified PDF has been made by then, and
    // the flag must not stay set in the user's appraisal.
    EXPECT_FALSE(Root().GetBool("Zjednoduseny odhad"));
  }
}

TEST_F(MailBankDeliveryTest, PartnersRefusesAnAppraisalNeverSavedOthersSendIt) {
  SendPartnersAppraisal(*review);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(ShownText(0), "Nelze vytvořit výstup ve formátu PDF. Odhad není uložen.");
  EXPECT_EQ(boxes.Shown()[0].caption, "Chyba");
  // The refusal comes before any output is requested, not after a file has been made in the wrong
  // place.
  EXPECT_TRUE(Outputs().empty());
  EXPECT_FALSE(services.progressVisible);
  // Oberbank's files of an appraisal never saved go to its private folder.
  SendObAppraisal(*review);
  const std::string folder = PrivateFolder("ob-delivery");
  ASSERT_EQ(services.mails.size(), 1u);
  // Without a file name the part taken from it is empty, which leaves just "_1" before the
  // extension.
  EXPECT_EQ(services.mails[0].attachments, folder + "_1.pdf;" + folder + "_1.xml;");
  // Only the owner may read, write or enter the folder, since it holds the customer's documents;
  // any bit for group or others fails the check.
  EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
}

TEST_F(MailBankDeliveryTest, DocumentsOfTheMailedKindsFollowTheFilesAsPrivateCopies) {
  TKXDataObject& documents = *Root().GetDataObject("Podklady");
  // Two documents share a name; the number put in front of each copy keeps the second from
  // overwriting the first.
  Attach(documents, 21, "smlouva.pdf", "s1");
  Attach(documents, 21, "smlouva.pdf", "s2");
  // The empty file is not attached and uses up no number, which is why the last document gets
  // 00000003 and not 00000004.
  Attach(documents, 22, "prazdny.pdf", "");
  // None of these four kinds is mailed, so none of the files named foto.jpg may appear among the
  // attachments.
  for (std::uint8_t kind : {1, 9, 30, 50}) Attach(documents, kind, "foto.jpg", "f");
  // The slash of the name is replaced by an underscore, so the copy stays inside the private
  // folder instead of landing in its parent.
  Attach(documents, 20, "../zprava.doc", "z");
  Save();
  SendEqAppraisal(*review);
  const std::string folder = PrivateFolder("eq-delivery");
  ASSERT_EQ(services.mails.size(), 1u);
  EXPECT_EQ(services.mails[0].attachments, dir.File("EQ_1234@2021_12_21.xml") + ";" +
                                               dir.File("EQ_1234@2021_12_21.pdf") + ";" + folder +
                                               "00000001_smlouva.pdf;" + folder + "00000002_smlouva.pdf;" + folder +
                                               "00000003_.._zprava.doc;");
  EXPECT_EQ(MailBankFileBytes(folder + "00000002_smlouva.pdf"), "s2");
  // The next delivery of the bank takes away what the last one left; so does the next start.
  SendEqAppraisal(*review);
  // Numbering starts again at 1 in the second delivery, and the copy has the content of the first
  // document again.
  EXPECT_EQ(MailBankFileBytes(folder + "00000001_smlouva.pdf"), "s1");
  ClearRegisteredBankDeliveryFolders();
  // The folder itself has to remain: is_empty throws for a path that does not exist.
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// Only a mail that went out through the program's own SMTP client now empties the identifier,
// never the mark an earlier sending left.
TEST_F(MailBankDeliveryTest, TheIdentifierIsRenewedOnlyAfterThisDeliverysSmtpMail) {
  Save();
  const struct {
    void (*send)(TKXReview&);
    bool earlierMark;
    bool smtp;
    bool emptied;
  } cases[] = {
      {SendEqAppraisal, true, false, false}, {SendEqAppraisal, false, true, true},
      {SendAirAppraisal, true, false, false}, {SendAirAppraisal, true, true, true},
      {SendObAppraisal, false, true, false},  {SendPartnersAppraisal, false, true, false},
  };
  for (const auto& c : cases) {
    // Written again for each case, because an earlier delivery in this loop may have emptied it.
    Title().SetString("Identifikator odhadu", "123421012ABCDE");
    // With an earlier mark and no SMTP sending the identifier must stay, so a delivery cannot
    // simply read the mark after mailing; it has to clear it beforehand.
    OptionGroup(ogKomunikace)->SetBool("IsSend", c.earlierMark);
    services.smtpSends = c.smtp;
    c.send(*review);
    EXPECT_EQ(std::string(Title().GetString("Identifikator odhadu").c_str()).empty(), c.emptied) << c.smtp;
    // Equabank and Air Bank must leave the mark cleared even when this mail has just set it. For
    // the other two banks its state is not checked.
    if (c.emptied || c.send == SendEqAppraisal || c.send == SendAirAppraisal)
      EXPECT_FALSE(OptionGroup(ogKomunikace)->GetBool("IsSend"));
  }
}

TEST_F(MailBankDeliveryTest, OnlyARouteFailureItDidNotReportIsTold) {
  Save();
  const struct {
    int result;
    std::size_t boxes;
  } cases[] = {{1, 0}, {2, 0}, {0, 0}, {-1, 1}};
  for (const auto& c : cases) {
    services.mailResult = c.result;
    // The error text is present in all four cases, so it is the result and not the text that
    // decides whether a box appears.
    services.mailError = "Server neodpovídá"_cp;
    const std::size_t before = boxes.Shown().size();
    SendAirAppraisal(*review);
    ASSERT_EQ(boxes.Shown().size(), before + c.boxes) << c.result;
  }
  // The failing result stands last in the table, so its box is the first and only one shown. The
  // delivery puts a full stop after the error text it was given.
  EXPECT_EQ(ShownText(0), "Odeslání e-mailové zprávy se nezdařilo, z důvodů omezení daných systémem.\r\n\r\n"
                          "Nastala chyba: Server neodpovídá.");
  EXPECT_EQ(boxes.Shown()[0].caption, "Chyba");
}

TEST_F(MailBankDeliveryTest, EachBanksProtocolGoesAloneUnderItsName) {
  // With a company set, the subjects below name it instead of Jan Novák.
  Title().SetString("Objednatel.Spolecnost", "ABC s.r.o.");
  protocol->SetString("Cislo protokolu", "3");
  Save();
  const struct {
    void (*send)(TKXReview&, TKXDataObject&);
    // The part before the @ is the personal number, with a prefix for Equabank, and is empty for
    // Oberbank and the user's own methodology. The digit after AKT is the protocol number set
    // above.
    const char* name;
    AnsiString recipient;
  } cases[] = {
      {SendObProtocol, "@2021_AKT3.pdf", ObAppraisalMailbox()},
      {SendPartnersProtocol, "77@2021_AKT3.pdf", PartnersAppraisalMailbox()},
      {SendAirProtocol, "55@2021_12_21AKT3.pdf", AirAppraisalMailbox()},
      {SendEqProtocol, "EQ_1234@2021_12_21AKT3.pdf", EqMailboxAddress(TEqMailbox::Protocol)},
      {SendUdProtocol, "@2021_AKT3.pdf", "odhady@metodika.cz"},
  };
  for (const auto& c : cases) {
    services.mails.clear();
    services.calls.clear();
    c.send(*review, *protocol);
    EXPECT_TRUE(boxes.Shown().empty()) << ShownText(0);
    // The preparation has to be the second recorded call; at() throws if the delivery made fewer
    // than two.
    EXPECT_EQ(services.calls.at(1), "prepare");
    ASSERT_EQ(services.mails.size(), 1u);
    // The protocol lies beside the saved appraisal and is the sole attachment, given here without
    // the semicolon that follows each path in an appraisal mail.
    EXPECT_EQ(services.mails[0].attachments, dir.File(c.name));
    EXPECT_EQ(services.mails[0].recipient, c.recipient);
    EXPECT_EQ(services.mails[0].subject, "ABC s.r.o. - Dohlídka - PDF soubor"_cp);
    EXPECT_FALSE(services.progressVisible);
  }
}

TEST_F(MailBankDeliveryTest, AProtocolMarksItsAttachmentsBeforeItIsRefusedUnsaved) {
  TKXDataObject& attachments = *protocol->GetDataObject("Prilohy");
  // Expected flag for each kind of attachment. Kinds 1 and 30 share one flag, and kind 20 gets
  // none of those checked.
  const struct {
    std::uint8_t kind;
    const char* flag;
  } cases[] = {{1, "IsDruhFoto1"}, {30, "IsDruhFoto1"}, {2, "IsDruhFoto2"}, {3, "IsDruhFoto3"},
               {5, "IsDruhFoto33"}, {6, "IsDruhFoto4"}, {7, "IsDruhFoto5"}, {8, "IsDruhFoto6"},
               {9, "IsDruhFoto8"},  {50, "IsDruhText"}, {20, nullptr}};
  std::vector<TKXDataObject*> entries;
  for (const auto& c : cases) {
    entries.push_back(&Attach(attachments, c.kind, "a.jpg", "a"));
    // Set beforehand to show that marking leaves this flag alone, while it decides the nine listed
    // below.
    entries.back()->SetBool("IsDruhFoto32", true);
  }
  // Save() has not run yet, so the delivery is refused, but the flags must already be in place by
  // then.
  SendEqProtocol(*review, *protocol);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(ShownText(0), "Vytvoření dohlídky se nezdařilo, protože odhad není uložen.");
  EXPECT_TRUE(services.mails.empty());
  const char* const flags[] = {"IsDruhFoto1", "IsDruhFoto2", "IsDruhFoto3", "IsDruhFoto33", "IsDruhFoto4",
                               "IsDruhFoto5", "IsDruhFoto6", "IsDruhFoto8", "IsDruhText"};
  // Every entry is checked against all nine flags, so a second flag set by mistake fails just as a
  // missing one does.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    for (const char* flag : flags)
      EXPECT_EQ(entries[i]->GetBool(flag), cases[i].flag && std::string(flag) == cases[i].flag)
          << int(cases[i].kind) << " " << flag;
    EXPECT_TRUE(entries[i]->GetBool("IsDruhFoto32"));
  }
  // A protocol its builder could not write is not mailed; the builder has told why.
  Save();
  services.protocolWritten = false;
  SendEqProtocol(*review, *protocol);
  EXPECT_TRUE(services.mails.empty());
  // Still the single box of the refusal above: the delivery adds none of its own when the protocol
  // was not written.
  EXPECT_EQ(boxes.Shown().size(), 1u);
}

}  // namespace
